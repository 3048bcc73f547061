#include "deal/qevClsTax.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "platform/ComboSink.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

namespace qevClsTaxTables {

// The rate table of each tax type: the only table and column names that
// ever reach a statement of this class.
struct RateTable {
    QString table;
    QString rateColumn;
};

const RateTable* of(qint32 type)
{
    static const RateTable carSales{QStringLiteral("tblCarSalesTax"), QStringLiteral("Tax_Rate")};
    static const RateTable sales{QStringLiteral("tblSalesTax"), QStringLiteral("Sales_Tax_Rate")};
    static const RateTable inventory{QStringLiteral("tblInventoryTax"), QStringLiteral("Tax_Rate")};
    switch (type) {
    case 1:
        return &carSales;
    case 2:
        return &sales;
    case 3:
        return &inventory;
    default:
        return nullptr;
    }
}

const RateTable& required(qint32 type)
{
    const RateTable* table = of(type);
    if (!table)
        throw RaisedError(RaisedError::InvalidArgument, QStringLiteral("No tax type selected."),
                          QStringLiteral("qevClsTax"));
    return *table;
}

// The current rate of the workstation's location: the location names its
// car sales tax and sales tax itself, its inventory tax through its tax
// jurisdiction.
QString currentRateStatement(qint32 type)
{
    switch (type) {
    case 1:
        return QStringLiteral(
            "SELECT t.ID, t.Tax_Rate AS rate FROM tblLocation l JOIN tblCarSalesTax t"
            " ON t.ID = l.Current_Car_Sales_Tax_ID WHERE l.isCurrentLocation = TRUE"
            " ORDER BY l.Location_ID");
    case 2:
        return QStringLiteral(
            "SELECT t.ID, t.Sales_Tax_Rate AS rate FROM tblLocation l JOIN tblSalesTax t"
            " ON t.ID = l.Current_Sales_Tax_ID WHERE l.isCurrentLocation = TRUE"
            " ORDER BY l.Location_ID");
    case 3:
        return QStringLiteral(
            "SELECT t.ID, t.Tax_Rate AS rate FROM tblLocation l JOIN tblTaxJurisdictions j"
            " ON j.ID = l.Tax_Jurisdiction_ID JOIN tblInventoryTax t"
            " ON t.ID = j.Current_Inv_Tax_ID WHERE l.isCurrentLocation = TRUE"
            " ORDER BY l.Location_ID");
    default:
        throw RaisedError(RaisedError::InvalidArgument, QStringLiteral("No tax type selected."),
                          QStringLiteral("qevClsTax"));
    }
}

} // namespace qevClsTaxTables

void qevClsTax::fromID(qint32 id)
{
    const qevClsTaxTables::RateTable& rates = qevClsTaxTables::required(m_typeOfTax);
    m_taxId = id;
    Recordset row(Module1::getDatabase(),
                  QStringLiteral("SELECT ID, %1 AS rate FROM %2 WHERE ID = ?")
                      .arg(rates.rateColumn, rates.table),
                  {id}, Recordset::Access::ReadOnly);
    if (row.eof())
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."),
                          row.statement());
    m_taxRate = row.toDouble(QStringLiteral("rate"));
}

void qevClsTax::loadFromCurrentTax()
{
    Recordset row(Module1::getDatabase(), qevClsTaxTables::currentRateStatement(m_typeOfTax), {},
                  Recordset::Access::ReadOnly);
    if (row.eof())
        return;
    m_taxId = row.toInt(QStringLiteral("ID"));
    m_taxRate = row.toDouble(QStringLiteral("rate"));
}

QDomElement qevClsTax::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(newTextElement(QStringLiteral("id"), ValueText::fromLong(m_taxId)));
    element.appendChild(newTextElement(QStringLiteral("rate"), ValueText::fromDouble(m_taxRate)));
    element.appendChild(newTextElement(QStringLiteral("type"), ValueText::fromLong(m_typeOfTax)));
    return element;
}

void qevClsTax::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    m_taxId = ValueText::toLong(nodeText(element, QStringLiteral("id")));
    m_taxRate = ValueText::toDouble(nodeText(element, QStringLiteral("rate")));
    m_typeOfTax = ValueText::toInteger(nodeText(element, QStringLiteral("type")));
}

QString qevClsTax::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsTax")));
}

void qevClsTax::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

bool qevClsTax::addToDB(qevClsErrorMsgs& errmsgs)
{
    const qevClsTaxTables::RateTable* rates = qevClsTaxTables::of(m_typeOfTax);
    if (!rates) {
        errmsgs.Add(QStringLiteral("No tax type selected."));
        return false;
    }
    // A rate is a fraction of the taxed amount; anything outside 0 to 1
    // (a percentage typed as 8.25, a sign slip) would tax every later deal
    // that picks it wrongly.
    if (!(m_taxRate >= 0 && m_taxRate <= 1)) {
        errmsgs.Add(QStringLiteral("Tax rate must be between 0 and 100%."));
        return false;
    }
    const qint32 enteredId = m_taxId;
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        const QVariant existing = db.scalar(QStringLiteral("SELECT MIN(ID) FROM %1 WHERE %2 = ?")
                                                .arg(rates->table, rates->rateColumn),
                                            {m_taxRate});
        if (!existing.isNull()) {
            // Nothing written, but a caller's larger save must still commit.
            tx.commit();
            m_taxId = existing.toInt();
            return true;
        }
        const qint32 newId = enteredId == -1
                                 ? qint32(NextId::of(db, rates->table, QStringLiteral("ID")))
                                 : enteredId;
        db.execute(QStringLiteral("INSERT INTO %1 (ID, %2) VALUES (?, ?)")
                       .arg(rates->table, rates->rateColumn),
                   {newId, m_taxRate});
        tx.commit();
        m_taxId = newId;
        return true;
    } catch (const DbException& error) {
        m_taxId = enteredId;
        errmsgs.Add(error.message());
        return false;
    }
}

void qevClsTax::fillTaxCombo(ComboSink& combo) const
{
    combo.clear();
    const qevClsTaxTables::RateTable* rates = qevClsTaxTables::of(m_typeOfTax);
    if (!rates)
        return;
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT ID, %1 AS rate FROM %2 ORDER BY ID")
                       .arg(rates->rateColumn, rates->table),
                   {}, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        combo.addItem(ValueText::fromDouble(rows.toDouble(QStringLiteral("rate"))),
                      rows.toInt(QStringLiteral("ID")));
}
