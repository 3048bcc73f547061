#include "reports/ui/qevFrmReports.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvModControls.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/TestDatabase.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// The reports menu offscreen on a fresh database.

namespace {

class ReportsMenuTest : public ::testing::Test {
protected:
    void TearDown() override { LanguageSwitch::setSpanish(false); }
    std::unique_ptr<qevFrmMainForm> mainForm(bool admin)
    {
        LoginOutcome login;
        login.isAdmin = admin;
        login.numUserID = 1;
        return std::make_unique<qevFrmMainForm>(client, login, MainFormFeatures());
    }

    TestDatabase db;
    qevClsVoreClient client;
};

} // namespace

TEST_F(ReportsMenuTest, RepairSummaryOpensFromTheMenuAgainAndAgain)
{
    const auto form = mainForm(true);
    int summaries = 0;
    QStringList enabled;
    QString summaryTitle;
    WindowTesting::whenModal("qevFrmReports", [&](QWidget* widget) {
        auto* menu = static_cast<qevFrmReports*>(widget);
        EXPECT_EQ(menu->windowTitle(), QStringLiteral("Reports"));
        for (const QString& name : qevFrmReports::buttonNames()) {
            if (menu->button(name)->isEnabled())
                enabled.append(name);
            else
                EXPECT_EQ(menu->button(name)->toolTip(), qevFrmMainForm::notAvailableYet());
        }
        saveWindowScreenshot(*menu, QStringLiteral("qevFrmReports.png"));
        const auto whenSummaryOpens = [&] {
            WindowTesting::whenModal("QXVfrmRepairSummary", [&](QWidget* summary) {
                ++summaries;
                summaryTitle = summary->windowTitle();
                summary->close();
            });
        };
        QPushButton* repairSummary = menu->button(QStringLiteral("cmdRepairSummary"));
        whenSummaryOpens();
        QTest::mouseClick(repairSummary, Qt::LeftButton);
        // Back on the menu, the keyboard opens it again.
        whenSummaryOpens();
        repairSummary->setFocus();
        QTest::keyClick(repairSummary, Qt::Key_Space);
        menu->close();
    });
    qevClsErrorMsgs errors;
    qevFrmReports::opener()(*form, errors);

    EXPECT_EQ(
        enabled,
        (QStringList{
            QStringLiteral("cmdLocationReport"), QStringLiteral("cmdInventoryTaxReport"),
            QStringLiteral("cmdVehiclesSoldReport"), QStringLiteral("cmdCashSalesReport"),
            QStringLiteral("cmdSalesCommisionReport"), QStringLiteral("cmdMonthlyRecieptSummary"),
            QStringLiteral("cmdSellerFinancedTaxReport"),
            QStringLiteral("cmdGetNotePrincipalBallanceReport"),
            QStringLiteral("cmdGetInsuranceSummary"), QStringLiteral("cmdDetailedSummaryByStock"),
            QStringLiteral("cmdBadCredit"), QStringLiteral("cmdInventoryDec"),
            QStringLiteral("cmdLateREport"), QStringLiteral("cmdRepairSummary"),
            QStringLiteral("cmdVehicleValueReport"), QStringLiteral("cmdAccountingReport")}))
        << enabled.join(u',').toStdString();
    EXPECT_EQ(summaries, 2);
    EXPECT_FALSE(summaryTitle.isEmpty());
}

TEST_F(ReportsMenuTest, AnEmployeeNeverGetsTheAccountingButtons)
{
    qevFrmReports menu;
    for (const QString& name : qevFrmReports::buttonNames())
        menu.setReport(name, [](QWidget*) {});
    menu.limitToEmployee();
    QStringList disabled;
    for (const QString& name : qevFrmReports::buttonNames())
        if (!menu.button(name)->isEnabled())
            disabled.append(name);
    EXPECT_EQ(disabled, (QStringList{QStringLiteral("cmdVehicleValueReport"),
                                     QStringLiteral("cmdAccountingReport")}));
    EXPECT_EQ(qevFrmReports::buttonNames().size(), 16);
}

TEST_F(ReportsMenuTest, SpanishCaptionsAndTheTallerTaxButton)
{
    LanguageSwitch::setSpanish(true);
    qevFrmReports menu;
    menu.show();
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Reportes"));
    // Long captions are broken into lines to fit their buttons.
    EXPECT_EQ(menu.button(QStringLiteral("cmdRepairSummary"))
                  ->text()
                  .replace(QLatin1Char('\n'), QLatin1Char(' ')),
              QStringLiteral("Sumario de Reparaciones"));
    // The credit report keeps its English caption, in the left column's free
    // place beside the inventory declaration.
    QPushButton* credit = menu.button(QStringLiteral("cmdBadCredit"));
    EXPECT_EQ(credit->text(), QStringLiteral("Credit Report"));
    EXPECT_EQ(credit->y(), fuvModControls::twipsToPixelsY(3720));
    EXPECT_EQ(credit->x(), fuvModControls::twipsToPixelsX(240));
    EXPECT_EQ(menu.button(QStringLiteral("cmdSellerFinancedTaxReport"))->height(),
              fuvModControls::twipsToPixelsY(610));
    EXPECT_EQ(menu.button(QStringLiteral("cmdLocationReport"))->height(),
              fuvModControls::twipsToPixelsY(495));
    saveWindowScreenshot(menu, QStringLiteral("qevFrmReports-es.png"));
}

TEST_F(ReportsMenuTest, TheMenuOpensCentredOnTheScreen)
{
    const auto form = mainForm(true);
    form->setGeometry(0, 0, 200, 150);
    form->show();
    QPoint centre;
    QPoint screenCentre;
    WindowTesting::whenModal("qevFrmReports", [&](QWidget* menu) {
        centre = menu->frameGeometry().center();
        screenCentre = menu->screen()->availableGeometry().center();
        menu->close();
    });
    qevClsErrorMsgs errors;
    qevFrmReports::opener()(*form, errors);
    EXPECT_LE((centre - screenCentre).manhattanLength(), 4)
        << centre.x() << "," << centre.y() << " vs " << screenCentre.x() << "," << screenCentre.y();
}
