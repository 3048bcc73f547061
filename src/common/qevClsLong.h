#pragma once

#include <QString>

class QDomElement;

// A boxed 32-bit number; a new one holds -1.
class qevClsLong {
public:
    qint32 value() const { return m_value; }
    void setValue(qint32 value) { m_value = value; }

    // -1 when this value is smaller than the other's, 1 when greater, else 0.
    qint16 compare(const qevClsLong& other) const;

    // An element of that name with one child "Value" holding the number.
    QDomElement ExportElement(const QString& elementName) const;
    // Reads "Value" (missing reads as 0); raises RaisedError TypeMismatch
    // for a text that is not a number.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    qint32 m_value = -1;
};
