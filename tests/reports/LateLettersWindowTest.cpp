#include "../printing/PdfText.h"
#include "CreditBook.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "letters/LetterFile.h"
#include "letters/LetterLayout.h"
#include "letters/LetterTemplates.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "reports/LateLetters.h"
#include "reports/ui/QXVfrmLateExplanationResults.h"
#include "reports/ui/QXVfrmLateReport.h"
#include "reports/ui/qevFrmReports.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/StoredSale.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The late letters of the late report window, printed to a PDF file, and
// the collections windows reached from the main window.

namespace {

class LateLettersWindow : public CreditBook {
protected:
    void SetUp() override
    {
        CreditBook::SetUp();
        m_previousFolder = DataFolder::current().path();
        DataFolder::setCurrent(m_data.path());
        QDir().mkpath(DataFolder::current().lettersFolder());
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString stem =
            PdfText::outputFolder() + u"/late-letter-"_s + QString::fromLatin1(test->name());
        QPrinter& printer = fuvClsProgramPrinter::instance().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        fuvClsProgramPrinter::instance().resetPaper();
        // Every print job asks for its printer: each letter gets a file of its own.
        fuvModPrinting::setPrintDialogHook([this, stem](QPrintDialog& dialog) {
            const QString path = stem + u"-%1.pdf"_s.arg(m_jobs.size() + 1);
            QFile::remove(path);
            m_jobs.append(path);
            dialog.printer()->setOutputFileName(path);
            return true;
        });
        connection()->execute(u"UPDATE tblLocation SET Name_of_Company = ?, City = ?, State = ?, "
                              "Zip = ? WHERE Location_ID = ?"_s,
                              {u"Best Cars"_s, u"Tulsa"_s, u"OK"_s, u"74101"_s, u"01"_s});
    }

    void TearDown() override
    {
        fuvModPrinting::setPrintDialogHook({});
        fuvClsProgramPrinter::instance().printer().setOutputFileName(QString());
        DataFolder::setCurrent(m_previousFolder);
        CreditBook::TearDown();
    }

    void writeTemplate(const QStringList& codes)
    {
        LetterLayout layout;
        layout.staticTexts.append({u"Your payment is late."_s, 1, 10});
        float y = 1;
        for (const QString& code : codes)
            layout.fields.append({1, y++, code});
        ASSERT_TRUE(LetterFile::save(
            DataFolder::current().lettersFolder() + u"/"_s + LateLetters::templateName(), layout));
    }

    // A note account whose first installment of 100 fell due the given
    // number of days ago, unpaid.
    void addLateAccount(qint64 stock, int daysBehind, const QString& last,
                        const QString& ssn = u"111-22-3333"_s)
    {
        const QDate today = QDate::currentDate();
        Account account;
        account.stock = stock;
        account.last = last;
        account.ssn = ssn;
        account.sold = today.addDays(-daysBehind - 30);
        addAccount(account);
        addNoteRow(stock, {.number = 0,
                           .due = account.sold,
                           .paid = account.sold,
                           .pmtAmt = 100,
                           .intTaxCar = 200});
        addNoteRow(stock, {.number = 1, .due = today.addDays(-daysBehind)});
        addNoteRow(stock, {.number = 2, .due = today.addDays(30)});
    }

    QList<std::pair<qint64, QString>> comments(const QDate& day)
    {
        Recordset rows(connection(),
                       u"SELECT Stock_Number, Comment FROM tblComments WHERE \"date\" = ? "
                       "ORDER BY ID"_s,
                       {day}, Recordset::Access::ReadOnly);
        QList<std::pair<qint64, QString>> stored;
        for (; !rows.eof(); rows.moveNext())
            stored.append({rows.toLong(u"Stock_Number"_s), rows.text(u"Comment"_s)});
        return stored;
    }

    ScriptedMessageBox boxes;
    qevClsVoreClient client;
    // The files of the print jobs, in order.
    QStringList m_jobs;

private:
    QTemporaryDir m_data;
    QString m_previousFolder;
};

} // namespace

TEST_F(LateLettersWindow, EveryListedAccountGetsALetterAndAComment)
{
    writeTemplate(
        {u"<Last Name>"_s, u"<First Name>"_s, u"<Account Number>"_s, u"<Company CityStZip>"_s});
    addLateAccount(1, 40, u"Forty"_s);
    addLateAccount(2, 3, u"Three"_s);
    addLateAccount(3, 12, u"Acme Hauling"_s, QString());
    connection()->execute(u"UPDATE tblPerson SET CompanyName = ? WHERE ID = ?"_s,
                          {u"Acme Hauling"_s, 1003});
    QXVfrmLateReport window(client, 1);
    window.CreateReport();
    ASSERT_EQ(window.MSFlexGrid1()->rowCount(), 4);
    EXPECT_TRUE(window.cmdPrintLetters()->isEnabled());
    const QDate day(2026, 2, 1);
    window.DTPicker1()->setDate(day);
    QTest::mouseClick(window.cmdPrintLetters(), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown().isEmpty());
    const QString comment = LateLetters::commentText(day);
    // In the grid's order: by days behind.
    const QList<std::pair<qint64, QString>> expected{{2, comment}, {3, comment}, {1, comment}};
    EXPECT_EQ(comments(day), expected);
    ASSERT_EQ(m_jobs.size(), 3);
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList names{u"Three"_s, u"Acme Hauling"_s, u"Forty"_s};
    for (int job = 0; job < 3; ++job) {
        SCOPED_TRACE(job);
        EXPECT_EQ(PdfText::pageCount(m_jobs.at(job)), 1);
        const QString text = PdfText::text(m_jobs.at(job));
        EXPECT_TRUE(text.contains(u"Your payment is late."_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(names.at(job))) << text.toStdString();
        // The state is always written as Texas, whatever the location's own.
        EXPECT_TRUE(text.contains(u"Tulsa, Texas 74101"_s)) << text.toStdString();
    }
}

TEST_F(LateLettersWindow, ACompanyLetterNamesTheCompanyAndTheVehicle)
{
    writeTemplate({u"<Last Name>"_s, u"<First Name>"_s, u"<Account Number>"_s});
    addLateAccount(3, 12, u"Acme"_s, QString());
    connection()->execute(u"UPDATE tblPerson SET CompanyName = ? WHERE ID = ?"_s,
                          {u"Acme Hauling"_s, 1003});
    QXVfrmLateReport window(client, 1);
    window.CreateReport();
    ASSERT_EQ(window.MSFlexGrid1()->rowCount(), 2);
    const QString vehicle = window.MSFlexGrid1()->item(1, 2)->text();
    window.PrintLetters();
    ASSERT_EQ(m_jobs.size(), 1);
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = PdfText::text(m_jobs.first());
    EXPECT_TRUE(text.contains(u"Acme Hauling"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(vehicle.trimmed())) << text.toStdString();
}

TEST_F(LateLettersWindow, AnUnreadableTemplatePrintsNothing)
{
    QFile broken(DataFolder::current().lettersFolder() + u"/"_s + LateLetters::templateName());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("3\r\n");
    broken.close();
    addLateAccount(1, 40, u"Forty"_s);
    QXVfrmLateReport window(client, 1);
    window.CreateReport();
    window.PrintLetters();
    EXPECT_EQ(boxes.take(), (QStringList{u"Error.|Not a valid letter file!"_s}));
    EXPECT_TRUE(m_jobs.isEmpty());
    EXPECT_TRUE(comments(window.DTPicker1()->date()).isEmpty());
}

namespace {

// One note sale, behind on its first installment, sold from inventory so
// the vehicle search finds it.
class CollectionsFromTheMainWindow : public LateLettersWindow {
protected:
    qint32 sellNote()
    {
        const auto c = connection();
        StoredSale sale(*c);
        sale.bindEveryPostingRole();
        const qint32 stock = sale.addCar(u"1FTEST12345678901"_s);
        sale.sellRetail(stock);
        const QDate today = QDate::currentDate();
        c->execute(u"INSERT INTO tblNote (Stock_Number, Frequency_ID, "
                   "Contracted_Number_of_Payments, Car_Payment_Plus_Tax_Payment, "
                   "Car_Payment_Due_Amount, First_Payment_Date, Initial_Principal, "
                   "Annual_Percentage_Rate_of_Interest, "
                   "Annual_Percentage_Rate_of_Interest_Plus_Tax, Add_On_Interest_Percentage_Rate) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                   {stock, 1, 2, 100, 100, today.addDays(-20), 200, 0.0, 0.0, 0.0});
        c->execute(u"DELETE FROM tblStatusChange WHERE Stock_Number = ?"_s, {stock});
        c->execute(u"INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                   "Date_of_Status_Change, New_Status_Type) VALUES (?, ?, ?, ?)"_s,
                   {9000, stock, today.addDays(-60), 1});
        addNoteRow(stock, {.number = 0,
                           .due = today.addDays(-60),
                           .paid = today.addDays(-60),
                           .pmtAmt = 100,
                           .intTaxCar = 200});
        addNoteRow(stock, {.number = 1, .due = today.addDays(-20)});
        addNoteRow(stock, {.number = 2, .due = today.addDays(10)});
        return stock;
    }

    std::unique_ptr<qevFrmMainForm> mainForm()
    {
        LoginOutcome login;
        login.isAdmin = true;
        login.numUserID = 1;
        MainFormFeatures features;
        features.add(u"cmdViewAccount"_s, QXVfrmLateExplanationResults::opener());
        features.add(u"cmdReports"_s, qevFrmReports::opener());
        return std::make_unique<qevFrmMainForm>(client, login, features);
    }
};

} // namespace

TEST_F(CollectionsFromTheMainWindow, ViewAccountFindsTheSaleAndTakesAComment)
{
    const qint32 stock = sellNote();
    const auto form = mainForm();
    QString findTitle;
    QStringList forTexts;
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&](QWidget* find) {
        findTitle = find->windowTitle();
        saveWindowScreenshot(*find, u"qevFrmQueriesFindVehicle-view-account.png"_s);
        WindowTesting::whenModal("qevFrmQueryResults", [&](QWidget* results) {
            WindowTesting::whenModal("QXVfrmLateExplanationResults", [&](QWidget* shown) {
                QPointer<QXVfrmLateExplanationResults> summary =
                    static_cast<QXVfrmLateExplanationResults*>(shown);
                QTableWidget* grid = summary->MSFlexGrid1();
                for (int row = 1; row < grid->rowCount(); ++row)
                    forTexts.append(grid->item(row, 3) ? grid->item(row, 3)->text() : QString());
                summary->txtComment()->setText(u"Promised to pay Friday"_s);
                QTest::mouseClick(summary->cmdAddComment(), Qt::LeftButton);
                saveWindowScreenshot(*summary, u"QXVfrmLateExplanationResults-from-main.png"_s);
                summary->close();
            });
            QTest::mouseClick(results->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
        });
        QTest::mouseClick(find->findChild<QPushButton*>(u"cmdSearch"_s), Qt::LeftButton);
    });
    QTest::mouseClick(form->button(u"cmdViewAccount"_s), Qt::LeftButton);
    EXPECT_EQ(findTitle, u"Find Using Vehicle Description - View Account/Make Comments"_s);
    EXPECT_EQ(forTexts, (QStringList{u" -- "_s, u" #1 Due"_s, u" #2 Due"_s}));
    EXPECT_EQ(boxes.take(), (QStringList{u"Success!|Comment Added."_s}));
    Recordset stored(connection(), u"SELECT Comment FROM tblComments WHERE Stock_Number = ?"_s,
                     {stock}, Recordset::Access::ReadOnly);
    ASSERT_FALSE(stored.eof());
    EXPECT_EQ(stored.text(u"Comment"_s), u"Promised to pay Friday"_s);
}

TEST_F(CollectionsFromTheMainWindow, TheLateReportPrintsTheLetterAndNotesIt)
{
    writeTemplate({u"<Last Name>"_s, u"<Due Amt>"_s});
    const qint32 stock = sellNote();
    const auto form = mainForm();
    QDate day;
    WindowTesting::whenModal("qevFrmReports", [&](QWidget* menu) {
        WindowTesting::whenModal("QXVfrmLateReport", [&](QWidget* shown) {
            QPointer<QXVfrmLateReport> window = static_cast<QXVfrmLateReport*>(shown);
            QTest::mouseClick(window->Command1(), Qt::LeftButton);
            day = window->DTPicker1()->date();
            saveWindowScreenshot(*window, u"QXVfrmLateReport-letters.png"_s);
            QTest::mouseClick(window->cmdPrintLetters(), Qt::LeftButton);
            window->close();
        });
        auto* reports = static_cast<qevFrmReports*>(menu);
        QTest::mouseClick(reports->button(u"cmdLateREport"_s), Qt::LeftButton);
        reports->close();
    });
    QTest::mouseClick(form->button(u"cmdReports"_s), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown().isEmpty());
    const QList<std::pair<qint64, QString>> expected{{stock, LateLetters::commentText(day)}};
    EXPECT_EQ(comments(day), expected);
    ASSERT_EQ(m_jobs.size(), 1);
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(PdfText::pageCount(m_jobs.first()), 1);
    EXPECT_TRUE(PdfText::text(m_jobs.first()).contains(u"100.00"_s));
}

// The shipped late letter on both roads for an account that missed the
// installments of two months ago and of a month ago, with one due today:
// the late report's letter shows the vehicle and the installment last due
// before today; the Letters window's figures give the one due today (the
// last on or before today). Neither is the first one missed.
TEST_F(CollectionsFromTheMainWindow, TheShippedLateLetterOnBothRoads)
{
    ASSERT_TRUE(LetterTemplates::installMissing(DataFolder::current().lettersFolder()));
    const auto c = connection();
    StoredSale sale(*c);
    sale.bindEveryPostingRole();
    const qint32 stock = sale.addCar(u"1FTEST12345678901"_s);
    sale.sellRetail(stock);
    const QDate today = QDate::currentDate();
    c->execute(u"INSERT INTO tblNote (Stock_Number, Frequency_ID, "
               "Contracted_Number_of_Payments, Car_Payment_Plus_Tax_Payment, "
               "Car_Payment_Due_Amount, First_Payment_Date, Initial_Principal, "
               "Annual_Percentage_Rate_of_Interest, "
               "Annual_Percentage_Rate_of_Interest_Plus_Tax, Add_On_Interest_Percentage_Rate) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
               {stock, 1, 4, 100, 100, today.addMonths(-2), 400, 0.0, 0.0, 0.0});
    // The letter's figures come from the deal, so the sale is a note sale.
    c->execute(u"UPDATE tblDeal SET Sale_Type = 3 WHERE Stock_Number = ?"_s, {stock});
    c->execute(u"DELETE FROM tblStatusChange WHERE Stock_Number = ?"_s, {stock});
    c->execute(u"INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
               "Date_of_Status_Change, New_Status_Type) VALUES (?, ?, ?, ?)"_s,
               {9000, stock, today.addMonths(-3), 1});
    addNoteRow(stock, {.number = 0,
                       .due = today.addMonths(-3),
                       .paid = today.addMonths(-3),
                       .pmtAmt = 100,
                       .principal = 400,
                       .intTaxCar = 400});
    for (int month = -2; month <= 1; ++month)
        addNoteRow(stock, {.number = double(month + 3), .due = today.addMonths(month)});

    QXVfrmLateReport window(client, 1);
    window.CreateReport();
    ASSERT_EQ(window.MSFlexGrid1()->rowCount(), 2);
    const QString vehicle = window.MSFlexGrid1()->item(1, 2)->text().trimmed();
    window.PrintLetters();
    ASSERT_EQ(m_jobs.size(), 1);

    double behind = 0;
    double nextAmount = 0;
    QDate lastDue;
    QDate nextDue;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(
        client.getLateInfo(stock, today, behind, lastDue, nextDue, nextAmount, errors, true))
        << errors.Display().toStdString();
    EXPECT_EQ(lastDue, today);

    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = PdfText::text(m_jobs.first()).simplified();
    EXPECT_FALSE(vehicle.isEmpty());
    EXPECT_TRUE(text.contains(vehicle)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Last due date:"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(ValueText::fromDate(today.addMonths(-1)))) << text.toStdString();
    EXPECT_FALSE(text.contains(ValueText::fromDate(today.addMonths(-2)))) << text.toStdString();
}
