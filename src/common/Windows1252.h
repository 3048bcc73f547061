#pragma once

#include <QtGlobal>

class QByteArray;
class QChar;
class QString;

// The ANSI code page of the texts the system calls ANSI. In memory a code n
// is the character that byte n decodes to (128 is the euro sign, 254 the
// thorn); the five bytes the code page leaves undefined map to the control
// characters of the same number, as Windows maps them, so every byte
// survives a round trip. Characters outside the code page become "?".
class Windows1252 {
public:
    static QChar toChar(quint8 byte);
    // The byte of the character, or -1 when the code page lacks it.
    static int toByte(QChar character);
    static QString toUnicode(const QByteArray& bytes);
    static QByteArray fromUnicode(const QString& text);
};
