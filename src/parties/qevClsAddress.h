#pragma once

#include <QString>

class ComboSink;
class QDomElement;
class qevClsErrorMsgs;

// A United States postal address: street, city, two-letter state, ZIP.
class qevClsAddress {
public:
    const QString& zip() const { return m_zip; }
    void setZip(const QString& zip) { m_zip = zip; }
    const QString& Street() const { return m_street; }
    void setStreet(const QString& street) { m_street = street; }
    const QString& State() const { return m_state; }
    // Stored upper-cased.
    void setState(const QString& state) { m_state = state.toUpper(); }
    const QString& City() const { return m_city; }
    void setCity(const QString& city) { m_city = city; }

    // Every rule runs; the empty ZIP mask and a blank state become empty text.
    bool verifyClass(qevClsErrorMsgs& errmsgs, bool required);
    void copy(const qevClsAddress& newAddress);

    QDomElement ExportElement(const QString& elementName) const;
    // A missing child (or element) reads as "0".
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    // Raises RaisedError ObjectNotSet for text that is not XML.
    void FromString(const QString& tStr);

    // Appends the fifty state codes and selects "TX".
    static void fillComboWithStates(ComboSink& combo);

private:
    QString m_zip;
    QString m_street;
    QString m_state;
    QString m_city;
};
