#include "accounting/RegisterFixture.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "platform/DbConnection.h"
#include "support/VehicleRows.h"

using namespace Qt::Literals::StringLiterals;

void RegisterTest::SetUp()
{
    AccountingTest::SetUp();
    bank = addAccount(u"Checking"_s, 2);
    card = addAccount(u"Visa"_s, 4);
    inventory = addAccount(u"Inventory"_s, 12);
    costOfGoods = addAccount(u"Cost of cars"_s, 3);
    expense = addAccount(u"Office"_s, 6);
    bindRole(inventory, 1);
    bindRole(costOfGoods, 13);
    vehicles = std::make_unique<VehicleRows>();
}

void RegisterTest::TearDown()
{
    vehicles.reset();
    AccountingTest::TearDown();
}

std::unique_ptr<qevClsTransaction>
RegisterTest::check(qint32 account, const std::vector<Line>& lines, const QString& number)
{
    auto made = std::make_unique<qevClsTransaction>();
    made->account().id = account;
    made->transactiondate = QDate(2024, 3, 1).startOfDay();
    made->CheckNumber = number;
    for (const Line& line : lines) {
        auto lineAccount = std::make_shared<qevClsAccount>();
        lineAccount->id = line.account;
        made->list().Add(line.amount, line.memo, lineAccount, line.stock);
    }
    return made;
}

qint32 RegisterTest::store(qevClsTransaction& transaction)
{
    qevClsErrorMsgs errors;
    EXPECT_TRUE(transaction.addToDB(errors)) << messages(errors).join(u'\n').toStdString();
    return transaction.id;
}

void RegisterTest::soldWithEntry(qint32 stock, qint32 entryId, double amount)
{
    addJournal(entryId, QDate(2024, 4, 1), costOfGoods, inventory, amount);
    db->connect()->execute(u"UPDATE tblDeal SET Sale_Type = 1, cogsjeid = ? WHERE "
                           u"Stock_Number = ?"_s,
                           {entryId, stock});
}

double RegisterTest::entryAmount(qint32 entryId) const
{
    return value(u"SELECT SUM(amount) FROM tblJournalEntryLines WHERE journalid = ? AND "
                 u"subtracted = ?"_s,
                 {entryId, false})
        .toDouble();
}
