#include "../printing/PdfText.h"
#include "CreditBook.h"
#include "common/ValueText.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsCommentList.h"
#include "reports/ui/QXVfrmLateExplanationResults.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

// The account summary window offscreen on a fresh database, through the
// real facade.

namespace {

class AccountSummaryWindow : public CreditBook {
protected:
    // Three installments of 100 from 15 February 2005, the first paid on
    // time; an APR of 18 %.
    void addAccountWithPayment()
    {
        Account account;
        addAccount(account);
        addSchedule(account, {QDate(2005, 2, 15)});
        // Comments are kept on a car in the books.
        connection()->execute(
            u"INSERT INTO tblCar (ID, Vehicle_Identification_Number) VALUES (?, ?)"_s,
            {1, u"VIN1"_s});
        connection()->execute(
            u"UPDATE tblNote SET Annual_Percentage_Rate_of_Interest = ?, "
            "Annual_Percentage_Rate_of_Interest_Plus_Tax = ? WHERE Stock_Number = ?"_s,
            {0.18, 0.18, 1});
    }

    std::unique_ptr<QXVfrmLateExplanationResults> window()
    {
        auto shown = std::make_unique<QXVfrmLateExplanationResults>(client, 1);
        shown->StockNumber = 1;
        shown->setToday(QDate(2005, 6, 1));
        return shown;
    }

    static QString cell(QTableWidget* grid, int row, int column)
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }

    static QStringList column(QTableWidget* grid, int at)
    {
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row)
            texts.append(cell(grid, row, at));
        return texts;
    }

    QList<std::pair<QString, QDate>> storedComments()
    {
        Recordset rows(connection(),
                       u"SELECT Comment, \"date\" FROM tblComments WHERE Stock_Number = ? "
                       "ORDER BY ID"_s,
                       {1}, Recordset::Access::ReadOnly);
        QList<std::pair<QString, QDate>> stored;
        for (; !rows.eof(); rows.moveNext())
            stored.append({rows.text(u"Comment"_s), rows.toDate(u"date"_s)});
        return stored;
    }

    ScriptedMessageBox boxes;
    qevClsVoreClient client;
};

} // namespace

TEST_F(AccountSummaryWindow, ShowingItLoadsTheAccount)
{
    addAccountWithPayment();
    const auto shown = window();
    EXPECT_EQ(shown->windowTitle(), u"Account Summary"_s);
    EXPECT_EQ(shown->SSTab1()->currentIndex(), 0);
    shown->show();
    QTableWidget* grid = shown->MSFlexGrid1();
    EXPECT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(cell(grid, 0, 0), u"Date"_s);
    EXPECT_EQ(cell(grid, 0, 9), u"Interest"_s);
    EXPECT_EQ(column(grid, 3), (QStringList{u"For"_s, u" -- "_s, u" #1 Due"_s, u" Payment"_s,
                                            u" #2 Due"_s, u" #3 Due"_s}));
    EXPECT_EQ(shown->box(u"txtName"_s)->text(), u"Adams, Ann"_s);
    EXPECT_EQ(shown->box(u"txtAPR"_s)->text(), u"18.00"_s);
    EXPECT_EQ(shown->box(u"txtPmtAmt"_s)->text(), u"100"_s);
    EXPECT_EQ(shown->box(u"txtPaymentSchedule"_s)->text(), u"36 payments of 100 once a month"_s);
    EXPECT_EQ(shown->box(u"txtSellDay"_s)->text(), ValueText::fromDate(QDate(2005, 1, 15)));
    EXPECT_EQ(shown->box(u"txtStatus"_s)->text(), u"Active Account"_s);
    saveWindowScreenshot(*shown, u"QXVfrmLateExplanationResults.png"_s);

    // A view date before the first installment stops the list after it.
    shown->dtpDate()->setDate(QDate(2005, 1, 20));
    QTest::mouseClick(shown->chkDisplaySums(), Qt::LeftButton);
    EXPECT_EQ(column(grid, 3), (QStringList{u"For"_s, u" -- "_s, u" #1 Due"_s, u" Payment"_s}));
    EXPECT_TRUE(boxes.shown().isEmpty());

    // A failed load leaves the headings over as many rows, emptied.
    shown->numUser()->setValue(999);
    shown->LoadAccount();
    EXPECT_EQ(boxes.take().size(), 1);
    EXPECT_EQ(column(grid, 3), (QStringList{u"For"_s, QString(), QString(), QString()}));
    EXPECT_EQ(cell(grid, 0, 0), u"Date"_s);
}

// The statement, its boxes and its column widths are written while the
// window is busy; coming back to the window from another program loads
// nothing again, so the grid stays where the dealer left it.
TEST_F(AccountSummaryWindow, TheStatementIsWrittenBusyAndKeptOnReturn)
{
    addAccountWithPayment();
    const auto shown = window();
    QList<bool> busyWhileWritten;
    QObject::connect(shown->MSFlexGrid1()->model(), &QAbstractItemModel::rowsInserted, shown.get(),
                     [&] { busyWhileWritten.append(modMainForm::isBusy(shown.get())); });
    QString nameWhileBusy;
    QObject::connect(shown->box(u"txtName"_s), &QLineEdit::textChanged, shown.get(),
                     [&](const QString& text) {
                         if (modMainForm::isBusy(shown.get()))
                             nameWhileBusy = text;
                     });
    shown->show();
    EXPECT_FALSE(busyWhileWritten.isEmpty());
    EXPECT_FALSE(busyWhileWritten.contains(false));
    EXPECT_EQ(nameWhileBusy, u"Adams, Ann"_s);
    EXPECT_FALSE(modMainForm::isBusy(shown.get()));
    QTableWidget* grid = shown->MSFlexGrid1();
    grid->setCurrentCell(3, 2);
    busyWhileWritten.clear();
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(shown.get(), &activation);
    EXPECT_TRUE(busyWhileWritten.isEmpty());
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(grid->currentColumn(), 2);
}

TEST_F(AccountSummaryWindow, AnAccountThatCannotBeReadIsTold)
{
    const auto shown = window();
    shown->StockNumber = 42;
    shown->LoadAccount();
    const QStringList told = boxes.take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(u"Error.|An Error Has Occured: "_s))
        << told.first().toStdString();
    EXPECT_EQ(shown->MSFlexGrid1()->rowCount(), 1);
}

TEST_F(AccountSummaryWindow, TheAccountIsShownOnlyToAnEmployee)
{
    addAccountWithPayment();
    const auto shown = window();
    shown->numUser()->setValue(999);
    shown->LoadAccount();
    const QStringList told = boxes.take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(
        u"Error.|An Error Has Occured: The employee with id 999 cannot do this"_s))
        << told.first().toStdString();
    EXPECT_EQ(shown->MSFlexGrid1()->rowCount(), 1);
    EXPECT_TRUE(shown->box(u"txtName"_s)->text().isEmpty());
}

TEST_F(AccountSummaryWindow, CommentsAreAddedEditedAndRemoved)
{
    addAccountWithPayment();
    const auto shown = window();
    shown->SSTab1()->setCurrentIndex(1);
    shown->show();
    EXPECT_FALSE(shown->fmeNoComments()->isHidden());

    // Nothing typed: refused, nothing stored.
    QTest::mouseClick(shown->cmdAddComment(), Qt::LeftButton);
    EXPECT_EQ(boxes.take(), (QStringList{u"Data Required.|Please Enter A Comment."_s}));
    EXPECT_TRUE(storedComments().isEmpty());

    // An edit before anything is loaded.
    QTest::mouseClick(shown->cmdEditAlert(), Qt::LeftButton);
    EXPECT_EQ(boxes.take(), (QStringList{u"Please Choose.|Please Choose An Alert To Edit"_s}));

    // Typing stops at 200 characters.
    QTest::keyClicks(shown->txtComment(), QString(205, u'x'));
    EXPECT_EQ(shown->txtComment()->text().size(), 200);
    shown->txtComment()->setText(u"Called, promised Friday"_s);
    QTest::mouseClick(shown->cmdAddComment(), Qt::LeftButton);
    EXPECT_EQ(boxes.take(), (QStringList{u"Success!|Comment Added."_s}));
    EXPECT_TRUE(shown->fmeNoComments()->isHidden());
    EXPECT_FALSE(shown->fmeNoAlerts()->isHidden());
    EXPECT_EQ(cell(shown->grdComments(), 1, 2), u"Called, promised Friday"_s);
    // Stored a month ago: an edit keeps that day.
    connection()->execute(u"UPDATE tblComments SET \"date\" = ?"_s, {QDate(2005, 5, 1)});
    QTest::mouseClick(shown->cmdLoadComments(), Qt::LeftButton);
    EXPECT_TRUE(shown->fmeNoAlerts()->isHidden());

    QTableWidget* comments = shown->grdComments();
    ASSERT_EQ(comments->rowCount(), 2);
    comments->setCurrentCell(1, 2);
    QTest::mouseClick(comments->viewport(), Qt::LeftButton, {},
                      comments->visualItemRect(comments->item(1, 2)).center());
    EXPECT_EQ(shown->txtEditComment()->text(), u"Called, promised Friday"_s);
    shown->txtEditComment()->setText(u"Called, promised Monday"_s);
    boxes.answerNext(MessageBox::Answer::No);
    QTest::mouseClick(shown->cmdEditComment(), Qt::LeftButton);
    EXPECT_EQ(storedComments().first().first, u"Called, promised Friday"_s);
    QTest::mouseClick(shown->cmdEditComment(), Qt::LeftButton);
    EXPECT_EQ(boxes.take(),
              (QStringList{u"Confirmation Required.|You wish to change [Called, promised Friday] "
                           "to\r\n[Called, promised Monday], Correct?"_s,
                           u"Confirmation Required.|You wish to change [Called, promised Friday] "
                           "to\r\n[Called, promised Monday], Correct?"_s,
                           u"Success!|Comment Edited."_s}));
    const QList<std::pair<QString, QDate>> edited{
        {u"Called, promised Monday"_s, QDate(2005, 5, 1)}};
    EXPECT_EQ(storedComments(), edited);
    saveWindowScreenshot(*shown, u"QXVfrmLateExplanationResults-comments.png"_s);

    comments->setCurrentCell(1, 2);
    shown->txtEditComment()->clear();
    QTest::mouseClick(shown->cmdEditComment(), Qt::LeftButton);
    EXPECT_EQ(boxes.take(),
              (QStringList{u"Confirmation Required.|You wish to remove comment [Called, promised "
                           "Monday], Correct?"_s,
                           u"Success!|Comment Edited."_s}));
    EXPECT_TRUE(storedComments().isEmpty());
}

// A comment's date stands whole in its column (12/28/2026 was cut to
// "12/28/2...").
TEST_F(AccountSummaryWindow, TheCommentsDateColumnShowsItsDatesWhole)
{
    addAccountWithPayment();
    const auto shown = window();
    shown->SSTab1()->setCurrentIndex(1);
    shown->show();
    shown->txtComment()->setText(u"Called, promised Friday"_s);
    QTest::mouseClick(shown->cmdAddComment(), Qt::LeftButton);
    EXPECT_EQ(boxes.take(), (QStringList{u"Success!|Comment Added."_s}));
    connection()->execute(u"UPDATE tblComments SET \"date\" = ?"_s, {QDate(2026, 12, 28)});
    QTest::mouseClick(shown->cmdLoadComments(), Qt::LeftButton);
    QTableWidget* comments = shown->grdComments();
    ASSERT_EQ(comments->rowCount(), 2);
    const QString date = cell(comments, 1, 1);
    ASSERT_TRUE(date.startsWith(u"12/28/2026"_s)) << date.toStdString();
    const int needed = comments->fontMetrics().horizontalAdvance(date) +
                       2 * comments->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
    EXPECT_GE(comments->columnWidth(1), needed);
}

TEST_F(AccountSummaryWindow, ANewCommentStopsAt200CharactersTypedOrPasted)
{
    addAccountWithPayment();
    const auto shown = window();
    shown->SSTab1()->setCurrentIndex(1);
    shown->show();
    QLineEdit* box = shown->txtComment();
    QTest::keyClicks(box, QString(205, u'x'));
    EXPECT_EQ(box->text().size(), 200);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text().size(), 199);
    QTest::keyClicks(box, u"yz"_s);
    EXPECT_EQ(box->text(), QString(199, u'x') + u"y"_s);

    // A paste stops where typing would: the box shows what is stored.
    box->clear();
    QGuiApplication::clipboard()->setText(QString(250, u'p'));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString(200, u'p'));
    box->setSelection(0, 5);
    QTest::keyClicks(box, u"q"_s);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString(200, u'p')) << "typed, pasted or cut over a selection";
    QTest::mouseClick(shown->cmdAddComment(), Qt::LeftButton);
    EXPECT_EQ(boxes.take(), (QStringList{u"Success!|Comment Added."_s}));
    ASSERT_EQ(storedComments().size(), 1);
    EXPECT_EQ(storedComments().first().first, QString(200, u'p'));
}

TEST_F(AccountSummaryWindow, AnEditedAlertIsDatedToday)
{
    addAccountWithPayment();
    const auto shown = window();
    shown->setToday(QDate::currentDate());
    shown->txtAlert()->setText(u"Do not take checks"_s);
    shown->AddAlert();
    EXPECT_EQ(boxes.take(), (QStringList{u"Success!|Alert Added."_s}));
    connection()->execute(u"UPDATE tblAlerts SET \"date\" = ?"_s, {QDate(2005, 5, 1)});
    shown->LoadComments();
    shown->grdAlerts()->setCurrentCell(1, 2);
    shown->txtEditAlert()->setText(u"Cash only"_s);
    shown->EditAlert();
    EXPECT_EQ(boxes.take().last(), u"Success!|Alert Edited."_s);
    Recordset row(connection(), u"SELECT Alert, \"date\" FROM tblAlerts"_s, {},
                  Recordset::Access::ReadOnly);
    EXPECT_EQ(row.text(u"Alert"_s), u"Cash only"_s);
    EXPECT_EQ(row.toDate(u"date"_s), QDate::currentDate());
}

TEST_F(AccountSummaryWindow, ItWillNotCloseWhileBusy)
{
    addAccountWithPayment();
    const auto shown = window();
    shown->show();
    modMainForm::beginBusy(shown.get());
    QTest::mouseClick(shown->cmdExit(), Qt::LeftButton);
    EXPECT_TRUE(shown->isVisible());
    shown->close();
    EXPECT_TRUE(shown->isVisible());
    modMainForm::endBusy(shown.get());
    QTest::mouseClick(shown->cmdExit(), Qt::LeftButton);
    EXPECT_FALSE(shown->isVisible());
}

namespace {

class AccountSummaryPrintout : public AccountSummaryWindow {
protected:
    void SetUp() override
    {
        AccountSummaryWindow::SetUp();
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_pdf = PdfText::outputFolder() + u"/account-summary-"_s +
                QString::fromLatin1(test->name()) + u".pdf"_s;
        QFile::remove(m_pdf);
        QPrinter& printer = fuvClsProgramPrinter::instance().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdf);
        fuvClsProgramPrinter::instance().resetPaper();
    }
    void TearDown() override
    {
        fuvClsProgramPrinter::instance().printer().setOutputFileName(QString());
        AccountSummaryWindow::TearDown();
    }

    // A schedule of the given number of installments, none paid.
    void addLongAccount(int installments)
    {
        Account account;
        account.contracted = installments;
        addAccount(account);
        addSchedule(account, {}, installments);
    }

    QString m_pdf;
};

} // namespace

TEST_F(AccountSummaryPrintout, OneRowPrintsOnOnePageUnderTheHeader)
{
    addAccountWithPayment();
    const auto shown = window();
    shown->dtpDate()->setDate(QDate(2005, 1, 1));
    shown->show();
    ASSERT_TRUE(shown->Print());
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(PdfText::pageCount(m_pdf), 1);
    const QString text = PdfText::text(m_pdf);
    for (const QString& expected : {u"Adams, Ann"_s, u"Austin, TX 78701"_s, u"Total Balance"_s,
                                    u"#1 Due"_s, u"36 payments of 100 once a month"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

TEST_F(AccountSummaryPrintout, AfterPrintingTheGridShowsItsFirstRowsAndColumns)
{
    addLongAccount(60);
    const auto shown = window();
    shown->dtpDate()->setDate(QDate(2030, 1, 1));
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
    QTableWidget* grid = shown->MSFlexGrid1();
    for (int at = 0; at < grid->columnCount(); ++at)
        grid->setColumnWidth(at, 300);
    grid->setCurrentCell(40, 8);
    grid->scrollToItem(grid->item(40, 8));
    ASSERT_GT(grid->horizontalScrollBar()->value(), 0);
    ASSERT_TRUE(shown->Print());
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 0);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
}

TEST_F(AccountSummaryPrintout, ALongStatementGoesOnWithoutTheHeader)
{
    addLongAccount(60);
    const auto shown = window();
    shown->dtpDate()->setDate(QDate(2030, 1, 1));
    shown->show();
    ASSERT_EQ(shown->MSFlexGrid1()->rowCount(), 62);
    ASSERT_TRUE(shown->Print());
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    const int pages = PdfText::pageCount(m_pdf);
    ASSERT_GE(pages, 2);
    EXPECT_TRUE(PdfText::text(m_pdf, 1).contains(u"Adams, Ann"_s));
    const QString second = PdfText::text(m_pdf, 2);
    EXPECT_FALSE(second.contains(u"Adams, Ann"_s));
    EXPECT_TRUE(second.contains(u"Total Balance"_s));
    EXPECT_TRUE(second.contains(u"2"_s));
}

TEST_F(AccountSummaryPrintout, AWideOrOversizedStatementStillPrintsEveryColumn)
{
    addAccountWithPayment();
    const auto shown = window();
    shown->show();
    QTableWidget* grid = shown->MSFlexGrid1();
    // Wider than the paper, and one column wider than a page by itself.
    for (int at = 0; at < grid->columnCount(); ++at)
        grid->setColumnWidth(at, 150);
    grid->setColumnWidth(3, 1200);
    ASSERT_TRUE(shown->Print());
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_GE(PdfText::pageCount(m_pdf), 3);
    const QString text = PdfText::text(m_pdf);
    for (const QString& heading : {u"Date"_s, u"For"_s, u"Interest"_s})
        EXPECT_TRUE(text.contains(heading)) << heading.toStdString();
}

// The heading row prints in the shade it shows on screen.
TEST_F(AccountSummaryPrintout, TheHeadingRowPrintsInTheShadeTheStatementShowsIt)
{
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    addAccountWithPayment();
    const auto shown = window();
    QPalette shade = shown->palette();
    shade.setColor(QPalette::Button, QColor(255, 0, 0));
    shown->setPalette(shade);
    shown->show();
    ASSERT_EQ(shown->MSFlexGrid1()->item(0, 0)->background().color(), QColor(255, 0, 0));
    ASSERT_TRUE(shown->Print());
    QTemporaryDir pictures;
    const QString stem = pictures.filePath(u"page"_s);
    PdfText::run(u"pdftoppm"_s, {u"-r"_s, u"40"_s, u"-png"_s, u"-singlefile"_s, m_pdf, stem});
    const QImage page(stem + u".png"_s);
    ASSERT_FALSE(page.isNull());
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            if (pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80)
                ++red;
        }
    EXPECT_GT(red, 20);
}

// Escape while the window is busy loading the account (its loading lets the
// pending events run) is refused like any close of a busy window: the window
// stays shown and its modal run ends when it is closed afterwards, so the
// window that opened it is given back.
TEST_F(AccountSummaryWindow, EscapeWhileTheAccountLoadsLeavesNoModalRunBehind)
{
    addAccountWithPayment();
    QWidget opener;
    modMainForm::beginBusy(&opener);
    QXVfrmLateExplanationResults shown(client, 1, &opener);
    shown.StockNumber = 1;
    shown.setToday(QDate(2005, 6, 1));
    bool escapedWhileBusy = false;
    bool hiddenButRunning = false;
    // The clerk's Escape, delivered with the first events the window lets
    // run: those of its loading as it is shown.
    QTimer press;
    press.setInterval(0);
    QObject::connect(&press, &QTimer::timeout, &shown, [&] {
        if (!shown.isVisible())
            return;
        press.stop();
        escapedWhileBusy = modMainForm::isBusy(&shown);
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    // Once the window's modal run is under way and the window is idle, it is
    // closed with Exit; hidden while its modal run goes on is the fault, ended
    // here so the test can finish.
    QTimer after;
    after.setInterval(10);
    QObject::connect(&after, &QTimer::timeout, &shown, [&] {
        if (press.isActive() || QThread::currentThread()->loopLevel() == 0 ||
            modMainForm::isBusy(&shown))
            return;
        after.stop();
        if (!shown.isVisible()) {
            hiddenButRunning = true;
            // A hidden dialog's run ends only when it is hidden again.
            shown.show();
            shown.done(QDialog::Rejected);
            return;
        }
        QTest::mouseClick(shown.cmdExit(), Qt::LeftButton);
    });
    press.start();
    after.start();
    EXPECT_EQ(shown.exec(), QDialog::Rejected);
    EXPECT_TRUE(escapedWhileBusy);
    EXPECT_FALSE(hiddenButRunning) << "the window was hidden while its modal run went on";
    modMainForm::endBusy(&opener);
}

// The window keeps one copy anchor for its three grids: a press on the
// comments grid is where a copy of the account grid starts too.
TEST_F(AccountSummaryWindow, ThePressOnAnyGridIsTheAnchorOfEveryCopy)
{
    addAccountWithPayment();
    const auto shown = window();
    shown->show();
    QApplication::setActiveWindow(shown.get());
    shown->txtComment()->setText(u"Called"_s);
    QTest::mouseClick(shown->cmdAddComment(), Qt::LeftButton);
    boxes.take();
    QTableWidget* account = shown->MSFlexGrid1();
    QTableWidget* comments = shown->grdComments();
    ASSERT_GE(account->rowCount(), 3);
    ASSERT_EQ(comments->rowCount(), 2);
    const auto press = [](QTableWidget* grid, int row, int column,
                          Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
                          grid->visualItemRect(grid->item(row, column)).center());
    };
    press(account, 1, 0);
    press(account, 2, 1, Qt::ShiftModifier);
    press(comments, 1, 2);
    QApplication::clipboard()->clear();
    QTest::keyClick(account, Qt::Key_C, Qt::ControlModifier);
    const auto line = [account](int row) -> QString {
        return cell(account, row, 1) + u'\t' + cell(account, row, 2) + u"\r\n"_s;
    };
    EXPECT_EQ(QApplication::clipboard()->text(), line(0) + line(1) + line(2));
}
