#include "letters/LatePaymentLetter.h"

#include "PaymentFixture.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "service/DealLetters.h"
#include "service/qevClsVoreClient.h"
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

    bool pay(qint32 stock, const QDate& day)
    {
        auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});
        group->paymentDate = day;
        group->deal->setStocknum(stock);
        group->cust.set(customer(QStringLiteral("Rivera"), QStringLiteral("123-45-6789")));
        qevClsMiscRecords before;
        const bool paid = client->makePayment(1, *group, position, miscAfter, before, 300, errors);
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
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12399"));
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
