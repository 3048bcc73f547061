#pragma once

#include <QString>

// Stored form of a password. New passwords are hashed with Argon2id through
// libsodium ("$argon2id$v=19$m=...,t=...,p=...$<salt>$<hash>"), at its
// interactive limits: costly to guess, one check well under a quarter of a
// second. Older installations stored PBKDF2-HMAC-SHA256, written
// "pbkdf2-sha256$<iterations>$<salt base64>$<digest base64>"; that form is
// still checked, and needsRehash tells the caller to store the new form
// after a successful check. The forms tell a hashed value from a password
// that an older database still keeps as plain text. Typed passwords never
// leave this class.
class PasswordHash {
public:
    // A new stored form with a fresh salt; empty text gives the empty text.
    static QString hash(const QString& password);
    // True when the stored value is in one of the hashed forms.
    static bool isHashed(const QString& stored);
    // Checks the typed text against a hashed stored value (in constant time);
    // false for a value that is not in hashed form.
    static bool verify(const QString& password, const QString& stored);
    // True when a hashed value is in the older form or below today's
    // limits: after a successful check it is replaced by hash().
    static bool needsRehash(const QString& stored);

    // Hash new passwords at the lowest cost libsodium allows (or again at
    // the interactive limits). Only for test programs whose subject is not
    // the hash's strength: each check would otherwise cost 64 MiB and a
    // good part of a second on a busy machine. The program never calls it.
    static void setLowestCost(bool lowest);

    // The marker of the older PBKDF2 form.
    static QString marker();
    // The start of the Argon2id form.
    static QString argon2Marker();
};
