#include "service/qevClsServerStoredRows.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/Windows1252.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCar.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsRefund.h"
#include "platform/DbConnection.h"
#include "platform/SqlEngine.h"
#include "records/qevClsAlert.h"
#include "records/qevClsComment.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsRepair.h"
#include "service/LoopbackFixture.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsRequestTable.h"
#include "service/qevClsServerLocationScope.h"
#include "support/EmployeeRows.h"

#include <QDate>
#include <QStringList>
#include <functional>

using namespace Qt::Literals::StringLiterals;

// A hostile desk of location 01 names location 02's rows by their ids: each
// request is refused as another location's stock number is, and nothing is
// stored; the same request for 01's own row passes. A changing request is
// judged by the row as it is stored, never by the desk's copy of it.

namespace {

constexpr qint32 kOwnId = 800;
constexpr qint32 kOtherId = 900;

} // namespace

class StoredRowsOfAnotherLocationTest : public LoopbackFixture {
protected:
    void SetUp() override
    {
        LoopbackFixture::SetUp();
        QStringList privileges = EmployeeRows::allPrivileges();
        privileges.removeAll(u"PrivAdministration"_s);
        m_clerk = addClerk(u"clerk"_s, privileges);
        m_ownStock = qint32(addCar(u"1FTFW1ET5DFE20001"_s));
        m_otherStock = qint32(addCar(u"1FTFW1ET5DFE20002"_s));
        db.connect()->execute(u"UPDATE tblDeal SET Location_ID = ? WHERE Stock_Number = ?"_s,
                              {u"02"_s, m_otherStock});
        storeRowsOf(kOwnId, m_ownStock, u"01"_s);
        storeRowsOf(kOtherId, m_otherStock, u"02"_s);
        // The register of the shared bank account holds the clerk's own
        // checks 800 and 850, then location 02's 900.
        storeCheck(kOwnId + 50, m_ownStock);
    }

    void storeCheck(qint32 id, qint32 stock)
    {
        const auto c = db.connect();
        c->execute(u"INSERT INTO tblTransactionRegister (ID, AccountID, Check_Number, "
                   "transaction_Date, void, memo) VALUES (?, 0, ?, ?, ?, 'rent')"_s,
                   {id, QString::number(id), QDate(2024, 3, 1), false});
        c->execute(u"INSERT INTO tblTransactionLines (transactionID, memo, stockNum, amount, "
                   "accountid) VALUES (?, 'parts', ?, 10, 0)"_s,
                   {id, stock});
    }

    // A row of each kind a desk names by id, standing at the stock
    // number's location.
    void storeRowsOf(qint32 id, qint32 stock, const QString& location)
    {
        const auto c = db.connect();
        const QDate day(2024, 3, 1);
        const QDateTime moment(day, QTime(10, 0));
        storeCheck(id, stock);
        c->execute(u"INSERT INTO tblDeposit (Deposit_Number, Actual_Cash, Actual_Credit_Card, "
                   "Account, fromAccount, Date, Location_ID) VALUES (?, 10, 0, 0, 0, ?, ?)"_s,
                   {id, day, location});
        c->execute(u"INSERT INTO tblJournalEntry (id, date, internal) VALUES (?, ?, ?)"_s,
                   {id, day, true});
        c->execute(u"UPDATE tblDeal SET cogsjeid = ? WHERE Stock_Number = ?"_s, {id, stock});
        c->execute(u"INSERT INTO tblPaymentGroup (id, paymentDate, postDate, cashier, placePaid, "
                   "stocknum, payType, cust, removed) VALUES (?, ?, ?, 1, ?, ?, 1, 0, ?)"_s,
                   {id, moment, day, location, stock, false});
        c->execute(u"INSERT INTO tblRepairs (Transaction_Number, Stock_Number, Date, Repair_Made, "
                   "Parts_Amount, Labor_Amount, Outside_Repair_Amount, towing, Charged) "
                   "VALUES (?, ?, ?, 'brakes', 10, 0, 0, 0, ?)"_s,
                   {id, stock, day, false});
        c->execute(u"INSERT INTO tblComments (ID, Stock_Number, Date, Comment) VALUES (?, ?, ?, "
                   "'called')"_s,
                   {id, stock, moment});
        c->execute(u"INSERT INTO tblAlerts (ID, Stock_Number, Date, Alert) VALUES (?, ?, ?, "
                   "'keys at the office')"_s,
                   {id, stock, moment});
        c->execute(u"INSERT INTO tblLaborLog (ID, Amount, Stock_Number, Date, Employeeid, "
                   "Description) VALUES (?, 20, ?, ?, 1, 'detail')"_s,
                   {id, stock, moment});
        c->execute(u"INSERT INTO tblCashedChecks (id, amount, toAccountID, fromAccountID, "
                   "locationID, \"by\", depositID, date, custid, companyid, checkNum) VALUES (?, "
                   "5, 0, 0, ?, 1, 0, ?, 0, 0, '77')"_s,
                   {id, location, moment});
        c->execute(u"INSERT INTO tblPendingchecks (id, \"check\") VALUES (?, ?)"_s,
                   {id, transactionText(-1, stock)});
        c->execute(u"INSERT INTO tblRefund (id, date, toAccount, FromCust, FromCompany, "
                   "transactionID) VALUES (?, ?, 0, 0, 0, ?)"_s,
                   {id, day, id});
    }

    // Every row of every table, so that any change shows.
    std::string everyRow() const
    {
        const QString tables =
            db.engine() == SqlEngine::Sqlite
                ? u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s
                : u"SELECT table_name FROM information_schema.tables WHERE "
                  "table_schema = current_schema() ORDER BY table_name"_s;
        QStringList rows;
        const auto c = db.connect();
        for (const QVariantList& table : c->readRows(tables)) {
            QStringList ofTable;
            for (const QVariantList& row :
                 c->readRows(u"SELECT * FROM "_s + table.at(0).toString())) {
                QStringList values;
                for (const QVariant& v : row)
                    values << v.toString();
                ofTable << values.join(u'|');
            }
            ofTable.sort();
            rows << table.at(0).toString() + u": "_s + ofTable.join(u"; "_s);
        }
        return rows.join(u'\n').toStdString();
    }

    static QString transactionText(qint32 id, qint32 stock)
    {
        qevClsTransaction transaction;
        transaction.id = id;
        transaction.list().Add(10, u"parts"_s, std::make_shared<qevClsAccount>(), stock);
        return transaction.ToString();
    }
    static QString journalEntryText(qint32 id)
    {
        qevClsJournalEntry entry;
        entry.id = id;
        return entry.ToString();
    }
    QString refundText(qint32 id) const
    {
        qevClsRefund refund;
        refund.id = id;
        refund.tDate = QDate(2024, 3, 1);
        refund.Transaction->setTransactionDay(refund.tDate);
        return refund.ToString();
    }
    static QString depositText(qint32 id)
    {
        qevClsAccountDeposit deposit;
        deposit.DepositNumber = id;
        deposit.location = u"01"_s;
        return deposit.ToString();
    }
    QString groupText(qint32 id) const
    {
        qevClsPaymentGroup group;
        group.id = id;
        group.deal->setStocknum(m_ownStock);
        return group.ToString();
    }
    QString billText(qint32 id) const
    {
        qevClsRepair bill;
        bill.id = id;
        bill.stocknum = m_ownStock;
        return bill.ToString();
    }
    static QString commentText(qint32 id)
    {
        qevClsComment comment;
        comment.setcommentID(id);
        comment.setcomment(u"moved here"_s);
        return comment.ToString();
    }
    static QString alertText(qint32 id)
    {
        qevClsAlert alert;
        alert.setAlertID(id);
        alert.setAlert(u"moved here"_s);
        return alert.ToString();
    }
    QString laborText(qint32 id) const
    {
        qevClsLaborTrackingEntry entry;
        entry.id = id;
        auto car = std::make_shared<qevClsCar>();
        car->setStocknum(m_ownStock);
        entry.setCar(car);
        entry.amount = 0;
        return entry.ToString();
    }
    static QString cashedCheckText(qint32 id)
    {
        qevClsCashedCheck check;
        check.id = id;
        check.location = u"01"_s;
        return check.ToString();
    }
    QString ownDealList() const
    {
        qevClsDealList deals;
        qevClsDeal deal;
        deal.setStocknum(m_ownStock);
        deals.addDeal(deal, QString::number(m_ownStock));
        return deals.ToString(false, false);
    }

    // The reply to one request under a session of its own.
    static std::unique_ptr<qevClsInternetMsg> ask(QTcpSocket& desk, const QString& operation,
                                                  const QStringList& arguments)
    {
        const qevClsRequestTable::Row* row = qevClsRequestTable::byOperation(operation);
        if (!row)
            return nullptr;
        desk.write(frameOf(message(0, -1)));
        auto session = nextReply(desk);
        if (session.size() != 1U)
            return nullptr;
        qevClsInternetMsg request = message(row->command, session.at(0)->id());
        for (const QString& argument : arguments)
            request.args.Add(argument);
        desk.write(qevClsHuffman().encodeBytes(Windows1252::fromUnicode(request.ToString())));
        auto reply = nextReply(desk);
        return reply.size() == 1U ? std::move(reply.front()) : nullptr;
    }

    qint32 m_clerk = 0;
    qint32 m_ownStock = 0;
    qint32 m_otherStock = 0;
};

TEST_F(StoredRowsOfAnotherLocationTest,
       AClerkNamingAnotherLocationsRowByIdIsRefusedAndNothingChanges)
{
    const QString own = QString::number(m_ownStock);
    const QString no = u"False"_s;
    // The desk's copy of a row always names the clerk's own car: only the
    // row as stored stands elsewhere.
    const struct {
        const char* operation;
        std::function<QStringList(qint32 id)> arguments;
    } cases[] = {
        {"loadCheck",
         [](qint32 id) {
             return QStringList{QString::number(id)};
         }},
        {"LoadNextCheck",
         [](qint32 id) {
             return QStringList{u"0"_s, u"0"_s, QString::number(id)};
         }},
        {"loadPrevCheck",
         [](qint32 id) {
             return QStringList{u"0"_s, u"0"_s, QString::number(id)};
         }},
        {"addTransaction",
         [&](qint32 id) {
             return QStringList{transactionText(id, m_ownStock)};
         }},
        {"voidTransaction",
         [&](qint32 id) {
             return QStringList{transactionText(id, m_ownStock)};
         }},
        {"deleteTransaction",
         [&](qint32 id) {
             return QStringList{transactionText(id, m_ownStock)};
         }},
        {"updateChecks",
         [&](qint32 id) {
             return QStringList{transactionText(id, m_ownStock)};
         }},
        {"loadJE",
         [](qint32 id) {
             return QStringList{QString::number(id)};
         }},
        {"deleteJE",
         [](qint32 id) {
             return QStringList{QString::number(id)};
         }},
        {"addJournalEntry",
         [](qint32 id) {
             return QStringList{journalEntryText(id)};
         }},
        {"addRefund",
         [&](qint32 id) {
             return QStringList{refundText(id)};
         }},
        {"deleteRefund",
         [&](qint32 id) {
             return QStringList{refundText(id)};
         }},
        {"loadExistingDeposit",
         [](qint32 id) {
             return QStringList{QString::number(id)};
         }},
        {"addaccountDeposit",
         [](qint32 id) {
             return QStringList{depositText(id)};
         }},
        {"removeAccountDeposit",
         [](qint32 id) {
             return QStringList{depositText(id)};
         }},
        {"transferDeposit",
         [&](qint32 id) {
             return QStringList{own, groupText(id)};
         }},
        {"removepayment",
         [&](qint32 id) {
             return QStringList{own, QString::number(id), u"1"_s, no, u"True"_s};
         }},
        {"addRepair",
         [&](qint32 id) {
             return QStringList{billText(id)};
         }},
        {"removeRepair",
         [&](qint32 id) {
             return QStringList{billText(id), u"1"_s};
         }},
        {"addComment",
         [&](qint32 id) {
             return QStringList{own, commentText(id)};
         }},
        {"addComments",
         [&](qint32 id) {
             return QStringList{ownDealList(), commentText(id)};
         }},
        {"addAlert",
         [&](qint32 id) {
             return QStringList{own, alertText(id)};
         }},
        {"addLabor",
         [&](qint32 id) {
             return QStringList{laborText(id)};
         }},
        {"addCashedCheck",
         [](qint32 id) {
             return QStringList{cashedCheckText(id), u"True"_s};
         }},
        {"deletePendingCheck",
         [](qint32 id) {
             return QStringList{QString::number(id)};
         }},
    };
    const auto desk = loggedOnConnection(m_clerk, u"pw-clerk"_s, u"clerk desk"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        const QString operation = QString::fromLatin1(c.operation);
        const std::string before = everyRow();
        const auto refused = ask(*desk, operation, c.arguments(kOtherId));
        ASSERT_NE(refused, nullptr);
        EXPECT_TRUE(errorsHold(refused->errmsgs, qevClsServerLocationScope::kRefusal))
            << refused->errmsgs.Display().toStdString();
        ASSERT_GT(refused->args.Count(), 0);
        EXPECT_EQ(refused->args.item(1).arg().toStdString(), "False");
        EXPECT_EQ(everyRow(), before);

        const auto served = ask(*desk, operation, c.arguments(kOwnId));
        ASSERT_NE(served, nullptr);
        EXPECT_FALSE(errorsHold(served->errmsgs, qevClsServerLocationScope::kRefusal));
        if (QStringList{u"loadCheck"_s, u"loadJE"_s, u"loadExistingDeposit"_s}.contains(
                operation)) {
            EXPECT_EQ(served->args.item(1).arg().toStdString(), "True")
                << served->errmsgs.Display().toStdString();
        }
    }
}

TEST_F(StoredRowsOfAnotherLocationTest, ACheckSentBackWithItsLineMovedHomeIsJudgedAsStored)
{
    // The attack as a desk made it: 02's check, its line rewritten to the
    // clerk's own car, voided and then deleted.
    const auto desk = loggedOnConnection(m_clerk, u"pw-clerk"_s, u"clerk desk"_s);
    const std::string before = everyRow();
    for (const QString& operation : {u"voidTransaction"_s, u"deleteTransaction"_s}) {
        SCOPED_TRACE(operation.toStdString());
        const auto reply = ask(*desk, operation, {transactionText(kOtherId, m_ownStock)});
        ASSERT_NE(reply, nullptr);
        EXPECT_TRUE(errorsHold(reply->errmsgs, qevClsServerLocationScope::kRefusal));
    }
    EXPECT_EQ(everyRow(), before);
    EXPECT_EQ(
        value(u"SELECT stockNum FROM tblTransactionLines WHERE transactionID = ?"_s, {kOtherId})
            .toInt(),
        m_otherStock);
}

TEST_F(StoredRowsOfAnotherLocationTest, ACheckFoundNextToTheDesksOwnIsHandedOutOnlyFromItsLocation)
{
    const auto desk = loggedOnConnection(m_clerk, u"pw-clerk"_s, u"clerk desk"_s);
    const auto next = [&](qint32 from) {
        return ask(*desk, u"LoadNextCheck"_s,
                   {QString::number(from), u"0"_s, QString::number(from)});
    };
    const auto own = next(kOwnId);
    ASSERT_NE(own, nullptr);
    ASSERT_GT(own->args.Count(), 1);
    EXPECT_EQ(own->args.item(1).arg().toStdString(), "True")
        << own->errmsgs.Display().toStdString();
    qevClsTransaction found;
    found.FromString(own->args.item(2).arg());
    EXPECT_EQ(found.id, kOwnId + 50);
    // After 850 comes 02's 900: not handed out.
    const auto beyond = next(kOwnId + 50);
    ASSERT_NE(beyond, nullptr);
    EXPECT_TRUE(errorsHold(beyond->errmsgs, qevClsServerLocationScope::kRefusal))
        << beyond->errmsgs.Display().toStdString();
    EXPECT_EQ(beyond->args.Count(), 1);
}

TEST_F(StoredRowsOfAnotherLocationTest, ANewRecordOnAnotherLocationsCarIsRefused)
{
    // Records with no id yet, whose text names 02's car or places a car at
    // 02.
    qevClsLaborTrackingEntry labor;
    auto car = std::make_shared<qevClsCar>();
    car->setStocknum(m_otherStock);
    labor.setCar(car);
    labor.amount = 20;
    labor.info = u"detail"_s;
    qevClsPendingCheck pending;
    pending.check().FromString(transactionText(-1, m_otherStock));
    qevClsCar arriving;
    arriving.setLocation(u"02"_s);
    const auto desk = loggedOnConnection(m_clerk, u"pw-clerk"_s, u"clerk desk"_s);
    const std::string before = everyRow();
    const std::pair<QString, QString> cases[] = {
        {u"addLabor"_s, labor.ToString()},
        {u"addPendingCheck"_s, pending.ToString()},
        {u"addCar"_s, arriving.ToString()},
    };
    for (const auto& [operation, record] : cases) {
        SCOPED_TRACE(operation.toStdString());
        const auto reply = ask(*desk, operation, {record});
        ASSERT_NE(reply, nullptr);
        EXPECT_TRUE(errorsHold(reply->errmsgs, qevClsServerLocationScope::kRefusal))
            << reply->errmsgs.Display().toStdString();
    }
    EXPECT_EQ(everyRow(), before);
}

TEST_F(StoredRowsOfAnotherLocationTest, TheAdministratorsDeskReachesEveryLocationsRows)
{
    const auto office = loggedOnConnection(admin, QString(), u"office"_s);
    for (const QString& operation : {u"loadCheck"_s, u"loadExistingDeposit"_s, u"loadJE"_s}) {
        SCOPED_TRACE(operation.toStdString());
        const auto reply = ask(*office, operation, {QString::number(kOtherId)});
        ASSERT_NE(reply, nullptr);
        EXPECT_FALSE(errorsHold(reply->errmsgs, qevClsServerLocationScope::kRefusal));
    }
}

TEST(qevClsServerStoredRowsTable, EveryRequestNamingARowByIdSaysWhereItStands)
{
    // A request whose arguments name an id either names a row the server
    // looks up, or is marked as naming only rows of no location; the
    // requests that name stock numbers and locations only are judged by
    // those.
    const QStringList byStockOrLocation{u"getOwedForDeal"_s,
                                        u"getLateInfo"_s,
                                        u"editMiscCharge"_s,
                                        u"scheduleMiscCharge"_s,
                                        u"changeStatus"_s,
                                        u"getCarList"_s,
                                        u"unlockBuyerTable"_s,
                                        u"getAccountDetails"_s,
                                        u"getCashedCheckList"_s,
                                        u"editDeal"_s,
                                        u"addPendingCheck"_s,
                                        u"getUndepositedPayments"_s,
                                        u"removeLastaccountDeposit"_s,
                                        u"makePayment"_s};
    for (const auto& row : qevClsRequestTable::rows()) {
        bool namesId = false;
        for (const QString& argument : row.arguments) {
            const QString lower = argument.toLower();
            namesId = namesId || lower == u"id"_s || lower.endsWith(u"id"_s) ||
                      lower.contains(u" id"_s) || lower.contains(u"id "_s);
        }
        if (!namesId)
            continue;
        SCOPED_TRACE(row.operation.toStdString());
        const bool placed = qevClsServerStoredRows::namesRows(row.operation) ||
                            row.has(qevClsRequestTable::NoLocationRows) ||
                            byStockOrLocation.contains(row.operation);
        EXPECT_TRUE(placed);
        EXPECT_FALSE(qevClsServerStoredRows::namesRows(row.operation) &&
                     row.has(qevClsRequestTable::NoLocationRows));
    }
}
