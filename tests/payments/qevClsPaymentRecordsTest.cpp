#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsAccountPayment.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsClosedAmount.h"
#include "payments/qevClsClosedAmountList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsReciept.h"
#include "payments/qevClsWayPaid.h"
#include "support/FakeComboSink.h"
#include "support/FakeGridSink.h"

#include <QDomElement>
#include <functional>
#include <gtest/gtest.h>

namespace qevClsPaymentRecordsTestSupport {

std::shared_ptr<qevClsInvoice> storedInvoice(qint32 id)
{
    auto invoice = std::make_shared<qevClsInvoice>();
    invoice->id = id;
    return invoice;
}

// A one-line payment of the way paid on the invoice, owed into account.
qevClsPayment oneLine(qint32 way, double amount, qint32 account,
                      const std::shared_ptr<qevClsInvoice>& invoice)
{
    qevClsPayment payment;
    payment.wayPaid->setId(way);
    payment.fromAccount->id = account;
    payment.totalPayment = amount;
    payment.list->Add(-1, amount, invoice, false);
    return payment;
}

} // namespace qevClsPaymentRecordsTestSupport

using qevClsPaymentRecordsTestSupport::oneLine;
using qevClsPaymentRecordsTestSupport::storedInvoice;

TEST(qevClsPaymentRecords, WaysPaidAndPayTypesHaveTheirNamesAndCombos)
{
    EXPECT_EQ(qevClsWayPaid::nameOf(7), QString());
    EXPECT_EQ(qevClsWayPaid::nameOf(8), QStringLiteral("Unknown"));
    EXPECT_EQ(qevClsPaymentType::nameOf(14), QString());
    FakeComboSink ways;
    qevClsWayPaid way;
    way.fillCombo(ways, true);
    ASSERT_EQ(ways.count(), 5);
    EXPECT_EQ(ways.itemText(4), QStringLiteral("Money Order"));
    EXPECT_EQ(ways.itemData(4).toInt(), 3);
    way.fillCombo(ways, false);
    ASSERT_EQ(ways.count(), 6);
    EXPECT_EQ(ways.itemText(5), QStringLiteral("Special Credit"));
    EXPECT_EQ(way.id(), 6);
    FakeComboSink types;
    qevClsPaymentType type;
    type.fillCombo(types);
    ASSERT_EQ(types.count(), 9);
    EXPECT_EQ(types.itemText(3), QStringLiteral("Down"));
    EXPECT_EQ(types.itemData(3).toInt(), 1);
    EXPECT_EQ(type.id(), 4);

    qevClsWayPaid back;
    way.setId(2);
    back.FromString(way.ToString());
    EXPECT_EQ(back.id(), 2);
    back.FromString(QStringLiteral("<qevClsWayPaid/>"));
    EXPECT_EQ(back.id(), 0);
}

TEST(qevClsPaymentRecords, LinesOfOneStoredInvoiceCollapseAndNewOnesStayApart)
{
    qevClsPaymentLineList lines;
    const auto stored = storedInvoice(1234);
    ASSERT_NE(lines.Add(-1, 50, stored, false), nullptr);
    EXPECT_EQ(lines.Add(-1, 25, stored, false), nullptr);
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_NEAR(lines.item(1)->amount, 75, 0.005);
    EXPECT_EQ(lines.itemByKey(QStringLiteral("1234")), lines.item(1));
    lines.Add(-1, 50, nullptr, false);
    lines.Add(-1, 25, nullptr, false);
    EXPECT_EQ(lines.Count(), 3);

    // Read back from XML, two lines of one stored invoice become one.
    qevClsPaymentLineList twice;
    twice.Add(-1, 10, storedInvoice(7), true);
    twice.Add(-1, 2.5, storedInvoice(7), true);
    qevClsPaymentLineList back;
    back.FromString(twice.ToString());
    ASSERT_EQ(back.Count(), 1);
    EXPECT_NEAR(back.item(1)->amount, 12.5, 0.005);
}

// The lines of one payment may share one invoice object: reading a line
// fills the invoice it holds, so every line sharing it sees what was read.
TEST(qevClsPaymentRecords, ALineReadsItsInvoiceIntoTheObjectItShares)
{
    qevClsPaymentLine written;
    written.setInvoice(storedInvoice(55));
    written.amount = 4.5;
    const auto shared = storedInvoice(-1);
    qevClsPaymentLine line;
    line.setInvoice(shared);
    qevClsPaymentLine sibling;
    sibling.setInvoice(shared);
    line.FromString(written.ToString());
    EXPECT_EQ(line.invoice().get(), shared.get());
    EXPECT_EQ(shared->id, 55);
    EXPECT_EQ(sibling.invoice()->id, 55);
    EXPECT_NEAR(line.amount, 4.5, 0.005);
}

TEST(qevClsPaymentRecords, ALinesTextFormIsItsElementUnderTheListsName)
{
    qevClsPaymentLine line;
    line.setInvoice(storedInvoice(55));
    line.id = 9;
    line.amount = 12.34;
    const QString text = line.ToString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<qevClsPaymentLineList>"))) << text.toStdString();
    qevClsPaymentLine back;
    back.FromString(text);
    EXPECT_EQ(back.id, 9);
    EXPECT_NEAR(back.amount, 12.34, 0.005);
    ASSERT_NE(back.invoice(), nullptr);
    EXPECT_EQ(back.invoice()->id, 55);
}

TEST(qevClsPaymentRecords, AReceiptRowReadsItsMissingTextsAsZeroAndItsEmptyOnesAsEmpty)
{
    qevClsReciept row;
    row.FromString(QStringLiteral("<qevClsReciept><payer/></qevClsReciept>"));
    EXPECT_EQ(row.paymentFor, QStringLiteral("0"));
    EXPECT_EQ(row.wayPaid, QStringLiteral("0"));
    EXPECT_EQ(row.carInfo, QStringLiteral("0"));
    EXPECT_EQ(row.payer, QString());
}

TEST(qevClsPaymentRecords, KeyedPaymentsMergeByAccountAndWayPaid)
{
    qevClsPaymentList list;
    ASSERT_NE(list.addPayment(oneLine(1, 30, 12, storedInvoice(1)), false), nullptr);
    EXPECT_EQ(list.addPayment(oneLine(1, 20, 12, storedInvoice(2)), false), nullptr);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.item(1)->list->Count(), 2);
    EXPECT_NEAR(list.total(), 50, 0.005);
    // The tendered amount stays the first payment's until the caller sets it.
    EXPECT_NEAR(list.totalCash(), 30, 0.005);
    EXPECT_EQ(qevClsPaymentList::keyOf(*list.item(1)), QStringLiteral("12 1"));

    qevClsPaymentList unkeyed;
    unkeyed.addPayment(oneLine(1, 30, 12, storedInvoice(1)), true);
    unkeyed.addPayment(oneLine(1, 20, 12, storedInvoice(2)), true);
    EXPECT_EQ(unkeyed.Count(), 2);

    qevClsPayment twoLines = oneLine(2, 5, 12, storedInvoice(3));
    twoLines.list->Add(-1, 5, storedInvoice(4), false);
    EXPECT_EQ(list.addPayment(twoLines, false), nullptr);
    EXPECT_EQ(list.Count(), 1);
}

TEST(qevClsPaymentRecords, APaymentListStartsWithItsFiltersUnsetAndKeepsWhatItIsGiven)
{
    qevClsPaymentList list;
    EXPECT_EQ(list.groupID, -1);
    EXPECT_FALSE(list.checkCashMoneyOrderOnly);
    EXPECT_FALSE(list.creditCardOnly);
    EXPECT_EQ(list.depositId, -1);
    EXPECT_TRUE(list.location.isEmpty());
    EXPECT_TRUE(list.FirstName.isEmpty());
    EXPECT_TRUE(list.LastName.isEmpty());
    EXPECT_TRUE(list.companyName.isEmpty());
    EXPECT_EQ(list.maxDate, QDate(1900, 1, 1));
    EXPECT_EQ(list.minDate, QDate(1900, 1, 1));
    EXPECT_EQ(list.maxAmount, -1);
    EXPECT_EQ(list.minAmount, -1);
    EXPECT_FALSE(list.clientInfoOnly);
    EXPECT_EQ(list.stocknum, -1);
    EXPECT_FALSE(list.notRepair);
    EXPECT_EQ(list.id, -1);

    list.groupID = 7;
    list.LastName = QStringLiteral("Rivera");
    list.maxDate = QDate(2026, 3, 15);
    list.minAmount = 12.5;
    EXPECT_EQ(list.groupID, 7);
    EXPECT_EQ(list.LastName, QStringLiteral("Rivera"));
    EXPECT_EQ(list.maxDate, QDate(2026, 3, 15));
    EXPECT_EQ(list.minAmount, 12.5);
}

TEST(qevClsPaymentRecords, APaymentIsRemovedByItsKeyOrItsPosition)
{
    qevClsPaymentList list;
    list.addPayment(oneLine(1, 30, 12, storedInvoice(1)), false);
    list.addPayment(oneLine(2, 20, 12, storedInvoice(2)), false);
    list.addPayment(oneLine(1, 10, 14, storedInvoice(3)), false);
    ASSERT_EQ(list.Count(), 3);

    list.Remove(QStringLiteral("12 2"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.itemByKey(QStringLiteral("12 2")), nullptr);
    EXPECT_EQ(qevClsPaymentList::keyOf(*list.item(1)), QStringLiteral("12 1"));
    EXPECT_EQ(qevClsPaymentList::keyOf(*list.item(2)), QStringLiteral("14 1"));

    // The key is free again: a keyed add of it is a payment of its own.
    ASSERT_NE(list.addPayment(oneLine(2, 5, 12, storedInvoice(4)), false), nullptr);
    EXPECT_EQ(list.Count(), 3);

    // A key the list does not hold reaches the caller as an error and
    // removes nothing; nor does an unkeyed payment answer to a key.
    qevClsPaymentList unkeyed;
    unkeyed.addPayment(oneLine(1, 30, 12, storedInvoice(1)), true);
    const QList<std::function<void()>> missing{
        [&] { list.Remove(QStringLiteral("99 1")); },
        [&] { list.item(QStringLiteral("99 1")); },
        [&] { list.Remove(4); },
        [&] { list.item(0); },
        [&] { unkeyed.Remove(QStringLiteral("12 1")); },
        [&] { unkeyed.item(2); },
        [&] { list.item(1)->list->item(QStringLiteral("77")); },
        [&] { list.item(1)->list->Remove(QStringLiteral("77")); },
        [&] { list.item(1)->list->Remove(9); },
        [] { qevClsClosedAmountList().item(1); },
        [] { qevClsClosedAmountList().Remove(1); },
        [] { qevClsAccountPaymentList().item(1); },
        [] { qevClsAccountPaymentList().Remove(1); },
        [] {
            qevClsAccountPaymentList due;
            due.Add(10, QDate(2024, 3, 1), 1, -1, QString(), QString());
            due.item(0);
        },
    };
    for (qsizetype i = 0; i < missing.size(); ++i) {
        try {
            missing[i]();
            ADD_FAILURE() << "case " << i << " passed in silence";
        } catch (const RaisedError& error) {
            EXPECT_EQ(error.number(), RaisedError::SubscriptOutOfRange) << "case " << i;
        }
    }
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.item(QStringLiteral("14 1")), list.item(2));
    EXPECT_EQ(list.item(1)->list->item(QStringLiteral("1")), list.item(1)->list->item(1));
    EXPECT_EQ(unkeyed.Count(), 1);
    unkeyed.Remove(1);
    EXPECT_EQ(unkeyed.Count(), 0);
}

TEST(qevClsPaymentRecords, AddKeepsTheCallersOwnRecordObjects)
{
    auto lines = std::make_shared<qevClsPaymentLineList>();
    lines->Add(-1, 25, storedInvoice(1), false);
    auto way = std::make_shared<qevClsWayPaid>();
    way->setId(2);
    auto account = std::make_shared<qevClsAccount>();
    account->id = 12;
    qevClsPaymentList list;
    const auto added =
        list.Add(7, lines, 30, nullptr, nullptr, QStringLiteral("QB-1"), nullptr, way, account,
                 QDate(2026, 3, 15), nullptr, nullptr, nullptr, nullptr, 0, false);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->list.ptr(), lines);
    EXPECT_EQ(added->wayPaid.ptr(), way);
    EXPECT_EQ(added->fromAccount.ptr(), account);
    EXPECT_EQ(added->id, 7);
    EXPECT_EQ(added->depositId, 0);
    EXPECT_EQ(added->qbid, QStringLiteral("QB-1"));
    EXPECT_EQ(added->paymentDate, QDate(2026, 3, 15));
    EXPECT_NEAR(added->totalPayment, 30, 0.005);
    EXPECT_EQ(list.item(QStringLiteral("12 2")), added);
}

TEST(qevClsPaymentRecords, TheChangeGoesToTheSmallestCashCheckOrMoneyOrder)
{
    struct Case {
        QList<std::pair<qint32, double>> paid;
        qint16 giver;
    };
    const QList<Case> cases{{{{1, 50}, {2, 20}, {4, 10}}, 2},
                            {{{1, 20}, {2, 20}}, 1},
                            {{{4, 10}}, -1},
                            {{{1, 0}, {3, 5}}, 2},
                            {{}, -1}};
    for (const Case& c : cases) {
        qevClsPaymentList list;
        for (const auto& [way, amount] : c.paid)
            list.addPayment(oneLine(way, amount, -1, nullptr), true);
        EXPECT_EQ(list.smallestTotalIndex(), c.giver);
    }
    qevClsPaymentList empty;
    EXPECT_EQ(empty.total(), 0);
    EXPECT_EQ(empty.RecieptDays(), QString());
    EXPECT_FALSE(empty.deposited());
}

TEST(qevClsPaymentRecords, TotalsRoundToCentsAndCountWhatWasTendered)
{
    qevClsPaymentList list;
    qevClsPayment tiny = oneLine(1, 0.004, -1, nullptr);
    tiny.list->Add(-1, 0.004, nullptr, false);
    EXPECT_NEAR(tiny.total(), 0.008, 1e-12);
    list.addPayment(tiny, true);
    EXPECT_NEAR(list.total(), 0.01, 1e-9);
    list.addPayment(oneLine(5, 7, -1, nullptr), true);
    list.addPayment(oneLine(6, 3, -1, nullptr), true);
    EXPECT_NEAR(list.totalCredits(), 10, 0.005);
    EXPECT_NEAR(list.totalSpecialCredit(), 3, 0.005);
}

TEST(qevClsPaymentRecords, AGroupsSmallestTotalIsItsSmallestCashCheckOrMoneyOrder)
{
    const struct {
        QList<std::pair<qint32, double>> payments;
        double smallest;
    } cases[] = {
        {{{qevClsWayPaid::cash, 0}, {qevClsWayPaid::check, 40}, {qevClsWayPaid::moneyOrder, 25}},
         25.00},
        {{{qevClsWayPaid::cash, 10}, {qevClsWayPaid::check, 40}}, 10.00},
        {{{qevClsWayPaid::creditCard, 40}}, 0},
    };
    for (const auto& c : cases) {
        qevClsPaymentGroup group;
        for (const auto& [way, amount] : c.payments)
            group.paymentList->addPayment(oneLine(way, amount, -1, nullptr), true);
        EXPECT_NEAR(group.smallestTotal(), c.smallest, 0.005) << c.smallest;
    }
}

TEST(qevClsPaymentRecords, AGroupListTotalsWhatWasTakenByWayPaid)
{
    // One group paid 30 and 70 in cash and 50 by credit card, the other 20
    // by money order; the check-and-money-order figure counts cash as well.
    qevClsPaymentGroupList groups;
    auto first = std::make_shared<qevClsPaymentGroup>();
    first->paymentList->addPayment(oneLine(qevClsWayPaid::cash, 30, -1, nullptr), true);
    first->paymentList->addPayment(oneLine(qevClsWayPaid::cash, 70, -1, nullptr), true);
    first->paymentList->addPayment(oneLine(qevClsWayPaid::creditCard, 50, -1, nullptr), true);
    groups.addGroup(first);
    auto second = std::make_shared<qevClsPaymentGroup>();
    second->paymentList->addPayment(oneLine(qevClsWayPaid::moneyOrder, 20, -1, nullptr), true);
    groups.addGroup(second);
    EXPECT_NEAR(groups.totalCash(), 100.00, 0.005);
    EXPECT_NEAR(groups.totalCreditCard(), 50.00, 0.005);
    EXPECT_NEAR(groups.totalCheckAndMoneyorder(), 120.00, 0.005);
    EXPECT_NEAR(groups.total(), 170.00, 0.005);
}

TEST(qevClsPaymentRecords, AGroupListDropsTheReceiptsFromANumberOn)
{
    qevClsPaymentGroupList groups;
    for (const qint32 receipt : {10, 12, 15}) {
        auto group = std::make_shared<qevClsPaymentGroup>();
        group->id = receipt;
        groups.addGroup(group);
    }
    groups.removeAfterReciptNumber(12);
    ASSERT_EQ(groups.Count(), 1);
    EXPECT_EQ(groups.item(1)->id, 10);
}

TEST(qevClsPaymentRecords, AGroupKeepsItsFieldsThroughItsTextForm)
{
    qevClsPaymentGroup group;
    EXPECT_EQ(group.wayPaid(), QString());
    group.paymentType->setId(qevClsPaymentType::deposit);
    group.paymentDate = QDate(2025, 3, 1);
    group.postDate = QDate(2025, 3, 2);
    group.transactionID = 77;
    group.remark = QStringLiteral("Trade in paid off from new deal");
    group.placePaid = QStringLiteral("01");
    group.payerDisplay = QStringLiteral("shown");
    group.clientInfoOnly = true;
    group.deal->car().setStocknum(12);
    group.paymentList->addPayment(oneLine(1, 30, 12, storedInvoice(1)), true);
    group.paymentList->addPayment(oneLine(2, 70.25, 12, storedInvoice(1)), true);
    EXPECT_EQ(group.wayPaid(), QStringLiteral("Cash, Check"));

    qevClsPaymentGroup back;
    back.FromString(group.ToString());
    EXPECT_EQ(back.id, -1);
    EXPECT_EQ(back.paymentDate, QDate(2025, 3, 1));
    EXPECT_EQ(back.postDate, QDate(2025, 3, 2));
    EXPECT_EQ(back.paymentType->id(), qevClsPaymentType::deposit);
    EXPECT_EQ(back.transactionID, 77);
    EXPECT_EQ(back.remark, group.remark);
    EXPECT_EQ(back.placePaid, QStringLiteral("01"));
    EXPECT_EQ(back.deal->stocknum(), 12);
    EXPECT_NEAR(back.total(), 100.25, 0.005);
    EXPECT_EQ(back.payerDisplay, QString());
    EXPECT_FALSE(back.clientInfoOnly);

    // A missing value reads as 0; a missing record fails and changes nothing.
    QDomElement noRemark = group.ExportElement(QStringLiteral("qevClsPaymentGroup"));
    noRemark.removeChild(noRemark.firstChildElement(QStringLiteral("remark")));
    back.ImportElement(noRemark);
    EXPECT_EQ(back.remark, QStringLiteral("0"));
    QDomElement noPayments = group.ExportElement(QStringLiteral("qevClsPaymentGroup"));
    noPayments.removeChild(noPayments.firstChildElement(QStringLiteral("qevClsPaymentList")));
    qevClsPaymentGroup untouched;
    EXPECT_THROW(untouched.ImportElement(noPayments), RaisedError);
    EXPECT_EQ(untouched.paymentList->Count(), 0);
}

// A group read from its text form fills the records it already holds, so a
// caller sharing one of them (a deal's buyer as the payer, a window's way-paid
// list) sees what was read; the payment list's contents are replaced.
TEST(qevClsPaymentRecords, AGroupReadsItsTextFormIntoTheRecordsItHolds)
{
    qevClsPaymentGroup written;
    written.casher->setId(5);
    written.cust->setId(7);
    written.cust->setFirstName(QStringLiteral("Ann"));
    written.toAccount->id = 114;
    written.discountAccount->id = 120;
    written.paymentList->addPayment(oneLine(1, 30, 12, storedInvoice(1)), true);

    qevClsPaymentGroup group;
    group.paymentList->addPayment(oneLine(2, 5, 12, storedInvoice(2)), true);
    group.paymentList->addPayment(oneLine(3, 6, 12, storedInvoice(3)), true);
    const auto casher = group.casher.ptr();
    const auto cust = group.cust.ptr();
    const auto to = group.toAccount.ptr();
    const auto discount = group.discountAccount.ptr();
    const auto payments = group.paymentList.ptr();
    group.FromString(written.ToString());

    EXPECT_EQ(group.casher.ptr().get(), casher.get());
    EXPECT_EQ(casher->id(), 5);
    EXPECT_EQ(group.cust.ptr().get(), cust.get());
    EXPECT_EQ(cust->id(), 7);
    EXPECT_EQ(cust->FirstName(), QStringLiteral("Ann"));
    EXPECT_EQ(group.toAccount.ptr().get(), to.get());
    EXPECT_EQ(to->id, 114);
    EXPECT_EQ(group.discountAccount.ptr().get(), discount.get());
    EXPECT_EQ(discount->id, 120);
    EXPECT_EQ(group.paymentList.ptr().get(), payments.get());
    ASSERT_EQ(payments->Count(), 1);
    EXPECT_NEAR(payments->item(1)->total(), 30, 0.005);
}

TEST(qevClsPaymentRecords, ANewPaymentWritesItsDefaults)
{
    qevClsPayment payment;
    const QDomElement element = payment.ExportElement(QStringLiteral("qevClsPayment"));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("id")).text(), QStringLiteral("-1"));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("depositID")).text(), QStringLiteral("-1"));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("payType")).text(), QStringLiteral("-1"));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("totalPayment")).text(),
              QStringLiteral("0"));
    qevClsPayment filled = oneLine(2, 12.5, 12, storedInvoice(5));
    filled.qbid = QStringLiteral("QB-1");
    filled.depositId = 0;
    qevClsPayment back;
    back.FromString(filled.ToString());
    EXPECT_EQ(back.wayPaid->id(), 2);
    EXPECT_NEAR(back.total(), 12.5, 0.005);
    EXPECT_NEAR(back.totalPayment, 12.5, 0.005);
    EXPECT_EQ(back.qbid, QStringLiteral("QB-1"));
    EXPECT_EQ(back.depositId, 0);
    EXPECT_EQ(back.fromAccount->id, -1);
}

TEST(qevClsPaymentRecords, ItemsDueSortForPayment)
{
    const QDate feb1(2025, 2, 1);
    const QDate mar1(2025, 3, 1);
    const auto order = [](const qevClsAccountPaymentList& list) {
        QStringList names;
        for (const auto& item : list.NewEnum())
            names.append(item->invoiceID);
        return names;
    };
    qevClsAccountPaymentList due;
    due.Add(300, feb1, 1, -1, QStringLiteral("Feb"), QString());
    due.Add(300, mar1, 1, -1, QStringLiteral("Mar"), QString());
    due.Add(40, QDate(2025, 2, 20), 2, 3, QStringLiteral("Misc"), QStringLiteral("5"));
    qevClsAccountPaymentList asOfLate;
    asOfLate.ImportElements(due.ExportElements(QStringLiteral("l"), QStringLiteral("i")));
    asOfLate.Sort(QDate(2025, 2, 25));
    EXPECT_EQ(order(asOfLate),
              (QStringList{QStringLiteral("Misc"), QStringLiteral("Feb"), QStringLiteral("Mar")}));
    due.Sort(QDate(2025, 2, 15));
    EXPECT_EQ(order(due),
              (QStringList{QStringLiteral("Feb"), QStringLiteral("Misc"), QStringLiteral("Mar")}));

    // Late fees first, the most recently added first.
    qevClsAccountPaymentList fees;
    fees.Add(300, feb1, 1, -1, QStringLiteral("Feb"), QString());
    fees.Add(15, mar1, 2, 1, QStringLiteral("A"), QStringLiteral("21"));
    fees.Add(15, mar1, 2, 2, QStringLiteral("B"), QStringLiteral("21"));
    fees.Sort(feb1);
    EXPECT_EQ(order(fees),
              (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("Feb")}));
    // A misc charge and an installment of one date: the charge first.
    qevClsAccountPaymentList tie;
    tie.Add(300, mar1, 1, -1, QStringLiteral("Note"), QString());
    tie.Add(40, mar1, 2, 3, QStringLiteral("Misc"), QStringLiteral("5"));
    tie.Sort(feb1);
    EXPECT_EQ(order(tie), (QStringList{QStringLiteral("Misc"), QStringLiteral("Note")}));

    qevClsAccountPayment noDescription;
    noDescription.FromString(QStringLiteral("<qevClsAccountPayment><Amount>5</Amount>"
                                            "</qevClsAccountPayment>"));
    EXPECT_EQ(noDescription.description, QStringLiteral("0"));
}

TEST(qevClsPaymentRecords, ClosedAmountsTotalToTheCentAndByReceivable)
{
    qevClsClosedAmountList closed;
    EXPECT_EQ(closed.total(), 0);
    auto onTwelve = std::make_shared<qevClsInvoice>();
    onTwelve->accountTo()->id = 12;
    closed.Add(100.004, onTwelve);
    closed.Add(0.002, onTwelve);
    qevClsAccount twelve;
    twelve.id = 12;
    qevClsAccount other;
    other.id = 13;
    EXPECT_NEAR(closed.total(), 100.01, 1e-9);
    EXPECT_NEAR(closed.totalAR(twelve), 100.006, 1e-9);
    EXPECT_EQ(closed.totalAR(other), 0);
    closed.AddItem(*closed.item(1));
    EXPECT_EQ(closed.item(3)->invoice, closed.item(1)->invoice);
    qevClsClosedAmountList copy;
    copy.copy(closed);
    EXPECT_EQ(copy.Count(), 0);
}

TEST(qevClsPaymentRecords, TheReceiptViewsListOnePaymentARow)
{
    qevClsPaymentList list;
    FakeGridSink empty;
    list.addToGrid(empty);
    EXPECT_EQ(empty.rowCount(), 1);
    EXPECT_EQ(empty.columnCount(), 4);
    EXPECT_EQ(empty.text(0, 0), QStringLiteral("Car description"));

    qevClsPayment cash = oneLine(qevClsWayPaid::cash, 1234.5, -1, nullptr);
    cash.paymentDate = QDate(2025, 3, 5);
    list.addPayment(cash, true);
    qevClsPayment card = oneLine(qevClsWayPaid::creditCard, 20, -1, nullptr);
    card.paymentDate = QDate(2025, 3, 20);
    list.addPayment(card, true);
    FakeComboSink box;
    list.addToList(box);
    EXPECT_EQ(box.itemText(0), QStringLiteral("$1234.50 Cash"));
    FakeGridSink deposits;
    EXPECT_EQ(list.addToGridForaccountDeposit(deposits), 5);
    EXPECT_EQ(deposits.text(1, 6), QStringLiteral("1234.5"));
    EXPECT_EQ(deposits.text(2, 8), QStringLiteral("20"));
    EXPECT_EQ(list.RecieptDays(), QStringLiteral("5,20"));
    LanguageSwitch::setSpanish(true);
    FakeGridSink spanish;
    list.addToGrid(spanish);
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(spanish.text(0, 2), QStringLiteral("Cantidad"));
    EXPECT_EQ(spanish.rowCount(), 3);
}

TEST(qevClsPaymentRecords, AGroupListAddsANewGroupSharingTheGivenOnesRecords)
{
    auto given = std::make_shared<qevClsPaymentGroup>();
    given->id = 9;
    given->remark = QStringLiteral("Trade in paid off from new deal");
    given->placePaid = QStringLiteral("2");
    given->transactionID = 4;
    given->clientInfoOnly = true;
    given->payerDisplay = QStringLiteral("Dana Rivera");
    qevClsPaymentGroupList groups;
    groups.addGroup(given);
    ASSERT_EQ(groups.Count(), 1);
    const auto added = groups.shared(1);
    EXPECT_NE(added, given);
    EXPECT_EQ(added->id, 9);
    EXPECT_EQ(added->remark, given->remark);
    EXPECT_EQ(added->placePaid, QStringLiteral("2"));
    EXPECT_EQ(added->transactionID, 4);
    EXPECT_EQ(added->paymentList.ptr(), given->paymentList.ptr());
    EXPECT_EQ(added->cust.ptr(), given->cust.ptr());
    EXPECT_EQ(added->discountAccount.ptr(), given->discountAccount.ptr());
    EXPECT_FALSE(added->clientInfoOnly);
    EXPECT_TRUE(added->payerDisplay.isEmpty());
}
