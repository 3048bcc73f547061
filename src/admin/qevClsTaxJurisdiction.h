#pragma once

#include <QString>
#include <memory>

class ComboSink;
class QDomElement;
class qevClsErrorMsgs;
class qevClsTax;

// A tax jurisdiction of tblTaxJurisdictions with its current inventory tax
// rate, as a selling location carries it, with its XML element and text.
class qevClsTaxJurisdiction {
public:
    qevClsTaxJurisdiction();
    ~qevClsTaxJurisdiction();
    qevClsTaxJurisdiction(const qevClsTaxJurisdiction&) = delete;
    qevClsTaxJurisdiction& operator=(const qevClsTaxJurisdiction&) = delete;

    // The current inventory tax (type 3).
    qevClsTax& invTax() const { return *m_invTax; }

    qint32 id() const { return m_id; }
    void setId(qint32 id) { m_id = id; }
    const QString& JurisdictionName() const { return m_name; }
    void setJurisdictionName(const QString& name) { m_name = name; }

    // A missing or over-long name (50 characters), no inventory tax: one
    // message each; true when the list is empty afterwards.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    // The XML text of the element "qevClsTaxJurisdiction", and back.
    QString ToString() const;
    void FromString(const QString& text);
    // The jurisdictions but the reserved row 0, by name, the id as data.
    static void fillTaxJurisdictionCombo(ComboSink& combo);

    // Stores the current inventory tax rate (reusing a stored one), then
    // inserts (id -1: highest + 1) or updates the jurisdiction; "Cannot find
    // Tax Jurisdiction to edit." when the row to update is gone.
    bool addToDB(qevClsErrorMsgs& errmsgs);

private:
    std::unique_ptr<qevClsTax> m_invTax;
    qint32 m_id = -1;
    QString m_name;
};
