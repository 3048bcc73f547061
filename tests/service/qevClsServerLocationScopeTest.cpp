#include "service/qevClsServerLocationScope.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/Windows1252.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/DbConnection.h"
#include "records/qevClsComment.h"
#include "service/LoopbackFixture.h"
#include "service/qevClsInternetMsg.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

// A desk reaches only its own location's data unless its employee may see
// every location: a stock number whose deal stands elsewhere, or another
// location (or every location) named outright, is refused and stores
// nothing.

namespace {

constexpr qint32 kGetComments = 80;
constexpr qint32 kAddComment = 79;
constexpr qint32 kDepositList = 45;
constexpr qint32 kRemoveLastDeposit = 44;
constexpr qint32 kMakePayment = 16;
constexpr qint32 kDetailedDeal = 116;
constexpr qint32 kDealList = 25;
constexpr qint32 kAddComments = 144;
constexpr qint32 kTransferCar = 19;
constexpr qint32 kTradePayoff = 152;
constexpr qint32 kReceiptList = 114;
constexpr qint32 kAddTransaction = 50;
constexpr qint32 kTransferDeposit = 34;

} // namespace

class qevClsServerLocationScopeTest : public LoopbackFixture {
protected:
    // The reply to one request under a session of its own.
    static std::unique_ptr<qevClsInternetMsg> ask(QTcpSocket& desk, qint32 command,
                                                  const QStringList& arguments)
    {
        desk.write(frameOf(message(0, -1)));
        auto session = nextReply(desk);
        if (session.size() != 1U)
            return nullptr;
        qevClsInternetMsg request = message(command, session.at(0)->id());
        for (const QString& argument : arguments)
            request.args.Add(argument);
        // As a desk sends it: a note's separators are no Latin-1.
        desk.write(qevClsHuffman().encodeBytes(Windows1252::fromUnicode(request.ToString())));
        auto reply = nextReply(desk);
        return reply.size() == 1U ? std::move(reply.front()) : nullptr;
    }
    static QString aPaymentOn(const QString& stock)
    {
        qevClsPaymentGroup group;
        group.deal->setStocknum(stock.toInt());
        return group.ToString();
    }
    // The deal search of one location (or of every one), nothing else
    // filtered.
    static QStringList dealSearchOf(const QString& location)
    {
        QStringList arguments(37, QStringLiteral("False"));
        arguments[0] = location;
        for (const int text : {1, 2, 3, 5, 6, 7, 12, 13, 14, 17, 19, 20, 31, 32, 34})
            arguments[text] = QString();
        arguments[4] = QStringLiteral("0");
        for (const int date : {8, 9, 10, 11})
            arguments[date] = QString();
        return arguments;
    }
    static QString aDealListOf(const QString& stock)
    {
        qevClsDealList deals;
        qevClsDeal deal;
        deal.setStocknum(stock.toInt());
        deals.addDeal(deal, stock);
        return deals.ToString(false, false);
    }
    static QString aTransactionOn(const QString& stock)
    {
        qevClsTransaction transaction;
        transaction.list().Add(10, QStringLiteral("parts"), std::make_shared<qevClsAccount>(),
                               stock.toInt());
        return transaction.ToString();
    }
    // The receipt search, filtered by the stock number only.
    static QStringList receiptSearchOf(const QString& stock)
    {
        return {u"0"_s,    u"0"_s, QString(), QString(), u"0"_s,    u"0"_s,
                QString(), stock,  QString(), QString(), u"False"_s};
    }
    static QString aComment()
    {
        qevClsComment comment;
        comment.setcomment(QStringLiteral("called about the payment"));
        return comment.ToString();
    }
};

TEST_F(qevClsServerLocationScopeTest, ADeskReachesOnlyItsOwnLocationUnlessAnAdministrator)
{
    const qint32 clerkId = addClerk(
        QStringLiteral("clerk"), {QStringLiteral("PrivViewAccount"), QStringLiteral("PrivReports"),
                                  QStringLiteral("PrivLetters"), QStringLiteral("PrivAccounting")});
    const QString own = QString::number(addCar(QStringLiteral("1FTFW1ET5DFE20001")));
    const QString elsewhere = QString::number(addCar(QStringLiteral("1FTFW1ET5DFE20002")));
    db.connect()->execute(
        QStringLiteral("UPDATE tblDeal SET Location_ID = ? WHERE Stock_Number = ?"),
        {QStringLiteral("02"), elsewhere.toInt()});
    const auto clerkDesk =
        loggedOnConnection(clerkId, QStringLiteral("pw-clerk"), QStringLiteral("clerk desk"));
    const auto officeDesk = loggedOnConnection(admin, QString(), QStringLiteral("office"));
    const QString no = QStringLiteral("False");

    QTcpSocket* const clerk = clerkDesk.get();
    QTcpSocket* const office = officeDesk.get();
    // clang-format off
    const struct {
        const char* name;
        QTcpSocket* desk;
        qint32 command;
        QStringList arguments;
        bool refused;
        const QString* commentedStock; // a comment stored there when not refused
    } cases[] = {
        {"read, own stock", clerk, kGetComments, {own}, false, nullptr},
        {"read, another location's stock", clerk, kGetComments, {elsewhere}, true, nullptr},
        {"write, own stock", clerk, kAddComment, {own, aComment()}, false, &own},
        {"write, another location's stock", clerk, kAddComment, {elsewhere, aComment()}, true, &elsewhere},
        {"read, another location's deal", clerk, kDetailedDeal, {elsewhere}, true, nullptr},
        {"payment on another location's deal", clerk, kMakePayment, {aPaymentOn(elsewhere), u"1"_s}, true, nullptr},
        {"read, own location", clerk, kDepositList, {no, no, u"01"_s}, false, nullptr},
        {"read, another location", clerk, kDepositList, {no, no, u"02"_s}, true, nullptr},
        {"read, every location", clerk, kDepositList, {no, no, QString()}, true, nullptr},
        {"write, another location", clerk, kRemoveLastDeposit, {u"02"_s, no, no}, true, nullptr},
        {"deal search, own location", clerk, kDealList, dealSearchOf(u"01"_s), false, nullptr},
        {"deal search, another location", clerk, kDealList, dealSearchOf(u"02"_s), true, nullptr},
        {"deal search, every location", clerk, kDealList, dealSearchOf(QString()), true, nullptr},
        {"comments on a list with another location's deal", clerk, kAddComments, {aDealListOf(elsewhere), aComment()}, true, &elsewhere},
        {"car sent to another location", clerk, kTransferCar, {own, u"02"_s}, true, nullptr},
        {"payoff by another location's VIN", clerk, kTradePayoff, {u"1ftfw1et5dfe20002 "_s, u"2024-01-01"_s}, true, nullptr},
        {"receipts filtered by another location's stock", clerk, kReceiptList, receiptSearchOf(elsewhere), true, nullptr},
        {"register line on another location's car", clerk, kAddTransaction, {aTransactionOn(elsewhere)}, true, nullptr},
        {"deposit moved from another location's deal", clerk, kTransferDeposit, {own, aPaymentOn(elsewhere)}, true, nullptr},
        {"administrator, another location's stock", office, kAddComment, {elsewhere, aComment()}, false, &elsewhere},
        {"administrator, another location", office, kDepositList, {no, no, u"02"_s}, false, nullptr},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto commentsBefore = c.commentedStock ? count(QStringLiteral("tblComments"),
                                                             QStringLiteral("Stock_Number = ?"),
                                                             {c.commentedStock->toInt()})
                                                     : 0;
        const auto reply = ask(*c.desk, c.command, c.arguments);
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(errorsHold(reply->errmsgs, qevClsServerLocationScope::kRefusal), c.refused)
            << reply->errmsgs.Display().toStdString();
        if (c.refused) {
            ASSERT_GT(reply->args.Count(), 0);
            EXPECT_EQ(reply->args.item(1).arg(), QStringLiteral("False"));
        }
        if (c.commentedStock) {
            EXPECT_EQ(count(QStringLiteral("tblComments"), QStringLiteral("Stock_Number = ?"),
                            {c.commentedStock->toInt()}),
                      commentsBefore + (c.refused ? 0 : 1))
                << reply->errmsgs.Display().toStdString();
        }
    }
}
