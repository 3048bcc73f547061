#include "QuickBooksFixture.h"
#include "accounting/qevClsAccount.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsRefundLine.h"
#include "payments/qevClsRefundLineList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

class QuickBooksRefundsTest : public QuickBooksFixture {
protected:
    std::shared_ptr<qevClsAccount> account(const QString& name, bool synchronized = true)
    {
        auto made = std::make_shared<qevClsAccount>();
        made->acctName = name;
        made->id = programAccount(name, 2);
        if (synchronized)
            made->qbid = ledger->insert(Kind::AccountQuery,
                                        {{QbField::name, name}, {QbField::balance, u"1250.75"_s}});
        return made;
    }

    void SetUp() override
    {
        db.connect()->execute(u"INSERT INTO tblRefund (id) VALUES (?)"_s, {61});
        refund.id = 61;
        refund.tDate = QDate(2026, 5, 1);
        refund.toAccount = account(u"Checking"_s);
        auto payer = std::make_shared<qevClsPerson>();
        payer->setId(5);
        payer->setQbid(ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Payer"_s}}));
        refund.cust = payer;
        auto company = std::make_shared<qevClsCompany>();
        company->companyid = 9;
        company->qbid = ledger->insert(Kind::VendorQuery, {{QbField::name, u"Acme"_s}});
        refund.Company = company;
        auto cash = std::make_shared<qevClsWayPaid>();
        cash->setId(1);
        refund.list->Add(-1, 10.005, account(u"Sales"_s), cash);
    }

    QString stored()
    {
        return db.connect()->scalar(u"SELECT qbid FROM tblRefund WHERE id = ?"_s, {61}).toString();
    }

    qevClsRefund refund;
};

TEST_F(QuickBooksRefundsTest, RefundPostedAsADepositEachTimeItIsAdded)
{
    qevClsQuickBooks& quickBooks = loaded();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addRefund(refund, errors)) << errors.Display().toStdString();
    const QbRequest& sent = ledger->sentSets().last().requests().at(0);
    EXPECT_EQ(sent.kind, Kind::DepositAdd);
    EXPECT_EQ(sent.fields.value(QbField::txnDate), u"2026-05-01"_s);
    ASSERT_EQ(sent.lines.size(), 1);
    EXPECT_EQ(sent.lines.at(0).value(QbField::amount), u"10.01"_s);
    EXPECT_EQ(sent.lines.at(0).value(QbField::paymentMethod), u"Cash"_s);
    EXPECT_EQ(sent.lines.at(0).value(QbField::entityListId), refund.cust->qbid())
        << "the customer, though a company is named too";
    const QString first = refund.qbid;
    EXPECT_EQ(stored(), first);

    // Added again: a second deposit, whose id the refund now keeps.
    const qsizetype before = ledger->sentSets().size();
    ASSERT_TRUE(quickBooks.addRefund(refund, errors));
    EXPECT_EQ(ledger->sentSets().size(), before + 1);
    EXPECT_NE(refund.qbid, first);
    EXPECT_EQ(stored(), refund.qbid);
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 2);
    EXPECT_TRUE(ledger->find(Kind::TxnQuery, first).has_value());

    const QString second = refund.qbid;
    ASSERT_TRUE(quickBooks.removeRefund(refund, errors));
    EXPECT_EQ(ledger->sentSets().last().count(), 1);
    EXPECT_EQ(ledger->sentSets().last().requests().at(0).fields.value(QbField::txnType), u"10"_s);
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, second).has_value());
    EXPECT_EQ(refund.qbid, second) << "the refund keeps its id";
    EXPECT_EQ(stored(), second);

    qevClsErrorMsgs held;
    held.Add(u"left by the caller"_s);
    refund.qbid = first;
    EXPECT_FALSE(quickBooks.removeRefund(refund, held)) << "a message already listed counts";
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, first).has_value());

    // Accepted without the posted deposit: an error to the caller, and the
    // stored id is left as it was.
    ledger->scriptStatus(Kind::DepositAdd, 0, QString());
    qevClsErrorMsgs unanswered;
    EXPECT_THROW(quickBooks.addRefund(refund, unanswered), RaisedError);
    EXPECT_EQ(stored(), second);
}

TEST_F(QuickBooksRefundsTest, EveryUnsynchronizedAccountReported)
{
    qevClsQuickBooks& quickBooks = loaded();
    refund.toAccount = account(u"Loose To"_s, false);
    refund.list->item(1)->fromAccount = account(u"Loose From"_s, false);
    qevClsErrorMsgs errors;
    errors.Add(u"the caller's"_s);
    const qsizetype before = ledger->sentSets().size();
    EXPECT_FALSE(quickBooks.addRefund(refund, errors));
    ASSERT_EQ(errors.Count(), 2) << "the caller's message is gone";
    EXPECT_EQ(errors.item(1)->ErrorMsg(),
              u"Account: Loose To is not synchronized with quickbooks"_s);
    EXPECT_EQ(errors.item(2)->ErrorMsg(),
              u"Account: Loose From is not synchronized with quickbooks"_s);
    EXPECT_EQ(ledger->sentSets().size(), before);
}

TEST_F(QuickBooksRefundsTest, InvoiceQShowsEveryInvoiceIdInTheOrderHeld)
{
    qevClsQuickBooks& quickBooks = loaded();
    quickBooks.invoiceQ();
    EXPECT_EQ(texts(), QStringList()) << "no invoice, no box";
    QStringList ids;
    for (const QString& number : {u"I-1"_s, u"I-2"_s, u"I-3"_s})
        ids.append(ledger->insert(Kind::TxnQuery,
                                  {{QbField::txnType, u"13"_s}, {QbField::refNumber, number}}));
    ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"15"_s}});
    quickBooks.invoiceQ();
    for (const auto& shown : boxes.shown()) {
        EXPECT_EQ(shown.icon, MessageBox::Icon::None) << "an OK button only";
        EXPECT_EQ(shown.buttons, MessageBox::Buttons::Ok);
    }
    EXPECT_EQ(texts(), ids);
    const QbRequestSet& sent = ledger->sentSets().last();
    EXPECT_EQ(sent.onError(), 1);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.requests().at(0).kind, Kind::InvoiceQuery);
    EXPECT_TRUE(sent.requests().at(0).txnIds.isEmpty());
}

TEST_F(QuickBooksRefundsTest, BalanceOfAnAccountOrNothing)
{
    qevClsQuickBooks& quickBooks = loaded();
    const auto balance = quickBooks.getAccountBalance(refund.toAccount->qbid);
    ASSERT_TRUE(balance.has_value());
    EXPECT_DOUBLE_EQ(*balance, 1250.75);
    EXPECT_FALSE(quickBooks.getAccountBalance(u"unknown"_s).has_value());
}

} // namespace
