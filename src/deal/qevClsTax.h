#pragma once

#include <QString>

class ComboSink;
class QDomElement;
class qevClsErrorMsgs;

// One tax rate of one of the three rate tables (1 car sales tax, 2 sales
// tax, 3 dealer's inventory tax). Rate rows are shared reference data: a
// rate row is never changed or deleted, a new rate is a new row and a rate
// that is already stored is reused by its id.
class qevClsTax {
public:
    qint32 TypeOfTax() const { return m_typeOfTax; }
    void setTypeOfTax(qint32 type) { m_typeOfTax = type; }
    double TaxRate() const { return m_taxRate; }
    void setTaxRate(double rate) { m_taxRate = rate; }
    qint32 TaxID() const { return m_taxId; }
    void setTaxID(qint32 id) { m_taxId = id; }

    // Sets the id and the rate of that row of the object's table. A type
    // other than 1 to 3 or an id without a row raises RaisedError.
    void fromID(qint32 id);
    // The rate of the object's type that the workstation's own location
    // names; with none the object keeps its values.
    void loadFromCurrentTax();

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);

    // Stores the rate (reusing the row that already holds it) and sets
    // TaxID to its row; a rate outside 0 to 100 % is refused.
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // The stored rates of the object's type, the row id as item data.
    void fillTaxCombo(ComboSink& combo) const;

private:
    qint32 m_typeOfTax = 0;
    double m_taxRate = 0;
    qint32 m_taxId = -1;
};
