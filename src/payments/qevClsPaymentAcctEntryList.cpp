#include "payments/qevClsPaymentAcctEntryList.h"

#include "accounting/qevClsAccount.h"
#include "common/RaisedError.h"
#include "db/Module1.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentAccountingEntry.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"

void qevClsPaymentAcctEntryList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

void qevClsPaymentAcctEntryList::AddItem(const qevClsPaymentAccountingEntry& i)
{
    Add(i.amount, i.tDate, i.fromAccount.ptr(), i.toAccount.ptr(), i.payer.ptr());
}

qevClsPaymentAcctEntryList::Item qevClsPaymentAcctEntryList::Add(
    double amount, const QDate& tDate, std::shared_ptr<qevClsAccount> fromAccount,
    std::shared_ptr<qevClsAccount> toAccount, std::shared_ptr<qevClsPerson> payer)
{
    auto item = std::make_shared<qevClsPaymentAccountingEntry>();
    item->amount = amount;
    item->tDate = tDate;
    item->fromAccount.set(std::move(fromAccount));
    item->toAccount.set(std::move(toAccount));
    item->payer.set(std::move(payer));
    m_items.append(item);
    return item;
}

qevClsPaymentAcctEntryList::Item qevClsPaymentAcctEntryList::item(qint32 position) const
{
    return m_items.at(checkedIndex(position));
}

void qevClsPaymentAcctEntryList::Remove(qint32 position)
{
    m_items.removeAt(checkedIndex(position));
}

qsizetype qevClsPaymentAcctEntryList::checkedIndex(qint32 position) const
{
    if (position < 1 || position > m_items.size())
        throw RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                          QStringLiteral("qevClsPaymentAcctEntryList"));
    return position - 1;
}

void qevClsPaymentAcctEntryList::fillList()
{
    Clear();
    const QString statement = QStringLiteral(
        "SELECT pa.amount, pa.date, fa.ID AS fromid, fa.Name AS "
        "fromname, ta.ID AS toid, ta.Name AS toname, p.ID AS payerid, p.First_Name, p.Last_Name, "
        "p.CompanyName FROM tblPaymentAccounting pa JOIN tblReceipt r ON r.Receipt_Number = "
        "pa.recnum JOIN tblPerson p ON p.ID = pa.payer JOIN tblAccounts ta ON ta.ID = "
        "pa.toaccountid JOIN tblAccounts fa ON fa.ID = pa.fromaccountid");
    Recordset rows(Module1::getDatabase(), statement, {}, Recordset::Access::ReadOnly);
    // Only the payer's names may be empty; any other empty column is a fault
    // of the stored entry and stops the load.
    const QStringList required{QStringLiteral("amount"), QStringLiteral("date"),
                               QStringLiteral("fromid"), QStringLiteral("toid"),
                               QStringLiteral("payerid"), QStringLiteral("fromname"),
                               QStringLiteral("toname")};
    for (; !rows.eof(); rows.moveNext()) {
        for (const QString& column : required) {
            if (rows.isNull(column))
                throw DbException(94, QStringLiteral("Invalid use of Null"), statement);
        }
        auto from = std::make_shared<qevClsAccount>();
        from->id = rows.toInt(QStringLiteral("fromid"));
        from->acctName = rows.text(QStringLiteral("fromname"));
        auto to = std::make_shared<qevClsAccount>();
        to->id = rows.toInt(QStringLiteral("toid"));
        to->acctName = rows.text(QStringLiteral("toname"));
        auto payer = std::make_shared<qevClsPerson>();
        payer->setId(rows.toInt(QStringLiteral("payerid")));
        payer->setFirstName(rows.text(QStringLiteral("First_Name")));
        payer->setLastName(rows.text(QStringLiteral("Last_Name")));
        payer->setCompanyName(rows.text(QStringLiteral("CompanyName")));
        qevClsPaymentAccountingEntry entry;
        entry.amount = rows.toDouble(QStringLiteral("amount"));
        entry.tDate = rows.toDate(QStringLiteral("date"));
        entry.fromAccount.set(from);
        entry.toAccount.set(to);
        entry.payer.set(payer);
        AddItem(entry);
    }
}
