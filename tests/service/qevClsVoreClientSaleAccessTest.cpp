#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "service/SalePaymentTaker.h"
#include "service/VoreClientFixture.h"
#include "support/StoredSale.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <random>

// Who may store a sale follows its deal type, as the main window's buttons
// give the sales: a note sale comes from Note Deal, a cash sale (retail or
// wholesale) from Cash Deal or Drive Out. A refused sale asks for no payment
// and stores nothing.

namespace {

// Stands in for the Receive Payment window: hands back a cash payment of
// the asked amount and counts the requests.
class PayingSalePaymentTaker : public SalePaymentTaker {
public:
    bool takePayment(const Request& request, qevClsPaymentGroup& group) override
    {
        ++requests;
        group.paymentType->setId(request.option == QStringLiteral("Retail")
                                     ? qevClsPaymentType::retail
                                     : qevClsPaymentType::wholesale);
        group.paymentDate = request.paymentDate;
        group.casher->setId(request.user);
        group.paymentList->addTendered(qevClsWayPaid::cash, request.amount);
        return true;
    }
    int requests = 0;
};

class VoreClientSaleAccessTest : public VoreClientFixture {
protected:
    void SetUp() override
    {
        VoreClientFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = DataFolder::current();
        DataFolder::setCurrent(m_folder.path());
        bindEveryPostingRole();
        protectWithAdminPassword();
    }
    void TearDown() override
    {
        DataFolder::setCurrent(m_previousFolder.path());
        VoreClientFixture::TearDown();
    }

    // A sale of a new car of the deal type (1 retail, 2 wholesale, 3 note),
    // paid in full at the sale.
    std::unique_ptr<qevClsDeal> saleOf(qint32 number, qint32 dealType)
    {
        const QString vin = QStringLiteral("3VWFE21C04M%1").arg(number, 6, 10, QLatin1Char('0'));
        const qint32 stock = qint32(addCar(vin));
        auto sale = std::make_unique<qevClsDeal>();
        sale->fromStock(stock, errors, false);
        sale->setDealTypeID(dealType);
        sale->setDealType(dealType == 3   ? QStringLiteral("Note")
                          : dealType == 1 ? QStringLiteral("Retail")
                                          : QStringLiteral("Wholesale"));
        sale->buyer().setBuyer1(StoredSale::retailBuyer());
        sale->setSalespersonID(1);
        sale->setSellDate(QDate::currentDate());
        sale->setPrice(1000);
        if (dealType == 3) {
            qevClsAccountTable& note = sale->acctTable();
            note.setAmountFinanced(1000);
            note.setPayment(95);
            note.setPaymentPT(95);
            note.setApr(0.2);
            note.setAprPT(0.2);
            note.setNumberOfPayments(12);
            note.setPaymentsPerYear(12);
            note.setFirstPaymentDate(QDate::currentDate().addMonths(1));
        }
        return sale;
    }

    // Rows a sale writes, in one statement.
    qint64 saleRows() const
    {
        return value(QStringLiteral("SELECT (SELECT COUNT(*) FROM tblDeal WHERE Sale_Type <> 0) + "
                                    "(SELECT COUNT(*) FROM tblPaymentGroup) + "
                                    "(SELECT COUNT(*) FROM tblJournalEntry) + "
                                    "(SELECT COUNT(*) FROM tblStatusChange) + "
                                    "(SELECT COUNT(*) FROM tblBuyerDeals)"))
            .toLongLong();
    }
    qint64 soldDeals() const
    {
        return count(QStringLiteral("tblDeal"), QStringLiteral("Sale_Type <> 0"));
    }

    // Stores the sale as the employee; checks that it is stored exactly
    // when the employee may, and that a refusal leaves every row alone.
    void sell(qint32 number, qint32 dealType, const QString& seller, const QStringList& privileges,
              const std::string& trace)
    {
        SCOPED_TRACE(trace);
        const qint32 clerk = addClerk(seller, privileges);
        auto sale = saleOf(number, dealType);
        const bool note = dealType == 3;
        const bool allowed = note ? privileges.contains(QStringLiteral("privNoteDeal"))
                                  : privileges.contains(QStringLiteral("PrivCashDeal")) ||
                                        privileges.contains(QStringLiteral("PrivDriveOut"));
        const qint64 sold = soldDeals();
        const qint64 rows = saleRows();
        takeChanges();
        errors.Clear();
        PayingSalePaymentTaker taker;
        bool stopped = false;
        const bool stored = client.addDeal(*sale, clerk, errors, taker, nullptr, stopped);
        if (allowed) {
            EXPECT_TRUE(stored) << shownErrors();
            EXPECT_EQ(soldDeals(), sold + 1);
            EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Deal, sale->stocknum()}}));
            return;
        }
        EXPECT_FALSE(stored);
        EXPECT_EQ(errors.Display(), seller + QStringLiteral(" does not have the privilege to do "
                                                            "this."));
        EXPECT_EQ(taker.requests, 0);
        EXPECT_FALSE(stopped);
        EXPECT_EQ(saleRows(), rows);
        EXPECT_TRUE(takeChanges().isEmpty());
    }

    QTemporaryDir m_folder;
    DataFolder m_previousFolder{QString()};
};

} // namespace

TEST_F(VoreClientSaleAccessTest, EachDealTypeTakesTheButtonsThatLeadToIt)
{
    const struct {
        qint32 dealType;
        const char* privilege;
    } cases[] = {{3, "privNoteDeal"},    {3, "PrivCashDeal"},  {3, "PrivDriveOut"},
                 {1, "privNoteDeal"},    {1, "PrivCashDeal"},  {1, "PrivDriveOut"},
                 {2, "privNoteDeal"},    {2, "PrivCashDeal"},  {2, "PrivDriveOut"},
                 {1, "PrivMakePayment"}, {3, "PrivAccounting"}};
    qint32 number = 0;
    for (const auto& c : cases) {
        ++number;
        sell(number, c.dealType, QStringLiteral("seller%1").arg(number),
             {QString::fromLatin1(c.privilege)},
             "type " + std::to_string(c.dealType) + " by " + c.privilege);
    }
}

// A cash-deal clerk cannot store a note sale through the facade.
TEST_F(VoreClientSaleAccessTest, ACashClerkCannotStoreANoteSale)
{
    sell(1, 3, QStringLiteral("cashier"),
         {QStringLiteral("PrivCashDeal"), QStringLiteral("PrivDriveOut"),
          QStringLiteral("PrivMakePayment")},
         "note by cash clerk");
}

// Random privilege sets and deal types with fixed seeds: stored exactly when
// allowed, nothing stored when refused. A failing case is printed with its
// seed, deal type and privileges.
TEST_F(VoreClientSaleAccessTest, RandomSellersAndDealTypes)
{
    const QStringList sales{QStringLiteral("privNoteDeal"), QStringLiteral("PrivCashDeal"),
                            QStringLiteral("PrivDriveOut")};
    const QStringList others{QStringLiteral("PrivMakePayment"), QStringLiteral("PrivAccounting"),
                             QStringLiteral("PrivEditVehicle"), QStringLiteral("PrivRemoveDeal"),
                             QStringLiteral("PrivAdministration")};
    // PostgreSQL runs a few dozen of the cases; SQLite all of them.
    const int perSeed = TestDatabase::engineUnderTest() == SqlEngine::Postgres ? 10 : 70;
    qint32 number = 0;
    for (const std::uint32_t seed : {20261217u, 70u, 4711u}) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> dealType(1, 3);
        std::bernoulli_distribution half(0.5);
        std::bernoulli_distribution quarter(0.25);
        for (int i = 0; i < perSeed; ++i) {
            QStringList privileges;
            for (const QString& privilege : sales)
                if (half(random))
                    privileges.append(privilege);
            for (const QString& privilege : others)
                if (quarter(random))
                    privileges.append(privilege);
            const qint32 type = dealType(random);
            ++number;
            sell(number, type, QStringLiteral("s%1").arg(number), privileges,
                 "seed " + std::to_string(seed) + " case " + std::to_string(i) + ": type " +
                     std::to_string(type) + " by [" +
                     privileges.join(QStringLiteral(", ")).toStdString() + "]");
            if (HasFailure())
                return;
        }
    }
}
