#include "CompleteContract.h"
#include "NoteDealMainWindow.h"
#include "RecordingNoteDealPrintouts.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/fuvClsDataPair.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizDb.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsVehicle.h"
#include "contract/ui/fuvClsMainFormWizardHost.h"
#include "controls/fuvCtlNumberBox.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "service/LoginOutcome.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "support/ScriptedMessageBox.h"
#include "support/StoredSale.h"
#include "support/TemporaryRegistry.h"
#include "support/TestDatabase.h"
#include "support/WindowTesting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <memory>
#include <gtest/gtest.h>

// The wizard's pages as a clerk sees them after Note Deal on a new
// database: what they show is whole and readable, and the keys do what the
// pages say.
namespace WizardPagesOnScreenTest {

using Answer = MessageBoxPort::Answer;

class WizardPagesOnScreen : public NoteDealMainWindow {
protected:
    // The host deletes itself once the wizard has closed.
    QPointer<fuvClsMainFormWizardHost> host;

    void SetUp() override
    {
        NoteDealMainWindow::SetUp();
        if (HasFatalFailure())
            return;
        auto* noteDeal = form->findChild<QPushButton*>(QStringLiteral("cmdNoteDeal"));
        ASSERT_NE(noteDeal, nullptr);
        QTest::mouseClick(noteDeal, Qt::LeftButton);
        boxes.clear(); // what the print page found of the contract printer
        host = form->findChild<fuvClsMainFormWizardHost*>();
        ASSERT_FALSE(host.isNull());
        const qint32 stock =
            StoredSale(*db.connect()).addCar(QStringLiteral("1FTRX18W1XKA12345"));
        CompleteContract::fill(*contract(), stock, QStringLiteral("1FTRX18W1XKA12345"), 0);
        // A car with its make, so the vehicle page does not search the stock.
        contract()->vehicle()->Make()->pair(1, QStringLiteral("Ford"));
    }
    void TearDown() override
    {
        if (host && host->wizard()->Active()) {
            boxes.answerNext(Answer::No);
            host->wizard()->Finish();
            QApplication::processEvents();
        }
        NoteDealMainWindow::TearDown();
    }
    QSharedPointer<fuvClsContract> contract() const { return host->wizard()->Contract(); }
    // Moves the wizard on to the page and gives the page shown.
    QWidget* pageAt(fuvClsContractWizDb::Page page)
    {
        fuvClsContractWizDb& wizard = *host->wizard();
        while (wizard.pageShown() < page)
            wizard.ShowNext();
        EXPECT_EQ(wizard.pageShown(), page);
        QWidget* shown = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == QStringLiteral("Contract Wizard"))
                shown = window;
        EXPECT_NE(shown, nullptr);
        if (shown) {
            shown->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        }
        return shown;
    }
};

// The room an item view leaves its text within a cell: a text wider than
// its column less the grid line and the text margins is cut with an ellipsis.
int cellTextRoom(const QTableWidget& grid, int column)
{
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return grid.columnWidth(column) - (grid.showGrid() ? 1 : 0) - 2 * margin;
}

// How far apart two colours are, 0 (alike) to 765.
int colourDistance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

TEST_F(WizardPagesOnScreen, IncludeOnTitleIsOfferedReadablyOnBuyerTwosBand)
{
    QWidget* page = pageAt(fuvClsContractWizDb::SelectBuyerPage);
    ASSERT_NE(page, nullptr);
    auto* include = page->findChild<QCheckBox*>(QStringLiteral("chkBuyer2IncludeOnTitle"));
    ASSERT_NE(include, nullptr);
    EXPECT_TRUE(include->isEnabled());
    EXPECT_TRUE(WindowTesting::saveScreenshot(*page, QStringLiteral("wizard-buyers-band.png")));

    // Drawn on the band's colour, with its caption in the band's text colour.
    const QImage drawn = include->grab().toImage();
    const QColor band = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const QColor text = QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
    EXPECT_LT(colourDistance(drawn.pixelColor(drawn.width() - 2, drawn.height() / 2), band), 30);
    EXPECT_LT(colourDistance(drawn.pixelColor(drawn.width() - 2, 1), band), 30);
    int captionPixels = 0;
    for (int x = drawn.width() / 2; x < drawn.width(); ++x)
        for (int y = 0; y < drawn.height(); ++y)
            if (colourDistance(drawn.pixelColor(x, y), text) < 60)
                ++captionPixels;
    EXPECT_GT(captionPixels, 10);

    // The space bar ticks it for buyer 2.
    include->setFocus();
    QTest::keyClick(include, Qt::Key_Space);
    EXPECT_TRUE(include->isChecked());
    EXPECT_TRUE(contract()->Buyer2()->IncludeOnTitle());
}

// Every cell of a schedule shows its text whole: no date, day count or
// figure is cut to an ellipsis.
void expectWholeCells(const QTableWidget& grid)
{
    const QFontMetricsF metrics(grid.font());
    int filled = 0;
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            if (const QTableWidgetItem* cell = grid.item(row, column)) {
                ++filled;
                EXPECT_LE(metrics.horizontalAdvance(cell->text()), cellTextRoom(grid, column))
                    << grid.objectName().toStdString() << " row " << row << " column " << column
                    << ": " << cell->text().toStdString();
            }
    EXPECT_GT(filled, 0) << grid.objectName().toStdString();
}

TEST_F(WizardPagesOnScreen, TheSchedulesShowTheirDatesAndFiguresWhole)
{
    QWidget* page = pageAt(fuvClsContractWizDb::PaymentSchedulePage);
    ASSERT_NE(page, nullptr);
    // Number Of Payments, 24 typed, then Figure from the keyboard.
    auto* count = page->findChild<QRadioButton*>(QStringLiteral("optNumberOfPayments"));
    ASSERT_NE(count, nullptr);
    QTest::mouseClick(count, Qt::LeftButton);
    auto* payments = page->findChild<fuvCtlNumberBox*>(QStringLiteral("numNumberOfPayments"));
    ASSERT_NE(payments, nullptr);
    payments->textBox()->setFocus();
    payments->textBox()->selectAll();
    QTest::keyClicks(payments->textBox(), QStringLiteral("24"));
    QTest::keyClick(payments->textBox(), Qt::Key_Tab);
    auto* figure = page->findChild<QPushButton*>(QStringLiteral("cmdNext"));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->text(), QStringLiteral("&Figure"));
    figure->setFocus();
    QTest::keyClick(figure, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return contract()->Figured(); }, 60000));
    EXPECT_EQ(contract()->PaymentSchedule()->NumberOfPayments(), 24);

    // Dated today, the payments run through months and days of two digits.
    const QDate last = contract()->PaymentSchedule()->paymentDate(24);
    auto* contractGrid = page->findChild<QTableWidget*>(QStringLiteral("flxContractSchedule"));
    ASSERT_NE(contractGrid, nullptr);
    ASSERT_NE(contractGrid->item(23, 1), nullptr);
    EXPECT_EQ(contractGrid->item(23, 1)->text(), last.toString(QStringLiteral("M/d/yyyy")));
    expectWholeCells(*contractGrid);
    EXPECT_TRUE(WindowTesting::saveScreenshot(*page, QStringLiteral("wizard-contract-schedule.png")));
    auto* loanGrid = page->findChild<QTableWidget*>(QStringLiteral("flxLoanSchedule"));
    ASSERT_NE(loanGrid, nullptr);
    expectWholeCells(*loanGrid);
    auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("tabSchedule"));
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(2);
    EXPECT_TRUE(WindowTesting::saveScreenshot(*page, QStringLiteral("wizard-loan-schedule.png")));
}

// The last page has no default button: Return presses nothing; the Finish
// button (captioned Close), pressed from the keyboard, ends the wizard.
TEST_F(WizardPagesOnScreen, ReturnOnTheLastPagePressesNoButtonAndCloseEndsTheWizard)
{
    QWidget* page = pageAt(fuvClsContractWizDb::PrintContractPage);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(host->wizard()->Submitted());
    boxes.clear();
    auto* instructions = page->findChild<QLabel*>(QStringLiteral("lblInstructions"));
    ASSERT_NE(instructions, nullptr);
    EXPECT_TRUE(instructions->text().contains(QStringLiteral("Click Finish")));
    auto* finish = page->findChild<QPushButton*>(QStringLiteral("cmdFinish"));
    auto* back = page->findChild<QPushButton*>(QStringLiteral("cmdBack"));
    ASSERT_NE(finish, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(finish->text(), QStringLiteral("&Close"));
    EXPECT_FALSE(finish->isDefault());
    EXPECT_FALSE(back->isDefault());

    // Return in an option presses no button.
    auto* front = page->findChild<QRadioButton*>(QStringLiteral("optContractFront"));
    ASSERT_NE(front, nullptr);
    front->setFocus();
    QTest::keyClick(front, Qt::Key_Return);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(host->wizard()->pageShown(), fuvClsContractWizDb::PrintContractPage);
    EXPECT_TRUE(page->isVisible());

    // Close: nothing printed yet, so it asks first; No keeps the wizard on
    // its last page.
    finish->setFocus();
    boxes.answerNext(Answer::No);
    QTest::keyClick(finish, Qt::Key_Space);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Close Without Printing?"));
    EXPECT_EQ(host->wizard()->pageShown(), fuvClsContractWizDb::PrintContractPage);
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(WindowTesting::saveScreenshot(*page, QStringLiteral("wizard-last-page.png")));

    // Yes ends the wizard, back to the main window.
    boxes.answerNext(Answer::Yes);
    finish->setFocus();
    QTest::keyClick(finish, Qt::Key_Space);
    const QPointer<QWidget> closing(page);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !closing || !closing->isVisible(); }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.isNull(); }, 60000));
    EXPECT_TRUE(form->isVisible());
}

// The summary lists the deferred down payment with its due date whatever its
// amount: a contract without one reads $0.00 on that line.
TEST_F(WizardPagesOnScreen, TheSummaryListsTheDeferredDownPaymentEvenWhenItIsNone)
{
    QWidget* page = pageAt(fuvClsContractWizDb::ContractSummaryPage);
    ASSERT_NE(page, nullptr);
    const QDate due = contract()->PaymentSchedule()->DeferredDate();
    auto* date = page->findChild<QLabel*>(QStringLiteral("lblDeferredDate"));
    auto* amount = page->findChild<QLabel*>(QStringLiteral("numDeferredDownpayment"));
    ASSERT_NE(date, nullptr);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(date->text(), due.toString(QStringLiteral("M/d/yyyy")));
    EXPECT_EQ(amount->text(), QStringLiteral("$0.00"));
    EXPECT_TRUE(date->isVisible());
    EXPECT_TRUE(amount->isVisible());
    EXPECT_TRUE(WindowTesting::saveScreenshot(*page, QStringLiteral("wizard-summary.png")));
}

// Away from a push button (which answers Return while it has the focus),
// the pages up to the payment schedule answer Return with their Next
// button, never with the Edit Contract button they keep hidden: Return in
// the payment schedule's number box figures the contract. (The summary's
// Submit stores the deal and is left to a deliberate press.)
TEST_F(WizardPagesOnScreen, ReturnOnThePagesUpToTheScheduleIsTheirNextButton)
{
    for (const auto shown :
         {fuvClsContractWizDb::SalespersonPage, fuvClsContractWizDb::SelectBuyerPage,
          fuvClsContractWizDb::SelectVehiclePage, fuvClsContractWizDb::EnterTradeInPage,
          fuvClsContractWizDb::AmountFinancedPage, fuvClsContractWizDb::PaymentSchedulePage}) {
        QWidget* page = pageAt(shown);
        ASSERT_NE(page, nullptr) << shown;
        auto* next = page->findChild<QPushButton*>(QStringLiteral("cmdNext"));
        ASSERT_NE(next, nullptr) << shown;
        QWidget* input = nullptr;
        for (QWidget* child : page->findChildren<QWidget*>())
            if (!input && !qobject_cast<QAbstractButton*>(child) && child->isVisible() &&
                child->isEnabled() && (child->focusPolicy() & Qt::TabFocus))
                input = child;
        if (input)
            input->setFocus();
        else if (QWidget* focused = page->focusWidget())
            focused->clearFocus(); // a page with nothing to type into
        QApplication::processEvents();
        EXPECT_TRUE(next->isDefault()) << shown;
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (button != next) {
                EXPECT_FALSE(button->isDefault())
                    << shown << " " << button->objectName().toStdString();
            }
        }
        if (shown == fuvClsContractWizDb::PaymentSchedulePage) {
            auto* count = page->findChild<QRadioButton*>(QStringLiteral("optNumberOfPayments"));
            ASSERT_NE(count, nullptr);
            QTest::mouseClick(count, Qt::LeftButton);
            auto* payments =
                page->findChild<fuvCtlNumberBox*>(QStringLiteral("numNumberOfPayments"));
            ASSERT_NE(payments, nullptr);
            payments->textBox()->setFocus();
            payments->textBox()->selectAll();
            QTest::keyClicks(payments->textBox(), QStringLiteral("30"));
            ASSERT_FALSE(contract()->Figured());
            QTest::keyClick(payments->textBox(), Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return contract()->Figured(); }, 60000));
            EXPECT_EQ(contract()->PaymentSchedule()->NumberOfPayments(), 30);
        }
    }
}

// Search on the buyers page opens Select Customer on its own, empty: the
// number typed on the page is not handed to it, and closing it without a
// choice leaves the buyer as typed.
TEST_F(WizardPagesOnScreen, SearchOpensSelectCustomerEmptyAndAClosedSearchKeepsTheBuyer)
{
    QWidget* page = pageAt(fuvClsContractWizDb::SelectBuyerPage);
    ASSERT_NE(page, nullptr);
    auto* search = page->findChild<QPushButton*>(QStringLiteral("cmdBuyer1Search"));
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(search->isVisible());
    auto seen = std::make_shared<QStringList>();
    WindowTesting::whenModal("qevFrmEnterCustomerInfo", [seen](QWidget* chooser) {
        *seen << chooser->windowTitle();
        auto* ssn = chooser->findChild<QLineEdit*>(QStringLiteral("mskBuyerSSN"));
        *seen << (ssn ? ssn->text().remove(QRegularExpression(QStringLiteral("[^0-9]")))
                      : QStringLiteral("<no SSN box>"));
        static_cast<QDialog*>(chooser)->reject();
    });
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Space);
    EXPECT_EQ(*seen, (QStringList{QStringLiteral("Select Customer"), QString()}));
    EXPECT_EQ(contract()->Buyer1()->SSN(), QStringLiteral("555-11-2222"));
    EXPECT_EQ(contract()->Buyer1()->FirstName(), QStringLiteral("Ana"));
}

// The keyboard of a dealer typing at full speed: each key goes to the window
// that has the keyboard, an open list's while it is open, as the window
// system gives it, and what the key set going runs before the next key.
QWindow* keyboardWindow(QWidget& window)
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->windowHandle() : window.windowHandle();
}

void typeAtSpeed(QWidget& window, const QString& typed)
{
    for (const QChar character : typed) {
        QTest::keyClick(keyboardWindow(window), character.toLatin1());
        QApplication::processEvents();
    }
}

void pressAtSpeed(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(keyboardWindow(window), key, modifiers);
    QApplication::processEvents();
}

std::string focusName()
{
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->metaObject()->className() + std::string(" ") +
                         focused->objectName().toStdString()
                   : std::string("no focus");
}

// The focus is in the box, or in its open list.
bool focusIsIn(const QWidget* box)
{
    for (const QWidget* in = QApplication::focusWidget(); in; in = in->parentWidget())
        if (in == box)
            return true;
    return false;
}

bool takesTab(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

// The boxes Tab and Shift+Tab go to from the box.
QWidget* tabbedAfter(QWidget* box)
{
    QWidget* next = box->nextInFocusChain();
    while (next != box && (!takesTab(next) || box->isAncestorOf(next)))
        next = next->nextInFocusChain();
    return next;
}

QWidget* tabbedBefore(QWidget* box)
{
    QWidget* previous = box->previousInFocusChain();
    while (previous != box && (!takesTab(previous) || box->isAncestorOf(previous)))
        previous = previous->previousInFocusChain();
    return previous;
}

QString boxText(const QWidget* box)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(box))
        return edit->displayText();
    if (const auto* list = qobject_cast<const QComboBox*>(box))
        return list->currentText();
    return QStringLiteral("<not a text box: %1>").arg(QLatin1String(box->metaObject()->className()));
}

// A buyer's particulars open for entry as a new customer's number is typed.
void typeNewCustomerNumber(QWidget& page, int buyer, const QString& digits)
{
    auto* ssn = page.findChild<QLineEdit*>(QStringLiteral("mskBuyer%1SSN").arg(buyer));
    ASSERT_NE(ssn, nullptr);
    ssn->setFocus();
    ssn->selectAll();
    QTest::keyClicks(ssn, digits);
    QApplication::processEvents();
}

struct OpenListRow {
    fuvClsContractWizDb::Page page;
    const char* number; // a new customer's, typed first
    int newCustomer;    // the buyer whose particulars it opens, or 0
    const char* box;
    const char* typed;     // into the open list
    Qt::Key arrow;         // pressed after it, or 0
    const char* kept;      // the box's text after Tab
    const char* nextTyped; // into the box Tab goes on to
};

// Tabbing into a box whose list drops on entry, typing into the open list and
// tabbing on: the list closes, the box keeps what was typed, and what is typed
// next lands in the next box, with nothing lost on the way.
TEST_F(WizardPagesOnScreen, TabLeavesADroppedListAndTheTypingGoesOn)
{
    const auto none = Qt::Key(0);
    const OpenListRow rows[] = {
        {fuvClsContractWizDb::SelectBuyerPage, "345678901", 1, "cboBuyer1State", "", none, "TX",
         "78705"},
        {fuvClsContractWizDb::SelectBuyerPage, "345678902", 1, "cboBuyer1State", "NM", none, "NM",
         "78705"},
        {fuvClsContractWizDb::SelectBuyerPage, "456789012", 2, "cboBuyer2State", "ok", none, "OK",
         "73301"},
        {fuvClsContractWizDb::SelectBuyerPage, "", 0, "cboInsuranceCoverage", "full", none, "Full",
         "P-4471"},
        {fuvClsContractWizDb::SelectBuyerPage, "", 0, "cboInsuranceCoverage", "", none,
         "Full", "P-4471"},
        {fuvClsContractWizDb::EnterTradeInPage, "", 0, "cboTradeInMake", "", none, "", ""},
        {fuvClsContractWizDb::EnterTradeInPage, "", 0, "cboTradeInTitle", "s", none, "Salvage",
         ""},
        {fuvClsContractWizDb::AmountFinancedPage, "", 0, "cboLicenseFee", "", Qt::Key_Down,
         " Default", ""},
    };
    for (const OpenListRow& row : rows) {
        SCOPED_TRACE(std::string(row.box) + " typed \"" + row.typed + "\"");
        QWidget* page = pageAt(row.page);
        ASSERT_NE(page, nullptr);
        if (row.newCustomer != 0)
            typeNewCustomerNumber(*page, row.newCustomer, QString::fromLatin1(row.number));
        auto* box = page->findChild<QComboBox*>(QString::fromLatin1(row.box));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(takesTab(box));
        QWidget* before = tabbedBefore(box);
        QWidget* after = tabbedAfter(box);
        before->setFocus();
        QApplication::processEvents();
        ASSERT_FALSE(box->view()->isVisible());

        pressAtSpeed(*page, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->view()->isVisible(); }))
            << "the list drops as the box is entered";
        typeAtSpeed(*page, QString::fromLatin1(row.typed));
        if (row.arrow != none)
            pressAtSpeed(*page, row.arrow);
        pressAtSpeed(*page, Qt::Key_Tab);
        EXPECT_FALSE(box->view()->isVisible());
        EXPECT_EQ(boxText(box), QString::fromUtf8(row.kept));
        ASSERT_TRUE(focusIsIn(after)) << focusName() << " instead of "
                                       << after->objectName().toStdString();
        typeAtSpeed(*page, QString::fromLatin1(row.nextTyped));
        EXPECT_TRUE(boxText(after).contains(QString::fromLatin1(row.nextTyped)))
            << boxText(after).toStdString();

        if (row.newCustomer == 1) {
            EXPECT_TRUE(WindowTesting::saveScreenshot(
                *page, QStringLiteral("wizard-row-typed-through-the-state-list.png")));
        }

        // Shift+Tab goes back through the box, out of its dropped list again
        // (the licence fee drops only while no fee is chosen).
        pressAtSpeed(*page, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(focusIsIn(box)) << focusName();
        if (std::string(row.box) != "cboLicenseFee") {
            ASSERT_TRUE(QTest::qWaitFor([box] { return box->view()->isVisible(); }));
        }
        pressAtSpeed(*page, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_FALSE(box->view()->isVisible());
        EXPECT_TRUE(focusIsIn(before)) << focusName();
        EXPECT_EQ(boxText(box), QString::fromUtf8(row.kept));
    }
}

// Escape closes a dropped list and leaves the focus in its box, which keeps
// its entry.
TEST_F(WizardPagesOnScreen, EscapeClosesADroppedListAndKeepsTheBox)
{
    QWidget* page = pageAt(fuvClsContractWizDb::SelectBuyerPage);
    ASSERT_NE(page, nullptr);
    typeNewCustomerNumber(*page, 1, QStringLiteral("345678901"));
    auto* state = page->findChild<QComboBox*>(QStringLiteral("cboBuyer1State"));
    ASSERT_NE(state, nullptr);
    tabbedBefore(state)->setFocus();
    QApplication::processEvents();
    pressAtSpeed(*page, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([state] { return state->view()->isVisible(); }));
    const QString shown = state->currentText();
    pressAtSpeed(*page, Qt::Key_Escape);
    EXPECT_FALSE(state->view()->isVisible());
    EXPECT_TRUE(page->isVisible()) << "Escape is the list's, not the page's";
    EXPECT_EQ(QApplication::focusWidget(), state) << focusName();
    EXPECT_EQ(state->currentText(), shown);
    // The list does not drop again by itself; Tab goes on.
    pressAtSpeed(*page, Qt::Key_Tab);
    EXPECT_FALSE(state->view()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), tabbedAfter(state));
}

// A new customer's whole row typed at full speed with Tab between the boxes,
// through the state list that drops on the way: every box keeps its part.
TEST_F(WizardPagesOnScreen, ANewCustomersRowTypedAtSpeedLandsInEveryBox)
{
    QWidget* page = pageAt(fuvClsContractWizDb::SelectBuyerPage);
    ASSERT_NE(page, nullptr);
    auto* ssn = page->findChild<QLineEdit*>(QStringLiteral("mskBuyer1SSN"));
    ASSERT_NE(ssn, nullptr);
    ssn->setFocus();
    ssn->selectAll();
    QApplication::processEvents();
    const QStringList row{QStringLiteral("345678901"), QStringLiteral("D2345678"),
                          QStringLiteral("02141980"),  QStringLiteral("Ana"),
                          QStringLiteral("Garcia"),    QStringLiteral("12 Pine Rd"),
                          QStringLiteral("Austin"),    QString(),
                          QStringLiteral("78705"),     QStringLiteral("5125550144")};
    for (const QString& part : row) {
        typeAtSpeed(*page, part);
        pressAtSpeed(*page, Qt::Key_Tab);
    }
    auto* state = page->findChild<QComboBox*>(QStringLiteral("cboBuyer1State"));
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->view()->isVisible());
    const QSharedPointer<fuvClsPerson> buyer = contract()->Buyer1();
    EXPECT_EQ(buyer->SSN(), QStringLiteral("345-67-8901"));
    EXPECT_EQ(buyer->DriverLicense(), QStringLiteral("D2345678"));
    EXPECT_EQ(buyer->DateOfBirth(), QDate(1980, 2, 14));
    EXPECT_EQ(buyer->FirstName(), QStringLiteral("Ana"));
    EXPECT_EQ(buyer->LastName(), QStringLiteral("Garcia"));
    EXPECT_EQ(buyer->address()->Street(), QStringLiteral("12 Pine Rd"));
    EXPECT_EQ(buyer->address()->City(), QStringLiteral("Austin"));
    EXPECT_EQ(buyer->address()->State(), QStringLiteral("TX"));
    EXPECT_EQ(buyer->address()->ZipCode(), QStringLiteral("78705"));
    EXPECT_EQ(buyer->HomePhone()->Number(), QStringLiteral("(512) 555-0144"));
    auto* workPhone = page->findChild<QLineEdit*>(QStringLiteral("mskBuyer1WorkPhone"));
    ASSERT_NE(workPhone, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), workPhone) << focusName();
}

} // namespace WizardPagesOnScreenTest
