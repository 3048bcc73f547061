#include "letters/LatePaymentLetter.h"

#include "PaymentFixture.h"
#include "common/EmptyDates.h"
#include "common/qevClsArray.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "service/DealLetters.h"
#include "service/qevClsVoreClient.h"
#include "support/EmployeeRows.h"
#include "support/FakePreviewPort.h"
#include "support/ScriptedMessageBox.h"

#include <QTemporaryDir>

// A payment that charged a late fee is followed by the late-payment letter.

namespace {

class LatePaymentLetterTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        m_previousFolder = DataFolder::current();
        DataFolder::setCurrent(m_folder.path());
        client = std::make_unique<qevClsVoreClient>();
        DealLetters::setPrinter(
            [this](const DealLetters::Request& request) { printed.append(request); });
    }
    void TearDown() override
    {
        DealLetters::setPrinter({});
        client.reset();
        DataFolder::setCurrent(m_previousFolder.path());
        PaymentTest::TearDown();
    }

    // A note sold today that charges late fees.
    qint32 lateNote(const QString& vin)
    {
        const qint32 stock = soldNote(vin);
        execute(QStringLiteral("UPDATE tblNote SET Charge_Late_fees = ? WHERE Stock_Number = ?"),
                {true, stock});
        return stock;
    }

    bool pay(qint32 stock, const QDate& day, qint32 user = 1)
    {
        auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});
        group->paymentDate = day;
        group->deal->setStocknum(stock);
        group->cust.set(customer(QStringLiteral("Rivera"), QStringLiteral("123-45-6789")));
        qevClsMiscRecords before;
        const bool paid =
            client->makePayment(user, *group, position, miscAfter, before, 300, errors);
        lateFee = group->posted().lateFee;
        return paid;
    }

    QTemporaryDir m_folder;
    DataFolder m_previousFolder{QString()};
    FakePreviewPort previews;
    ScriptedMessageBox boxes;
    std::unique_ptr<qevClsVoreClient> client;
    qevClsVoreClient::DeskPosition position;
    qevClsMiscRecords miscAfter;
    qevClsErrorMsgs errors;
    QList<DealLetters::Request> printed;
    double lateFee = 0;
};

} // namespace

TEST_F(LatePaymentLetterTest, APaymentThatChargedALateFeePrintsTheLatePaymentLetter)
{
    const qint32 stock = lateNote(QStringLiteral("1FTRW08L43KA12399"));
    ASSERT_TRUE(pay(stock, QDate::currentDate().addDays(75))) << errors.Display().toStdString();
    ASSERT_GT(lateFee, 0);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].letter, QStringLiteral("latepayment.ltr"));
    EXPECT_EQ(printed[0].stockNumber, stock);
    EXPECT_EQ(printed[0].options.value(0), QString::number(lateFee, 'f', 2));
    EXPECT_FALSE(printed[0].options.value(1).isEmpty());
}

TEST_F(LatePaymentLetterTest, APaymentOnTimePrintsNoLetter)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12398"));
    ASSERT_TRUE(pay(stock, QDate::currentDate())) << errors.Display().toStdString();
    EXPECT_EQ(lateFee, 0);
    EXPECT_TRUE(printed.isEmpty());
}

// The letter is a step of the desk's posting: a clerk who may only receive
// payments has the letter noted on the account all the same.
TEST_F(LatePaymentLetterTest, TheLetterAfterAClerksPaymentIsNotedWithoutTheLettersPrivilege)
{
    const qint32 stock = lateNote(QStringLiteral("1FTRW08L43KA12397"));
    execute(QStringLiteral("UPDATE tblInitialValues SET adminpwd = ?"),
            {PasswordHash::hash(QStringLiteral("Admin#2024"))});
    const qint32 clerk = [this] {
        const auto connection = checks();
        return EmployeeRows::add(*connection, QStringLiteral("Clerk1"), QStringLiteral("pw"),
                                 {QStringLiteral("PrivMakePayment")});
    }();
    ASSERT_TRUE(pay(stock, QDate::currentDate().addDays(75), clerk))
        << errors.Display().toStdString();
    ASSERT_EQ(printed.size(), 1);
    ASSERT_TRUE(printed[0].storeComment);
    qevClsComment comment;
    comment.setcomment(QStringLiteral("latepayment.ltr printed"));
    comment.setcommentDate(QDateTime(QDate::currentDate(), QTime(0, 0)));
    qevClsErrorMsgs noted;
    EXPECT_TRUE(printed[0].storeComment(comment, noted)) << noted.Display().toStdString();
    EXPECT_EQ(count(QStringLiteral("tblComments"), QStringLiteral("Stock_Number = %1").arg(stock)),
              1);
    // The clerk's own comments stay refused.
    qevClsCommentList comments;
    qevClsErrorMsgs refused;
    EXPECT_FALSE(client->addComment(comment, stock, comments, clerk, refused));
}

// Receive Payment books the late fee when it opens the account, so the
// posting charges none of its own; the letter after the payment names the
// fee booked for it all the same.
TEST_F(LatePaymentLetterTest, AFeeBookedWhenTheAccountWasOpenedIsNamedByTheLetter)
{
    const qint32 stock = lateNote(QStringLiteral("1FTRW08L43KA12396"));
    const QDate day = QDate::currentDate().addDays(75);
    double payoff = 0, installment = 0, dueNow = 0, futureDue = 0, behindAhead = 0, intTaxCar = 0;
    double payoffWithCredit = 0;
    qevClsMiscRecords misc;
    QDate future = EmptyDates::noDate();
    qevClsArray warnings;
    QDateTime serverTime;
    qint16 perYear = 0;
    ASSERT_TRUE(client->getOwedForDeal(stock, day, payoff, installment, dueNow, misc, future,
                                       futureDue, 1, warnings, behindAhead, intTaxCar, true,
                                       serverTime, perYear, payoffWithCredit, errors))
        << errors.Display().toStdString();
    const double booked = value(QStringLiteral("SELECT -SUM(\"amount paid or charged\") FROM "
                                               "tblcustacctsmisc WHERE stocknum = ? AND "
                                               "\"for id\" = 21"),
                                {stock})
                              .toDouble();
    ASSERT_GT(booked, 0);
    ASSERT_TRUE(pay(stock, day)) << errors.Display().toStdString();
    EXPECT_EQ(lateFee, 0);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].letter, QStringLiteral("latepayment.ltr"));
    EXPECT_EQ(printed[0].options.value(0), QString::number(booked, 'f', 2));
    // The next payment was charged nothing: no letter.
    ASSERT_TRUE(pay(stock, day)) << errors.Display().toStdString();
    EXPECT_EQ(printed.size(), 1);
}
