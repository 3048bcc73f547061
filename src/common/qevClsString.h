#pragma once

#include <QString>

class QDomElement;

// A text with a numeric id (1 for a repair service read from the database,
// -1 for one entered and not yet stored).
class qevClsString {
public:
    qint32 id() const { return m_id; }
    void setId(qint32 id) { m_id = id; }
    const QString& value() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }

    // An element of that name with the children "val" and "id".
    QDomElement ExportElement(const QString& elementName) const;
    // A missing child reads as "0"; raises RaisedError TypeMismatch for an
    // id that is not a number.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    qint32 m_id = 0;
    QString m_value;
};
