#pragma once

#include <QString>
#include <stdexcept>

// A failure raised to the caller by the shared helpers, carrying the number,
// source and description that callers test for (the settings codec's
// -2147221504, the registry reader's 1001 and 1002, a type mismatch 13 ...).
// It never crosses the facade: business operations turn it into a message of
// the error list.
class RaisedError : public std::runtime_error {
public:
    // Numbers of the failures the helpers raise.
    enum Number : qint32 {
        InvalidArgument = 5,
        Overflow = 6,
        SubscriptOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        InputPastEndOfFile = 62,
        PathFileAccess = 75,
        ObjectNotSet = 91,
        DuplicateKey = 457,
        ElementNotFound = 35601,
    };

    RaisedError(qint32 number, const QString& description, const QString& source = {});

    qint32 number() const { return m_number; }
    const QString& source() const { return m_source; }
    const QString& description() const { return m_description; }

private:
    qint32 m_number;
    QString m_source;
    QString m_description;
};
