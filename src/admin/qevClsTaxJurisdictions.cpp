#include "admin/qevClsTaxJurisdictions.h"

#include "admin/qevClsTaxJurisdiction.h"
#include "common/RaisedError.h"
#include "db/Module1.h"
#include "deal/qevClsTax.h"
#include "platform/ComboSink.h"
#include "platform/Recordset.h"

#include <QDomElement>

qevClsTaxJurisdictions::Item qevClsTaxJurisdictions::Add(qint32 id, const QString& jurisdictionName,
                                                         std::shared_ptr<qevClsTax> invTax)
{
    if (indexOf(jurisdictionName) >= 0)
        return {};
    auto member = std::make_shared<qevClsTaxJurisdiction>();
    member->setId(id);
    member->setJurisdictionName(jurisdictionName);
    member->setInvTax(std::move(invTax));
    m_items.append(member);
    return member;
}

qevClsTaxJurisdictions::Item
qevClsTaxJurisdictions::addTaxJurisdiction(const qevClsTaxJurisdiction& jurisdiction)
{
    return Add(jurisdiction.id(), jurisdiction.JurisdictionName(), jurisdiction.invTaxObject());
}

void qevClsTaxJurisdictions::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

qsizetype qevClsTaxJurisdictions::indexOf(const QVariant& indexOrName) const
{
    if (indexOrName.typeId() == QMetaType::QString) {
        const QString name = indexOrName.toString();
        for (qsizetype i = 0; i < m_items.size(); ++i)
            if (m_items.at(i)->JurisdictionName().compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    const qint64 position = indexOrName.toLongLong();
    return position >= 1 && position <= m_items.size() ? qsizetype(position - 1) : -1;
}

qsizetype qevClsTaxJurisdictions::listedAt(const QVariant& indexOrName) const
{
    const qsizetype at = indexOf(indexOrName);
    if (at < 0)
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"),
                          QStringLiteral("qevClsTaxJurisdictions"));
    return at;
}

qevClsTaxJurisdictions::Item qevClsTaxJurisdictions::item(const QVariant& indexOrName) const
{
    return m_items.at(listedAt(indexOrName));
}

void qevClsTaxJurisdictions::Remove(const QVariant& indexOrName)
{
    m_items.removeAt(listedAt(indexOrName));
}

void qevClsTaxJurisdictions::fillList()
{
    Clear();
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT j.ID, j.Tax_Jurisdiction, i.ID AS TaxID, i.Tax_Rate "
                                  "FROM tblTaxJurisdictions j JOIN tblInventoryTax i "
                                  "ON i.ID = j.Current_Inv_Tax_ID WHERE j.ID <> 0 "
                                  "ORDER BY j.Tax_Jurisdiction"),
                   {}, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        qevClsTaxJurisdiction jurisdiction;
        jurisdiction.setId(rows.toInt(QStringLiteral("ID")));
        jurisdiction.setJurisdictionName(rows.text(QStringLiteral("Tax_Jurisdiction")));
        jurisdiction.invTax().setTaxID(rows.toInt(QStringLiteral("TaxID")));
        jurisdiction.invTax().setTaxRate(rows.toDouble(QStringLiteral("Tax_Rate")));
        addTaxJurisdiction(jurisdiction);
    }
}

void qevClsTaxJurisdictions::fillCombo(ComboSink& combo) const
{
    combo.clear();
    for (const Item& jurisdiction : m_items)
        combo.addItem(jurisdiction->JurisdictionName());
}
