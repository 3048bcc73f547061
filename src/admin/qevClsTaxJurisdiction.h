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

    // The current inventory tax (type 3), also as a shared handle, and
    // replaced as a whole (a list member takes the given object over).
    qevClsTax& invTax() const { return *m_invTax; }
    const std::shared_ptr<qevClsTax>& invTaxObject() const { return m_invTax; }
    void setInvTax(std::shared_ptr<qevClsTax> tax);

    // Set for a record the main server sent: a save of an id this database
    // does not hold inserts the row under that id instead of refusing.
    bool clientInfoOnly() const { return m_clientInfoOnly; }
    void setClientInfoOnly(bool value) { m_clientInfoOnly = value; }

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

    // Inserts (id -1: highest + 1) or updates the jurisdiction, pointing it
    // at the inventory tax row it names; the rate row itself is the rates'
    // own business and is neither written nor checked. "Cannot find Tax
    // Jurisdiction to edit." when the row to update is gone (unless
    // clientInfoOnly, which inserts it).
    bool addToDB(qevClsErrorMsgs& errmsgs);

private:
    std::shared_ptr<qevClsTax> m_invTax;
    bool m_clientInfoOnly = false;
    qint32 m_id = -1;
    QString m_name;
};
