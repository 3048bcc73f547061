#include "PickerWindowsFixture.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsStringList.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsTax.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsRefundLineList.h"
#include "payments/qevClsRefundList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairList.h"
#include "repairs/qevClsRepairParts.h"
#include "service/qevClsVoreClient.h"
#include "support/PaymentDeskRows.h"
#include "support/WindowScreenshot.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The company, misc-charge, repair and refund layouts of the results window,
// over records stored on a fresh database through the facade.

namespace {

class QueryResultsChargeLayoutsTest : public PickerWindowsTest {
protected:
    struct RepairCatcher final : RepairRemovalReceiver {
        void receiveRepair(std::shared_ptr<qevClsRepair> repair) override
        {
            repairs.append(std::move(repair));
        }
        void receiveMiscCharge(std::shared_ptr<qevClsMiscRecord> charge) override
        {
            charges.append(std::move(charge));
        }
        QList<std::shared_ptr<qevClsRepair>> repairs;
        QList<std::shared_ptr<qevClsMiscRecord>> charges;
    };
    struct RefundCatcher final : RefundReceiver {
        void receiveRefund(std::shared_ptr<qevClsRefund> refund) override
        {
            refunds.append(std::move(refund));
        }
        QList<std::shared_ptr<qevClsRefund>> refunds;
    };

    void SetUp() override
    {
        PickerWindowsTest::SetUp();
        db->connect()->execute(
            QStringLiteral("INSERT INTO tblSalesTax (ID, Sales_Tax_Rate) VALUES (?, ?)"),
            {kTaxId, 0.07});
        acme = storeCompany(QStringLiteral("Acme Body Shop"), QStringLiteral("12 Elm St"),
                            QStringLiteral("Austin"), QStringLiteral("78701"));
        zeds = storeCompany(QStringLiteral("Zed's Garage"), QStringLiteral("400 Oak Ave"),
                            QStringLiteral("Round Rock"), QStringLiteral("78664"));
        stock = addCar(QStringLiteral("2FTRX18W1XCA00009"));
        sell(stock, 1, QStringLiteral("Dana"), QStringLiteral("Rivera"));
        RecordPickerTargets::program().repairRemoval = &repairCatcher;
        RecordPickerTargets::program().refund = &refundCatcher;
    }

    // A current repairman company with its address and phones.
    qint32 storeCompany(const QString& name, const QString& street, const QString& city,
                        const QString& zip)
    {
        qevClsCompany company;
        company.companyName = name;
        company.isRepairMan = true;
        company.address()->setStreet(street);
        company.address()->setCity(city);
        company.address()->setState(QStringLiteral("tx"));
        company.address()->setZip(zip);
        company.PhoneNumber()->setNumber(QStringLiteral("(512) 555-0101"));
        company.Fax()->setNumber(QStringLiteral("(512) 555-0199"));
        qevClsErrorMsgs errors;
        EXPECT_TRUE(company.addToDB(errors, true)) << errors.Display().toStdString();
        return company.companyid;
    }

    // A bill charged to the buyer: labour 100, outside work 40 by Zed's,
    // towing 25, two parts, one service.
    void storeRepair()
    {
        qevClsRepair bill;
        bill.stocknum = qint32(stock);
        bill.repairDate = QDate(2025, 2, 12);
        bill.PickUpDate = QDate(2025, 2, 14);
        bill.laborCost = 100;
        bill.outSideCost = 40;
        bill.towingCost = 25;
        bill.description = QStringLiteral("Brakes");
        bill.remark = QStringLiteral("Squeal at stop");
        bill.ourRepairMan()->setId(buyer);
        bill.outsideRepairMan()->companyid = zeds;
        bill.outsideRepairMan()->companyName = QStringLiteral("Zed's Garage");
        bill.tsalesTax()->setTaxID(kTaxId);
        bill.tsalesTax()->setTaxRate(0.07);
        bill.parts()->Add(QStringLiteral("P-1"), QStringLiteral("Brake pad"), 20, 2,
                          QStringLiteral("1"));
        bill.parts()->Add(QStringLiteral("P-2"), QStringLiteral("Rotor"), 35.5, 1,
                          QStringLiteral("2"));
        bill.services()->Add(QStringLiteral("Bleed lines"), 0);
        qevClsErrorMsgs errors;
        ASSERT_TRUE(client->addRepair(buyer, bill, errors)) << errors.Display().toStdString();
    }

    // A refund of 60 from a payment of 100 the dealership made to Ann O'Neil.
    void storeRefund()
    {
        const auto connection = db->connect();
        PaymentDeskRows rows(*connection);
        rows.person(905, QStringLiteral("Ann"), QStringLiteral("O'Neil"));
        rows.account(910, QStringLiteral("Parts"), 10);
        rows.account(912, QStringLiteral("Bank"));
        rows.transaction(901, {{910, 100}}, 905);
        qevClsRefund refund;
        refund.Transaction->fromID(901);
        ASSERT_EQ(refund.Transaction->id, 901);
        auto cash = std::make_shared<qevClsWayPaid>();
        cash->setId(1);
        refund.list->Add(-1, 60, refund.Transaction->list().item(1)->account, cash);
        refund.separateRefund(*refund.Transaction, 0, 0, 0, 0);
        refund.tDate = QDate(2026, 3, 10);
        refund.toAccount->id = 912;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(refund.addToDB(errors)) << errors.Display().toStdString();
    }

    // The window over a list, under a layout (or an action), first row chosen.
    std::unique_ptr<qevFrmQueryResults> shown(const std::function<void(qevFrmQueryResults&)>& fill)
    {
        auto results = std::make_unique<qevFrmQueryResults>(*services);
        fill(*results);
        results->pickfirstInGrid();
        activate(*results);
        return results;
    }

    static QStringList headings(const qevFrmQueryResults& results)
    {
        const auto* grid = child<QTableWidget>(results, "grdResults");
        QStringList texts;
        for (int column = 0; column < grid->columnCount(); ++column)
            texts.append(grid->horizontalHeaderItem(column)->text());
        return texts;
    }

    static QStringList gridRow(const qevFrmQueryResults& results, int row)
    {
        const auto* grid = child<QTableWidget>(results, "grdResults");
        QStringList texts;
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* cell = grid->item(row - 1, column);
            texts.append(cell ? cell->text() : QString());
        }
        return texts;
    }

    static QString text(const qevFrmQueryResults& results, const char* name)
    {
        if (const auto* box = results.findChild<QLineEdit*>(QString::fromLatin1(name)))
            return box->text();
        return child<QLabel>(results, name)->text();
    }

    static QStringList visibleFrames(const qevFrmQueryResults& results)
    {
        QStringList names;
        for (const char* name :
             {"fmeVehicle", "fmePerson", "fmeCompany", "fmeDeposit", "fmeAccountDeposits", "fmeFee",
              "fmeReciept", "fmeTransaction", "fmeRepair", "fmeInvestment"}) {
            if (child<QWidget>(results, name)->isVisible())
                names.append(QString::fromLatin1(name));
        }
        return names;
    }

    static void clickOk(qevFrmQueryResults& results)
    {
        QTest::mouseClick(child<QPushButton>(results, "cmdOK"), Qt::LeftButton);
    }

    static void goToRow(qevFrmQueryResults& results, int row)
    {
        auto* grid = child<QTableWidget>(results, "grdResults");
        grid->setFocus();
        while (results.currentRow() < row)
            QTest::keyClick(grid, Qt::Key_Down);
    }

    static constexpr qint32 kTaxId = 7;
    qint32 acme = -1;
    qint32 zeds = -1;
    qint64 stock = -1;
    RepairCatcher repairCatcher;
    RefundCatcher refundCatcher;
};

TEST_F(QueryResultsChargeLayoutsTest, TheCompanyLayoutShowsTheCompanyNamedInTheRow)
{
    auto companies = std::make_shared<qevClsCompanyList>();
    companies->isRepairMan = true;
    companies->fillcompanyList();
    ASSERT_EQ(companies->Count(), 2);
    auto results = shown([&companies](qevFrmQueryResults& window) {
        window.setToShow(3);
        window.setCompanyList(companies);
    });
    EXPECT_EQ(visibleFrames(*results), QStringList{QStringLiteral("fmeCompany")});
    EXPECT_EQ(headings(*results).value(0), QStringLiteral("Company Name"));
    EXPECT_EQ(gridRow(*results, 2).value(0), QStringLiteral("Zed's Garage"));
    EXPECT_EQ(text(*results, "txtCompanyName"), QStringLiteral("Acme Body Shop"));
    goToRow(*results, 2);
    const std::pair<const char*, const char*> expected[] = {{"txtCompanyName", "Zed's Garage"},
                                                            {"txtStreet", "400 Oak Ave"},
                                                            {"txtCity", "Round Rock"},
                                                            {"txtState", "TX"},
                                                            {"txtZip", "78664"},
                                                            {"txtPhone", "(512) 555-0101"},
                                                            {"txtFax", "(512) 555-0199"}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(text(*results, name), QString::fromUtf8(value)) << name;
    saveWindowScreenshot(*results, QStringLiteral("qevFrmQueryResults-companies.png"));
    clickOk(*results);
    EXPECT_TRUE(shownBoxes().isEmpty()) << shownBoxes().join(u'\n').toStdString();
    EXPECT_FALSE(results->isVisible());
}

TEST_F(QueryResultsChargeLayoutsTest, AnEmptyCompanyLayoutAsksForACompany)
{
    auto results = shown([](qevFrmQueryResults& window) { window.setToShow(3); });
    clickOk(*results);
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral("Error.|Please choose a Company")});
    EXPECT_TRUE(results->isVisible());
}

TEST_F(QueryResultsChargeLayoutsTest, TheRepairLayoutShowsTheBillAndHandsItOn)
{
    storeRepair();
    qevClsErrorMsgs errors;
    std::shared_ptr<qevClsRepairList> bills = client->getRepairList(qint32(stock), errors);
    ASSERT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    ASSERT_EQ(bills->Count(), 1);
    auto results = shown([&bills](qevFrmQueryResults& window) {
        window.setRepairlist(bills);
        window.setAction(20);
    });
    EXPECT_EQ(results->ToShow(), 8);
    EXPECT_EQ(visibleFrames(*results), QStringList{QStringLiteral("fmeRepair")});
    EXPECT_EQ(headings(*results).value(0), QStringLiteral("Repair Date"));
    EXPECT_EQ(gridRow(*results, 1).value(0), QStringLiteral("2/12/2025"));
    const std::pair<const char*, const char*> texts[] = {{"txtRepairDate", "2/12/2025"},
                                                         {"txtPickupDate", "2/14/2025"},
                                                         {"txtOurRepairman", "clerk"},
                                                         {"txtOutsideRepairman", "Zed's Garage"},
                                                         {"txtRemarks", "Squeal at stop"}};
    for (const auto& [name, value] : texts)
        EXPECT_EQ(text(*results, name), QString::fromUtf8(value)) << name;
    // Parts 2 x 20 + 35.50 = 75.50, taxed at 7 %: 5.29.
    const std::pair<const char*, double> costs[] = {
        {"numPartcost", 75.5}, {"numLaborCost", 100}, {"numOutsideRepairCost", 40},
        {"numTowingCost", 25}, {"numTax", 5.29},      {"numTotal", 245.79}};
    for (const auto& [name, value] : costs)
        EXPECT_DOUBLE_EQ(std::round(child<fuvCtlNumberBox>(*results, name)->value() * 100) / 100,
                         value)
            << name;
    EXPECT_TRUE(child<QCheckBox>(*results, "chkCharged")->isChecked());
    const auto* parts = child<QListWidget>(*results, "lstParts");
    ASSERT_EQ(parts->count(), 2);
    EXPECT_EQ(parts->item(0)->text(), QStringLiteral("Brake pad"));
    EXPECT_EQ(parts->item(1)->text(), QStringLiteral("Rotor"));
    const auto* services = child<QListWidget>(*results, "lstServices");
    ASSERT_EQ(services->count(), 1);
    EXPECT_EQ(services->item(0)->text(), QStringLiteral("Bleed lines"));
    saveWindowScreenshot(*results, QStringLiteral("qevFrmQueryResults-repairs.png"));
    clickOk(*results);
    ASSERT_EQ(repairCatcher.repairs.size(), 1);
    EXPECT_EQ(repairCatcher.repairs.first()->remark, QStringLiteral("Squeal at stop"));
    EXPECT_FALSE(results->isVisible());
}

TEST_F(QueryResultsChargeLayoutsTest, TheMiscChargeLayoutListsTheChargesAndHandsOnARepairCharge)
{
    storeRepair();
    qevClsErrorMsgs errors;
    auto charges =
        std::make_shared<qevClsMiscRecords>(client->getMiscAccount(qint32(stock), errors));
    ASSERT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    ASSERT_EQ(charges->Count(), 1);
    auto results = shown([&charges](qevFrmQueryResults& window) {
        window.setMiscList(charges);
        window.setAction(13);
    });
    EXPECT_EQ(results->ToShow(), 5);
    EXPECT_TRUE(visibleFrames(*results).isEmpty())
        << visibleFrames(*results).join(u',').toStdString();
    EXPECT_EQ(headings(*results),
              (QStringList{QStringLiteral("Number"), QStringLiteral("Description"),
                           QStringLiteral("Amount Charged or Paid"), QStringLiteral("Date Posted"),
                           QStringLiteral("Due Date"), QStringLiteral("Payment date"),
                           QStringLiteral("Misc Due Sum")}));
    EXPECT_EQ(gridRow(*results, 1).value(2), QStringLiteral("-245.79"));
    saveWindowScreenshot(*results, QStringLiteral("qevFrmQueryResults-misc.png"));
    clickOk(*results);
    ASSERT_EQ(repairCatcher.charges.size(), 1);
    EXPECT_EQ(repairCatcher.charges.first()->ForID, 25);
    EXPECT_FALSE(results->isVisible());
}

TEST_F(QueryResultsChargeLayoutsTest, AMiscChargeOfNoRepairWithAPaymentIsRefusedWithBothReasons)
{
    auto charges = std::make_shared<qevClsMiscRecords>();
    charges->Add(50, 1, QStringLiteral("Late fee"), QDate(2026, 2, 1), QDate(2026, 2, 1), 3, 9, 50,
                 EmptyDates::noDate());
    charges->Add(-50, 2, QStringLiteral("Payment"), QDate(2026, 2, 2), QDate(2026, 2, 2), 3, 9, 0,
                 QDate(2026, 2, 2));
    auto results = shown([&charges](qevFrmQueryResults& window) {
        window.setMiscList(charges);
        window.setAction(13);
    });
    clickOk(*results);
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral(
                                "Error.|A payment has been applied to this misc charge.\r\n"
                                "This misc charge not associated with a repair.")});
    EXPECT_TRUE(repairCatcher.charges.isEmpty());
    EXPECT_TRUE(results->isVisible());
    EXPECT_FALSE(results->disabled);
}

TEST_F(QueryResultsChargeLayoutsTest, TheRefundLayoutListsTheRefundAndHandsItOn)
{
    storeRefund();
    qevClsErrorMsgs errors;
    std::shared_ptr<qevClsRefundList> refunds =
        client->getRefundList(-1, -1, EmptyDates::noDate(), EmptyDates::noDate(), errors);
    ASSERT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    ASSERT_EQ(refunds->Count(), 1);
    auto results = shown([&refunds](qevFrmQueryResults& window) {
        window.setRefundlist(refunds);
        window.setAction(60);
    });
    EXPECT_EQ(results->ToShow(), 13);
    EXPECT_TRUE(visibleFrames(*results).isEmpty());
    EXPECT_EQ(headings(*results),
              (QStringList{QStringLiteral("To Account"), QStringLiteral("From Accounts"),
                           QStringLiteral("Amount"), QStringLiteral("Date"),
                           QStringLiteral("Refunder")}));
    EXPECT_EQ(gridRow(*results, 1),
              (QStringList{QStringLiteral("Bank"), QStringLiteral("Parts"), QStringLiteral("60"),
                           QStringLiteral("3/10/2026"), QStringLiteral("Ann O'Neil")}));
    saveWindowScreenshot(*results, QStringLiteral("qevFrmQueryResults-refunds.png"));
    clickOk(*results);
    ASSERT_EQ(refundCatcher.refunds.size(), 1);
    EXPECT_DOUBLE_EQ(refundCatcher.refunds.first()->totalRefund(), 60);
    EXPECT_FALSE(results->isVisible());
}

} // namespace
