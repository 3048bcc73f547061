#include "reports/ui/qevFrmAccountingReport.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvModControls.h"
#include "platform/DbConnection.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "reports/ui/qevFrmReports.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"
#include "support/VehicleRows.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// The accounting report window opened from the reports menu, offscreen on a
// fresh database.

namespace {

class AccountingReportWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<qevFrmMainForm> adminForm()
    {
        LoginOutcome login;
        login.isAdmin = true;
        login.numUserID = 1;
        return std::make_unique<qevFrmMainForm>(client, login, MainFormFeatures());
    }

    qint32 addAccount(const QString& name, qint32 type)
    {
        qevClsAccount account;
        account.acctName = name;
        account.accountType()->accountType = type;
        qevClsErrorMsgs errors;
        EXPECT_TRUE(account.addToDB(errors, false)) << errors.Display().toStdString();
        return account.id;
    }

    // Opens the menu, presses the button and runs the check on the report
    // window while it is shown.
    void fromMenu(const char* button, const std::function<void(qevFrmAccountingReport&)>& check)
    {
        const auto form = adminForm();
        bool opened = false;
        WindowTesting::whenModal("qevFrmReports", [&](QWidget* menuWidget) {
            auto* menu = static_cast<qevFrmReports*>(menuWidget);
            WindowTesting::whenModal("qevFrmAccountingReport", [&](QWidget* widget) {
                opened = true;
                auto* window = static_cast<qevFrmAccountingReport*>(widget);
                check(*window);
                QTest::mouseClick(window->cmdExit(), Qt::LeftButton);
            });
            QTest::mouseClick(menu->button(QString::fromLatin1(button)), Qt::LeftButton);
            menu->close();
        });
        qevClsErrorMsgs errors;
        qevFrmReports::opener()(*form, errors);
        EXPECT_TRUE(opened);
    }

    static QStringList column(const QTableWidget& grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid.rowCount(); ++row)
            texts.append(grid.item(row, column) ? grid.item(row, column)->text() : QString());
        return texts;
    }

    void SetUp() override
    {
        // A page Print put out would land in this file.
        m_printed = QDir::temp().filePath(QStringLiteral("accounting-report-print.pdf"));
        QFile::remove(m_printed);
        QPrinter& printer = fuvClsProgramPrinter::instance().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_printed);
    }
    void TearDown() override
    {
        fuvClsProgramPrinter::instance().printer().setOutputFileName(QString());
        QFile::remove(m_printed);
    }

    TestDatabase db;
    qevClsVoreClient client;
    QString m_printed;
};

} // namespace

TEST_F(AccountingReportWindowTest, TheAccountReportRemindsThenCalculatesAJournalEntry)
{
    const qint32 bank = addAccount(QStringLiteral("Checking"), 2);
    const qint32 sales = addAccount(QStringLiteral("Sales"), 8);
    const auto connection = db.connect();
    connection->execute(
        QStringLiteral("INSERT INTO tblJournalEntry (id, date, internal) VALUES (1, ?, ?)"),
        {QDate(2024, 2, 5), false});
    connection->execute(QStringLiteral("INSERT INTO tblJournalEntryLines (id, journalid, "
                                       "Accountid, amount, subtracted) VALUES "
                                       "(1, 1, ?, 75.5, ?), (2, 1, ?, 75.5, ?)"),
                        {bank, false, sales, true});
    ScriptedMessageBox boxes;
    fromMenu("cmdAccountingReport", [&](qevFrmAccountingReport& window) {
        // In English both kinds keep the window's one title.
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Vehicle Value Report"));
        for (QWidget* hidden : {static_cast<QWidget*>(window.chkDetails()),
                                static_cast<QWidget*>(window.chkShowInv()),
                                static_cast<QWidget*>(window.txtVin()),
                                static_cast<QWidget*>(window.cmdGetCar()),
                                static_cast<QWidget*>(window.cboAccount())})
            EXPECT_FALSE(hidden->isVisibleTo(&window)) << hidden->objectName().toStdString();
        EXPECT_EQ(window.cboAccount()->ListIndex(), -1);
        EXPECT_TRUE(window.fmeNoReport()->isVisibleTo(&window));
        window.cmdPrint()->setFocus();
        QTest::keyClick(window.cmdPrint(), Qt::Key_Space);
        EXPECT_EQ(boxes.take(), QStringList{QStringLiteral("|Please click calculate to choose "
                                                           "a report")});
        // The report is written into the grid while the window is busy.
        QList<bool> busyWhileWritten;
        const auto watch = QObject::connect(
            window.MSFlexGrid1()->model(), &QAbstractItemModel::rowsInserted, &window,
            [&] { busyWhileWritten.append(modMainForm::isBusy(&window)); });
        QTest::mouseClick(window.cmdCalculate(), Qt::LeftButton);
        QObject::disconnect(watch);
        EXPECT_FALSE(busyWhileWritten.isEmpty());
        EXPECT_FALSE(busyWhileWritten.contains(false));
        EXPECT_FALSE(modMainForm::isBusy(&window));
        EXPECT_FALSE(window.fmeNoReport()->isVisibleTo(&window));
        const QTableWidget& grid = *window.MSFlexGrid1();
        const QStringList types = column(grid, 0);
        EXPECT_EQ(grid.item(0, 7)->text(), QStringLiteral("Ballance"));
        EXPECT_EQ(types.filter(QStringLiteral("General Journal")).size(), 2);
        EXPECT_TRUE(column(grid, 6).contains(QStringLiteral("75.50")));
        EXPECT_TRUE(column(grid, 6).contains(QStringLiteral("-75.50")));
        saveWindowScreenshot(window, QStringLiteral("qevFrmAccountingReport.png"));
        // Once a report is shown Print does nothing: no message, no page.
        QTest::mouseClick(window.cmdPrint(), Qt::LeftButton);
    });
    EXPECT_TRUE(boxes.take().isEmpty());
    EXPECT_FALSE(QFile::exists(m_printed));
}

TEST_F(AccountingReportWindowTest, TheVehicleValueReportListsACar)
{
    VehicleRows vehicles;
    vehicles.add(101, QStringLiteral("1HGCM82633A004352"), 0);
    fromMenu("cmdVehicleValueReport", [&](qevFrmAccountingReport& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Vehicle Value Report"));
        // The vehicle value report shows its own boxes and keeps the rest
        // of the window as it is, the account picker included.
        for (QWidget* shown : {static_cast<QWidget*>(window.chkDetails()),
                               static_cast<QWidget*>(window.chkShowInv()),
                               static_cast<QWidget*>(window.txtVin()),
                               static_cast<QWidget*>(window.cmdGetCar()),
                               static_cast<QWidget*>(window.cboAccount())})
            EXPECT_TRUE(shown->isVisibleTo(&window)) << shown->objectName().toStdString();
        const QTableWidget& grid = *window.MSFlexGrid1();
        EXPECT_NE(grid.property("GridLines").toInt(), 2);
        QList<bool> busyWhileWritten;
        const auto watch = QObject::connect(
            window.MSFlexGrid1()->model(), &QAbstractItemModel::rowsInserted, &window,
            [&] { busyWhileWritten.append(modMainForm::isBusy(&window)); });
        QTest::mouseClick(window.cmdCalculate(), Qt::LeftButton);
        QObject::disconnect(watch);
        EXPECT_FALSE(busyWhileWritten.isEmpty());
        EXPECT_FALSE(busyWhileWritten.contains(false));
        EXPECT_FALSE(window.fmeNoReport()->isVisibleTo(&window));
        EXPECT_EQ(grid.property("GridLines").toInt(), 2);
        EXPECT_GT(grid.rowCount(), 1);
        EXPECT_FALSE(column(grid, 0).filter(QStringLiteral("101")).isEmpty())
            << column(grid, 0).join(u'|').toStdString();
        saveWindowScreenshot(window, QStringLiteral("qevFrmAccountingReport-vehicle.png"));
    });
}

// With a start date the account row shows the balance on the day before it,
// and every running balance below still counts what was posted earlier.
TEST_F(AccountingReportWindowTest, AStartDateKeepsEarlierPostingsInTheBalances)
{
    const qint32 bank = addAccount(QStringLiteral("Checking"), 2);
    const qint32 sales = addAccount(QStringLiteral("Sales"), 8);
    const auto connection = db.connect();
    connection->execute(
        QStringLiteral(
            "UPDATE tblAccounts SET OpeningBallance = 1000, openingdate = ? WHERE ID = ?"),
        {QDate(2024, 1, 1), bank});
    const QList<std::pair<QDate, double>> postings = {
        {QDate(2024, 1, 10), 100}, {QDate(2024, 2, 5), 50}, {QDate(2024, 2, 20), -20}};
    qint32 id = 0;
    for (const auto& [date, amount] : postings) {
        ++id;
        connection->execute(
            QStringLiteral("INSERT INTO tblJournalEntry (id, date, internal) VALUES (?, ?, ?)"),
            {id, date, false});
        connection->execute(QStringLiteral("INSERT INTO tblJournalEntryLines (id, journalid, "
                                           "Accountid, amount, subtracted) VALUES "
                                           "(?, ?, ?, ?, ?), (?, ?, ?, ?, ?)"),
                            {id * 2, id, bank, std::abs(amount),
                             amount<0, id * 2 + 1, id, sales, std::abs(amount), amount> 0});
    }
    fromMenu("cmdAccountingReport", [&](qevFrmAccountingReport& window) {
        // Changing a date picker checks Use Date.
        QDateEdit* from = window.dtpMinDate();
        QDateEdit* to = window.dtpMaxDate();
        from->setDate(QDate(2024, 2, 1));
        to->setDate(QDate(2024, 2, 28));
        ASSERT_EQ(from->date(), QDate(2024, 2, 1));
        ASSERT_EQ(to->date(), QDate(2024, 2, 28));
        EXPECT_TRUE(window.chkUseDate()->isChecked());
        window.cmdCalculate()->setFocus();
        QTest::keyClick(window.cmdCalculate(), Qt::Key_Space);
        const QTableWidget& grid = *window.MSFlexGrid1();
        const int heading = int(column(grid, 0).indexOf(QStringLiteral("Checking")));
        ASSERT_GE(heading, 1) << column(grid, 0).join(u'|').toStdString();
        EXPECT_EQ(grid.item(heading, 7)->text(), QStringLiteral("1100.00"));
        const QStringList balances = column(grid, 7).mid(heading + 1, 3);
        EXPECT_EQ(balances, (QStringList{QStringLiteral("1100.00"), QStringLiteral("1150.00"),
                                         QStringLiteral("1130.00")}));
        saveWindowScreenshot(window, QStringLiteral("qevFrmAccountingReport-dates.png"));
    });
}

// A click on either date picker checks Use Date, as a change of date does.
TEST_F(AccountingReportWindowTest, AClickOnADatePickerChecksUseDate)
{
    for (const bool first : {true, false}) {
        qevFrmAccountingReport window(client, 1);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_FALSE(window.chkUseDate()->isChecked());
        QDateEdit* picker = first ? window.dtpMinDate() : window.dtpMaxDate();
        QTest::mouseClick(picker, Qt::LeftButton);
        EXPECT_TRUE(window.chkUseDate()->isChecked()) << first;
        window.close();
    }
}

// In Spanish each kind titles the window, and Get Vehicle is taller for
// its longer caption.
TEST_F(AccountingReportWindowTest, SpanishTitlesFollowTheKind)
{
    LanguageSwitch::setSpanish(true);
    qevFrmAccountingReport window(client, 1);
    window.setReportType(qevFrmAccountingReport::VehicleValueReport);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Valor del Vehículo"));
    EXPECT_EQ(window.cmdGetCar()->text(), QStringLiteral("Obtener Vehiculo"));
    EXPECT_EQ(window.cmdGetCar()->height(), fuvModControls::twipsToPixelsY(515));
    window.setReportType(qevFrmAccountingReport::AccountReport);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Reporte de Contabilidad"));
    window.close();
    LanguageSwitch::setSpanish(false);
}

// A report longer than the grid is shown from its first line, the account
// it starts with in view.
TEST_F(AccountingReportWindowTest, ALongReportIsShownFromItsFirstLine)
{
    const qint32 bank = addAccount(QStringLiteral("Checking"), 2);
    const qint32 sales = addAccount(QStringLiteral("Sales"), 8);
    const auto connection = db.connect();
    for (int entry = 1; entry <= 30; ++entry) {
        connection->execute(
            QStringLiteral("INSERT INTO tblJournalEntry (id, date, internal) VALUES (?, ?, ?)"),
            {entry, QDate(2024, 2, 5), false});
        connection->execute(QStringLiteral("INSERT INTO tblJournalEntryLines (id, journalid, "
                                           "Accountid, amount, subtracted) VALUES "
                                           "(?, ?, ?, 10, ?), (?, ?, ?, 10, ?)"),
                            {2 * entry - 1, entry, bank, false, 2 * entry, entry, sales, true});
    }
    fromMenu("cmdAccountingReport", [&](qevFrmAccountingReport& window) {
        QTest::mouseClick(window.cmdCalculate(), Qt::LeftButton);
        QApplication::processEvents();
        const QTableWidget& grid = *window.MSFlexGrid1();
        ASSERT_GT(grid.verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
        EXPECT_EQ(grid.rowAt(0), 0);
        saveWindowScreenshot(window, QStringLiteral("qevFrmAccountingReport-long.png"));
    });
}
