#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "service/LoopbackFixture.h"
#include "support/PaymentDeskRows.h"

#include <QTemporaryDir>

// The desk's payments through the networked client with the facade's
// inputs: a deposit or other money asks for a session of its own, which
// must be one the server still knows when the payment arrives.

using namespace Qt::Literals::StringLiterals;

namespace {

class LocalClientPayments : public LoopbackFixture {
protected:
    void SetUp() override
    {
        LoopbackFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = DataFolder::current();
        DataFolder::setCurrent(m_folder.path());
        bindEveryPostingRole();
        const auto connection = db.connect();
        PaymentDeskRows rows(*connection);
        rows.person(5, u"Ann"_s, u"O'Neil"_s);
        m_car = qint32(addCar(u"1FTXX0000123456"_s));
        networked->loggedInEmployee = admin;
    }
    void TearDown() override
    {
        LoopbackFixture::TearDown();
        DataFolder::setCurrent(m_previousFolder.path());
    }

    // Money taken on a car in stock, paid in cash, dated today.
    std::unique_ptr<qevClsPaymentGroup> moneyOnCar(qint32 payType, double amount)
    {
        auto group = std::make_unique<qevClsPaymentGroup>();
        group->paymentType->setId(payType);
        group->paymentDate = QDate::currentDate();
        group->placePaid = u"01"_s;
        group->paymentList->addTendered(qevClsWayPaid::cash, amount);
        group->deal->setStocknum(m_car);
        auto payer = std::make_shared<qevClsPerson>();
        payer->setId(5);
        group->cust.set(payer);
        group->casher->setId(admin);
        return group;
    }

    qint32 m_car = -1;
    QTemporaryDir m_folder;
    DataFolder m_previousFolder{QString()};
};

} // namespace

TEST_F(LocalClientPayments, ADepositOrOtherMoneyIsStoredUnderASessionTheServerKnows)
{
    for (const qint32 payType : {qevClsPaymentType::deposit, qevClsPaymentType::other}) {
        SCOPED_TRACE(payType);
        const qint64 groups = count(u"tblPaymentGroup"_s);
        auto group = moneyOnCar(payType, 250);
        qevClsVoreOperations::DeskPosition position;
        qevClsMiscRecords after;
        errors.Clear();
        qevClsVoreOperations& ops = *networked;
        EXPECT_TRUE(ops.makePayment(admin, *group, position, after, qevClsMiscRecords(), 0, errors))
            << shownErrors();
        EXPECT_EQ(errors.Count(), 0) << shownErrors();
        EXPECT_EQ(count(u"tblPaymentGroup"_s), groups + 1);
        EXPECT_GT(group->id, 0);
        // Answered: nothing is left to send again.
        EXPECT_EQ(count(u"tblPendingTransactions"_s, u"Commited = ?"_s, {false}), 0);
    }
}
