#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "payments/PaymentFixture.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "reports/ui/QXVfrmBigReportSN.h"
#include "reports/ui/frmMonthlyReport.h"
#include "reports/ui/qevFrmReports.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QDateEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// A note sold and paid on last month through the program's own saves, then
// both note-portfolio reports of that month calculated from the main window.

namespace {

class NotePortfolioSale : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
        PaymentTest::TearDown();
    }
    static QString cell(QTableWidget* grid, int row, int column)
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    // A note sold early last month, the month the windows propose, with
    // its down payment; its stock number.
    qint32 soldLastMonth(const QString& vin)
    {
        const qint32 stock = stockCar(vin);
        auto deal = saleOf(stock, 3);
        deal->setSellDate(lastMonth().addDays(2));
        deal->acctTable().setFirstPaymentDate(lastMonth().addMonths(1).addDays(2));
        deal->dealPayment().paymentType->setId(qevClsPaymentType::down);
        deal->dealPayment().paymentList->addTendered(qevClsWayPaid::cash, 5000);
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
        return stock;
    }
    static QDate lastMonth() { return MonthReportWindow::previousMonth(QDate::currentDate()); }

    ScriptedMessageBox boxes;
    QLocale m_locale;
};

} // namespace

TEST_F(NotePortfolioSale, BothReportsShowThePaymentOfTheMonth)
{
    const qint32 stock = soldLastMonth(u"1FTRW08L43KA49049"_s);
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});
    group->paymentDate = lastMonth().addDays(16);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();

    qevClsVoreClient client;
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());
    QStringList location, allLocations, account;
    WindowTesting::whenModal("qevFrmReports", [&](QWidget* widget) {
        auto* menu = static_cast<qevFrmReports*>(widget);
        WindowTesting::whenModal("frmMonthlyReport", [&](QWidget* shown) {
            auto* window = static_cast<frmMonthlyReport*>(shown);
            QTest::mouseClick(window->cmbCalculate(), Qt::LeftButton);
            for (int column = 0; column < 8; ++column) {
                location.append(cell(window->MSFlexGrid1(), 5, column));
                allLocations.append(cell(window->MSFlexGrid1(), 11, column));
            }
            saveWindowScreenshot(*window, u"frmMonthlyReport-sale.png"_s);
            window->close();
        });
        QTest::mouseClick(menu->button(u"cmdLocationReport"_s), Qt::LeftButton);
        WindowTesting::whenModal("QXVfrmBigReportSN", [&](QWidget* shown) {
            auto* window = static_cast<QXVfrmBigReportSN*>(shown);
            QTest::mouseClick(window->cmbCalculate(), Qt::LeftButton);
            for (int column = 0; column < 8; ++column)
                account.append(cell(window->MSFlexGrid1(), 5, column));
            saveWindowScreenshot(*window, u"QXVfrmBigReportSN-sale.png"_s);
            window->close();
        });
        QTest::mouseClick(menu->button(u"cmdDetailedSummaryByStock"_s), Qt::LeftButton);
        menu->close();
    });
    qevFrmReports::opener()(form, errors);

    ASSERT_EQ(location.size(), 8);
    EXPECT_EQ(location.at(0), u"01 -- Payments Received this Month"_s);
    EXPECT_EQ(location.at(7), u"$300.00"_s);
    EXPECT_EQ(allLocations.at(0), u"All Locations -- Payments Received this Month"_s);
    EXPECT_EQ(allLocations.mid(1), location.mid(1));
    ASSERT_EQ(account.size(), 8);
    EXPECT_TRUE(account.at(0).endsWith(u" -- Payments Received this Month"_s));
    EXPECT_TRUE(account.at(0).startsWith(u"Rivera, "_s)) << account.at(0).toStdString();
    EXPECT_EQ(account.mid(1), location.mid(1));
    EXPECT_TRUE(boxes.shown().isEmpty());
}
