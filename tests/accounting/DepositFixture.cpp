#include "accounting/DepositFixture.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "support/PaymentDeskRows.h"

using namespace Qt::Literals::StringLiterals;

void DepositTest::SetUp()
{
    AccountingTest::SetUp();
    bank = addAccount(u"Checking"_s, 2);
    undepositedFunds = addAccount(u"Undeposited Funds"_s, 12);
    clearing = addAccount(u"Clearing Account"_s, 12);
    cardFees = addAccount(u"Card Fees"_s, 7);
    cashSurplus = addAccount(u"Petty Cash"_s, 2);
    bindRole(undepositedFunds, 14);
    bindRole(clearing, 15);
    bindRole(cardFees, 21);
    const auto connection = db->connect();
    PaymentDeskRows rows(*connection);
    rows.person(payer, u"Ann"_s, u"Lee"_s);
    rows.vehicle(stock, u"1FTEST0000000001"_s, u"A100"_s, 2004, 1);
}

qint32 DepositTest::payment(qint32 wayPaid, double amount, const QString& location,
                            const QDate& date)
{
    const auto connection = db->connect();
    PaymentDeskRows rows(*connection);
    const qint32 group = m_nextGroup++;
    rows.group(group, stock, payer, 1, date);
    connection->execute(u"UPDATE tblPaymentGroup SET cashier = ?, placePaid = ? WHERE id = ?"_s,
                        {1, location, group});
    const qint32 id = m_nextPayment++;
    rows.payment(id, group, wayPaid, amount);
    return id;
}

std::unique_ptr<qevClsCashedCheck> DepositTest::newCashedCheck(double amount, qint32 payingAccount,
                                                               const QString& location,
                                                               const QDateTime& when)
{
    auto check = std::make_unique<qevClsCashedCheck>();
    check->setAccountID(payingAccount);
    auto clearingAccount = std::make_shared<qevClsAccount>();
    clearingAccount->id = clearing;
    check->Transaction().list().Add(amount, u"Cashed Check"_s, clearingAccount, -1);
    check->setCashedCheckDate(when);
    check->location = location;
    check->cashedBy().setId(1);
    check->custCasher().setId(payer);
    check->Transaction().paymenttoCust().setId(payer);
    return check;
}

qint32 DepositTest::cashedCheck(double amount, qint32 payingAccount, const QString& location,
                                const QDateTime& when)
{
    auto check = newCashedCheck(amount, payingAccount, location, when);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(check->addToDB(errors)) << messages(errors).join(u'\n').toStdString();
    return check->id;
}

std::unique_ptr<qevClsAccountDeposit> DepositTest::undeposited(const QString& location, bool cards)
{
    auto deposit = std::make_unique<qevClsAccountDeposit>();
    deposit->location = location;
    deposit->creditCardsOnly = cards;
    deposit->checkCashMoneyOrderOnly = !cards;
    deposit->notDeposited = true;
    deposit->fillDeposit();
    deposit->depositTo().id = bank;
    deposit->surplusFunds().id = cards ? cardFees : cashSurplus;
    deposit->DepositDate = QDate(2024, 3, 2);
    return deposit;
}

void DepositTest::failInsertsInto(const QString& table)
{
    const auto connection = db->connect();
    if (db->engine() == SqlEngine::Sqlite) {
        connection->execute(u"CREATE TRIGGER test_refuse_insert BEFORE INSERT ON "_s + table +
                            u" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"_s);
        return;
    }
    connection->execute(u"CREATE FUNCTION test_refuse_insert() RETURNS trigger AS $$ BEGIN "
                        u"RAISE EXCEPTION 'refused by the test'; END $$ LANGUAGE plpgsql"_s);
    connection->execute(u"CREATE TRIGGER test_refuse_insert BEFORE INSERT ON "_s + table +
                        u" FOR EACH ROW EXECUTE FUNCTION test_refuse_insert()"_s);
}
