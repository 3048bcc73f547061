#pragma once

#include <QString>

// Stored form of a password: PBKDF2-HMAC-SHA256 with a random salt of its
// own, written "pbkdf2-sha256$<iterations>$<salt base64>$<digest base64>".
// The marker tells a hashed value from a password that an older database
// still keeps as plain text. Typed passwords never leave this class.
class PasswordHash {
public:
    // Iterations of a new hash: costly enough to slow guessing, cheap enough
    // for one check at login.
    static constexpr int defaultIterations = 60000;

    // A new stored form with a fresh salt; empty text gives the empty text.
    static QString hash(const QString& password, int iterations = defaultIterations);
    // True when the stored value carries the marker and parses.
    static bool isHashed(const QString& stored);
    // Compares the typed text with a hashed stored value in constant time;
    // false for a value that is not in hashed form.
    static bool verify(const QString& password, const QString& stored);

    static QString marker();
};
