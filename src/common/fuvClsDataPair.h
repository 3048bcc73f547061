#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QVariant>

class QDomElement;

// A numeric key bound to a value (a record id to its display text, a code to
// a rate). Change is raised only on a real change of a property, and by
// pair and CopyFrom.
class fuvClsDataPair : public QObject {
    Q_OBJECT
public:
    explicit fuvClsDataPair(QObject* parent = nullptr);

    // A new pair with this key and value and Updated False.
    QSharedPointer<fuvClsDataPair> copy() const;
    void CopyFrom(const fuvClsDataPair& other);
    // An element with the attributes "Key" and "Updated" and the value's text.
    QDomElement ExportElement(const QString& elementName) const;
    // Key from "Key" (0 when absent), Updated from "Updated" (False when
    // absent), value from the element's text. Raises RaisedError for an
    // attribute that does not convert; ObjectNotSet for a null element.
    void ImportElement(const QDomElement& element);

    qint32 key() const { return m_key; }
    void setKey(qint32 key);
    const QVariant& value() const { return m_value; }
    void setValue(const QVariant& value);
    bool Updated() const { return m_updated; }
    void setUpdated(bool updated);

    // Sets key and value, clears Updated and raises Change once.
    void pair(qint32 key, const QVariant& value);

    bool Valid() const { return ValidKey() && ValidValue(); }
    bool ValidKey() const { return ValidKey(m_key); }
    static bool ValidKey(qint32 key) { return key >= 0; }
    bool ValidValue() const { return ValidValue(m_value); }
    static bool ValidValue(const QVariant& value);

    // The ordinary comparison of values, where an empty value equals the
    // empty text and 0.
    static bool sameValue(const QVariant& a, const QVariant& b);

signals:
    void Change();

private:
    qint32 m_key = -1;
    QVariant m_value;
    bool m_updated = false;
};
