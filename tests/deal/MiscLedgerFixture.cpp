#include "MiscLedgerFixture.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "deal/MiscLedger.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

using namespace Qt::Literals::StringLiterals;

QStringList MiscLedgerTest::messages(const qevClsErrorMsgs& errors)
{
    QStringList texts;
    for (const auto& message : errors.NewEnum())
        texts.append(message->ErrorMsg());
    return texts;
}

void MiscLedgerTest::SetUp()
{
    db = std::make_unique<TestDatabase>();
    const auto connection = db->connect();
    connection->execute(u"INSERT INTO tblDeal (Stock_Number, Our_Sell_Day) VALUES (?, ?)"_s,
                        {kStock, day(3, 1)});
    connection->execute(u"INSERT INTO tblBuyerDeals (Stock_Number) VALUES (?)"_s, {kStock});
    connection->execute(u"INSERT INTO tblPerson (ID, Last_Name) VALUES (?, ?)"_s,
                        {kCustomer, u"Buyer"_s});
    for (const qint32 account :
         {kReceivable, kLateFeeReceivable, kFeeAccount, kRepairAccount, kRepairTaxAccount})
        connection->execute(u"INSERT INTO tblAccounts (ID, Name, accounttypeid) VALUES (?, ?, ?)"_s,
                            {account, u"Account %1"_s.arg(account), 1});
}

std::unique_ptr<qevClsInvoice> MiscLedgerTest::newInvoice(const QDate& tDate, const QDate& dueDate)
{
    auto invoice = std::make_unique<qevClsInvoice>();
    invoice->tDate = tDate;
    invoice->dueDate = dueDate;
    invoice->cust()->setId(kCustomer);
    invoice->accountTo()->id = kReceivable;
    return invoice;
}

void MiscLedgerTest::addLine(qevClsInvoice& invoice, double amount, qint32 account, qint32 role,
                             qint32 forId, const QString& description)
{
    auto lineAccount = std::make_shared<qevClsAccount>();
    lineAccount->id = account;
    auto bucket = std::make_shared<qevClsBucket>();
    bucket->bucket = role;
    invoice.invoiceLineList()->Add(amount, lineAccount, bucket, -1, forId, description);
}

void MiscLedgerTest::addRow(const MiscLedgerRow& row, qint32 stock)
{
    MiscLedger ledger = MiscLedger::load(stock);
    ledger.insertRow(row);
    ledger.save();
}

MiscLedgerRow MiscLedgerTest::charge(qint32 number, qint32 id, qint32 forId, double amount,
                                     const QDate& due, double dueSum, double total)
{
    MiscLedgerRow row;
    row.number = number;
    row.id = id;
    row.forId = forId;
    row.forText = u"charge %1"_s.arg(id);
    row.datePosted = due;
    row.dateDue = due;
    row.amount = -amount;
    row.duePayment = amount;
    row.dueSum = dueSum;
    row.total = total;
    return row;
}

MiscLedgerRow MiscLedgerTest::dueRow(qint32 number, qint32 id, qint32 forId, double due,
                                     const QDate& dateDue, double dueSum, double total)
{
    MiscLedgerRow row;
    row.number = number;
    row.id = id;
    row.forId = forId;
    row.forText = u"charge %1"_s.arg(id);
    row.dateDue = dateDue;
    row.duePayment = due;
    row.dueSum = dueSum;
    row.total = total;
    return row;
}

void MiscLedgerTest::addRowsInBulk(qint32 i)
{
    db->connect()->execute(
        u"INSERT INTO tblcustacctsmisc (stocknum, Number, ID, \"for\", "
        u"\"for id\", \"date due\", \"misc due payment\", "
        u"\"misc due sum\", \"misc total\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {kStock, i, i, u"Fee"_s, 23, day(4, 1).addDays(i), 10.0, 10.0 * (i + 1), 10.0 * (i + 1)});
}

std::optional<MiscLedgerRow> MiscLedgerTest::row(qint32 number, qint32 stock) const
{
    for (const MiscLedgerRow& r : rows(stock)) {
        if (r.number == number)
            return r;
    }
    return std::nullopt;
}

QList<MiscLedgerRow> MiscLedgerTest::rows(qint32 stock) const
{
    return MiscLedger::loadRows(stock);
}

qint64 MiscLedgerTest::count(const QString& table, const QString& condition,
                             const QVariantList& values) const
{
    QString statement = u"SELECT COUNT(*) FROM "_s + table;
    if (!condition.isEmpty())
        statement += u" WHERE "_s + condition;
    return DbValue::toLong(db->connect()->scalar(statement, values));
}

qint32 MiscLedgerTest::addInvoice(qint32 miscId, double amount, qint32 receivable,
                                  const QString& qbid)
{
    const auto connection = db->connect();
    const qint32 id = qint32(DbValue::toLong(connection->scalar(
                          u"SELECT COALESCE(MAX(id), 0) FROM tblMiscInvoices"_s))) +
                      1;
    connection->execute(u"INSERT INTO tblMiscInvoices (id, stockNum, miscID, qbid, date, custID) "
                        u"VALUES (?, ?, ?, ?, ?, ?)"_s,
                        {id, kStock, miscId, qbid, day(3, 1), kCustomer});
    connection->execute(u"INSERT INTO tblMiscInvoiceLines (id, toAccount, fromAccount, amount, "
                        u"invoiceID) VALUES (?, ?, ?, ?, ?)"_s,
                        {id * 10, receivable, kFeeAccount, amount, id});
    return id;
}
