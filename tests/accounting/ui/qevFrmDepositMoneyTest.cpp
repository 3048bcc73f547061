#include "accounting/ui/qevFrmDepositMoney.h"

#include "accounting/DepositFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDepositItemList.h"
#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/ui/PickerDepositChoosers.h"
#include "accounting/ui/VoreDepositServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "app/qevClsPreferences.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "printing/PdfText.h"
#include "service/qevClsVoreClient.h"
#include "support/FakeDirectPrintPort.h"
#include "support/ScriptedMessageBox.h"
#include "support/TemporaryRegistry.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Texts the grid cuts: a visible cell whose text is wider than its column
// (a run of stars is a separator line, drawn as wide as the column).
QStringList cutTexts(const QTableWidget& grid)
{
    QStringList cut;
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QTableWidgetItem* item = grid.item(row, column);
            if (!item || item->text().isEmpty() ||
                item->text().count(QLatin1Char('*')) == item->text().size())
                continue;
            if (QFontMetrics(grid.font()).horizontalAdvance(item->text()) >
                grid.columnWidth(column))
                cut.append(item->text());
        }
        const QTableWidgetItem* heading = grid.horizontalHeaderItem(column);
        if (heading && !grid.horizontalHeader()->isHidden() &&
            QFontMetrics(grid.horizontalHeader()->font()).horizontalAdvance(heading->text()) >
                grid.columnWidth(column))
            cut.append(heading->text());
    }
    return cut;
}

// The program's results list, answered by the test: the row named is picked
// with OK, row 0 cancels. The customer is the one the test names.
class ScriptedDepositChoosers final : public PickerDepositChoosers {
public:
    using PickerDepositChoosers::PickerDepositChoosers;

    std::shared_ptr<qevClsAccountDeposit>
    chooseSavedDeposit(QWidget* parent, qint32 purpose,
                       std::shared_ptr<qevClsAccountDeposits> deposits) override
    {
        asked.append(purpose);
        answer();
        return PickerDepositChoosers::chooseSavedDeposit(parent, purpose, std::move(deposits));
    }
    std::shared_ptr<qevClsCashedCheck>
    chooseCashedCheck(QWidget* parent, std::shared_ptr<qevClsCashedChecks> checks) override
    {
        asked.append(58);
        answer();
        return PickerDepositChoosers::chooseCashedCheck(parent, std::move(checks));
    }
    bool chooseCustomer(QWidget*, qevClsPerson& person) override
    {
        if (personId == -1)
            return false;
        person.setId(personId);
        person.setFirstName(u"Ann"_s);
        person.setLastName(u"Lee"_s);
        return true;
    }

    int rowToChoose = 1;
    qint32 personId = -1;
    QList<qint32> asked;

private:
    void answer()
    {
        WindowTesting::whenModal("qevFrmQueryResults", [this](QWidget* results) {
            WindowTesting::saveScreenshot(*results,
                                          u"qevFrmQueryResults-action-%1.png"_s.arg(asked.last()));
            if (rowToChoose < 1) {
                QTest::mouseClick(results->findChild<QPushButton*>(u"cmdExit"_s), Qt::LeftButton);
                return;
            }
            // The results grid shows the list's first item in its first row.
            results->findChild<QTableWidget*>(u"grdResults"_s)->setCurrentCell(rowToChoose - 1, 0);
            QTest::mouseClick(results->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
        });
    }
};

// Notes whether the window was busy as each message box came up, and lets
// the box installed before answer it.
class BusyWitness final : public MessageBoxPort {
public:
    explicit BusyWitness(const QWidget* window) : m_window(window), m_previous(MessageBox::port())
    {
        MessageBox::setPort(this);
    }
    ~BusyWitness() override { MessageBox::setPort(m_previous); }
    BusyWitness(const BusyWitness&) = delete;
    BusyWitness& operator=(const BusyWitness&) = delete;

    Answer ask(const Request& request) override
    {
        busy.append(modMainForm::isBusy(m_window));
        return m_previous->ask(request);
    }

    QList<bool> busy;

private:
    const QWidget* m_window;
    MessageBoxPort* m_previous;
};

class DepositMoneyWindowTest : public DepositTest {
protected:
    void SetUp() override
    {
        DepositTest::SetUp();
        client = std::make_unique<qevClsVoreClient>();
        services = std::make_unique<VoreDepositServices>(*client, 1);
        choosers = std::make_unique<ScriptedDepositChoosers>(*client, 1);
    }

    // Brings the button's tab to the front first, as the user must.
    void click(qevFrmDepositMoney& window, const QString& name)
    {
        auto* button = window.findChild<QPushButton*>(name);
        auto* tabs = window.findChild<QTabWidget*>(u"SSTab1"_s);
        for (int index = 0; index < tabs->count(); ++index)
            if (tabs->widget(index)->isAncestorOf(button))
                tabs->setCurrentIndex(index);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static void showTab(qevFrmDepositMoney& window, const QString& caption)
    {
        auto* tabs = window.findChild<QTabWidget*>(u"SSTab1"_s);
        for (int index = 0; index < tabs->count(); ++index)
            if (tabs->tabText(index) == caption)
                tabs->setCurrentIndex(index);
    }

    void load(qevFrmDepositMoney& window, const QString& location, bool cards = false)
    {
        auto* combo = window.findChild<QComboBox*>(u"cboLocation"_s);
        combo->setCurrentIndex(combo->findText(location));
        window.findChild<QRadioButton*>(cards ? u"optCreditCard"_s : u"optOther"_s)
            ->setChecked(true);
        click(window, u"cmdLoadUndepositedPayments"_s);
    }

    // Stores the location's undeposited payments of the kind as a deposit
    // that actually banked the amount given; returns its number.
    qint32 saveDeposit(bool cards, double actual)
    {
        auto deposit = undeposited(u"01"_s, cards);
        if (cards)
            deposit->actualCreditCardDeposited = actual;
        else
            deposit->ActualCashDeposited = actual;
        deposit->surplusAmount =
            actual - (cards ? deposit->totalCreditCard() : deposit->totalCash());
        qevClsErrorMsgs errors;
        EXPECT_TRUE(deposit->addToDB(errors)) << errors.Display().toStdString();
        return deposit->DepositNumber;
    }

    // The row the saved-deposit list of the kind shows the deposit in.
    int rowOf(qint32 depositNumber, bool cards)
    {
        qevClsErrorMsgs errors;
        const auto list = services->getaccountDepositList(cards, !cards, QString(), errors);
        for (int row = 1; row <= list->Count(); ++row)
            if (list->item(row)->DepositNumber == depositNumber)
                return row;
        return 0;
    }

    // Selects the grid row as a click on it does.
    static void select(qevFrmDepositMoney& window, int row)
    {
        QTableWidget* grid = window.grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 0)).center());
    }

    void loadExisting(qevFrmDepositMoney& window, bool cards)
    {
        load(window, u"Existing Deposit"_s, cards);
    }

    ScriptedMessageBox boxes;
    std::unique_ptr<ScriptedDepositChoosers> choosers;
    std::unique_ptr<qevClsVoreClient> client;
    std::unique_ptr<VoreDepositServices> services;
};

} // namespace

TEST_F(DepositMoneyWindowTest, LoadCountAndMarkAsDeposited)
{
    payment(1, 1234.5);
    payment(2, 200);
    qevFrmDepositMoney window(*services);
    window.show();
    click(window, u"cmdLoadUndepositedPayments"_s);
    EXPECT_EQ(boxes.take(),
              QStringList{u"Error.|To Load, choose 'Exisiting Deposit' \nOr the Location for the "
                          u"current undeposited payments."_s});

    load(window, u"01"_s);
    ASSERT_FALSE(window.grid()->isHidden());
    EXPECT_EQ(window.grid()->item(1, 6)->text(), u"1234.5"_s);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalCash"_s)->value(), 1234.5);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalCheck"_s)->value(), 200);

    // Twelve hundreds, a twenty, a ten, four ones and fifty cents.
    window.numberBox(u"num100"_s)->setValue(12);
    window.numberBox(u"num20"_s)->setValue(1);
    window.numberBox(u"num10"_s)->setValue(1);
    window.numberBox(u"num1"_s)->setValue(4);
    window.numberBox(u"numOtherMoney"_s)->setValue(0.5);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotal100"_s)->value(), 1200);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalDepositedCash"_s)->value(), 1234.5);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotal"_s)->value(), 1434.5);
    EXPECT_TRUE(window.findChild<QLabel*>(u"lblSurplus"_s)->isHidden());

    window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s)->selectItem(bank, true, false);
    boxes.answerNext(ScriptedMessageBox::Answer::Yes);
    click(window, u"cmdUpdateDeposit"_s);
    EXPECT_EQ(boxes.take(), (QStringList{u"Confirmation Required.|NEW deposit to be made with \n"
                                         u"cash = 1234.5\nmoneyorders and checks = 200\n"
                                         u"credit card = 0. Correct?"_s,
                                         u"Success!|Deposit complete!"_s}));
    EXPECT_EQ(window.accountDeposit->DepositNumber, 1);
    EXPECT_EQ(count(u"tblPayment"_s, u"depositid = 1"_s), 2);
    auto* print = window.findChild<QPushButton*>(u"cmdPrintDeposit"_s);
    EXPECT_TRUE(print->isEnabled());
    WindowTesting::saveScreenshot(window, u"qevFrmDepositMoney.png"_s);

    // The record goes straight to the printer with the tally's bill counts.
    if (PdfText::available()) {
        FakeDirectPrintPort port(u"deposit-window-record"_s);
        print->setFocus();
        QTest::keyClick(print, Qt::Key_Space);
        EXPECT_TRUE(boxes.take().isEmpty());
        ASSERT_EQ(port.jobs().size(), 1);
        EXPECT_TRUE(port.jobs().first().ended);
        const QString text = PdfText::text(port.jobs().first().path).simplified();
        for (const QString& expected : {u"Deposit Record For Deposit 1"_s, u"12 100 1200"_s,
                                        u"1 20 20"_s, u"4 1 4"_s, u"Deposit = 1434.50"_s})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

// The surplus row comes and goes as the cash is counted; the rows around
// it keep where they stand, so the box being typed into does not move.
TEST_F(DepositMoneyWindowTest, CountingTheCashMovesNoBox)
{
    payment(1, 500);
    qevFrmDepositMoney window(*services);
    window.show();
    load(window, u"01"_s);
    showTab(window, u"Deposit"_s);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QStringList names{u"dtpDepositDate"_s, u"numTotalCash"_s, u"numTotal"_s, u"num100"_s};
    const auto places = [&](double hundreds) {
        window.numberBox(u"num100"_s)->setValue(hundreds);
        QApplication::processEvents();
        QList<QPoint> found;
        for (const QString& name : names) {
            const auto* control = window.findChild<QWidget*>(name);
            found.append(control ? control->mapTo(&window, QPoint(0, 0)) : QPoint(-1, -1));
        }
        return found;
    };
    // The window settles its size once the tab is shown: one count first.
    places(4);
    const QList<QPoint> counted = places(5);
    ASSERT_TRUE(window.findChild<QLabel*>(u"lblSurplus"_s)->isHidden());
    const QList<QPoint> shortCount = places(4);
    ASSERT_FALSE(window.findChild<QLabel*>(u"lblSurplus"_s)->isHidden());
    WindowTesting::saveScreenshot(window, u"qevFrmDepositMoney-short-count.png"_s);
    const QList<QPoint> countedAgain = places(5);
    ASSERT_TRUE(window.findChild<QLabel*>(u"lblSurplus"_s)->isHidden());
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_EQ(shortCount.at(i), counted.at(i)) << names.at(i).toStdString();
        EXPECT_EQ(countedAgain.at(i), counted.at(i)) << names.at(i).toStdString();
    }
}

// Cents typed into the tally's "Other" box stay cents, and the deposit
// proposed and stored is the amount typed.
TEST_F(DepositMoneyWindowTest, CentsTypedIntoTheTallyAreDeposited)
{
    payment(1, 6275.83);
    qevFrmDepositMoney window(*services);
    window.show();
    load(window, u"01"_s);
    showTab(window, u"Deposit"_s);
    auto* other = window.numberBox(u"numOtherMoney"_s);
    other->textBox()->setFocus();
    QTest::keyClicks(other->textBox(), u"6275.83"_s);
    QTest::keyClick(other->textBox(), Qt::Key_Tab);
    EXPECT_NEAR(other->value(), 6275.83, 0.001);
    EXPECT_NEAR(window.numberBox(u"numTotalDepositedCash"_s)->value(), 6275.83, 0.001);
    EXPECT_EQ(other->textBox()->text(), u"$6,275.83"_s);
    EXPECT_TRUE(window.findChild<QLabel*>(u"lblSurplus"_s)->isHidden());
    // The bill lines are amounts too.
    auto* hundreds = window.numberBox(u"num100"_s);
    hundreds->textBox()->setFocus();
    QTest::keyClicks(hundreds->textBox(), u"3"_s);
    QTest::keyClick(hundreds->textBox(), Qt::Key_Tab);
    EXPECT_EQ(window.numberBox(u"numTotal100"_s)->textBox()->text(), u"$300.00"_s);
    hundreds->setValue(0);
    WindowTesting::saveScreenshot(window, u"qevFrmDepositMoney-cents.png"_s);

    window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s)->selectItem(bank, true, false);
    boxes.answerNext(ScriptedMessageBox::Answer::Yes);
    click(window, u"cmdUpdateDeposit"_s);
    EXPECT_EQ(boxes.take(), (QStringList{u"Confirmation Required.|NEW deposit to be made with \n"
                                         u"cash = 6275.83\nmoneyorders and checks = 0\n"
                                         u"credit card = 0. Correct?"_s,
                                         u"Success!|Deposit complete!"_s}));
    EXPECT_NEAR(window.accountDeposit->ActualCashDeposited, 6275.83, 0.001);
    EXPECT_EQ(count(u"tblPayment"_s, u"depositid = 1"_s), 1);
}

// The surplus account is the user's to choose, the deposit's own bank
// included: a short count is stored against whichever account was chosen.
TEST_F(DepositMoneyWindowTest, TheShortCashGoesToTheChosenAccountEvenTheDepositsOwn)
{
    payment(1, 7609.69);
    qevFrmDepositMoney window(*services);
    window.show();
    load(window, u"01"_s);
    showTab(window, u"Deposit"_s);
    auto* other = window.numberBox(u"numOtherMoney"_s);
    other->textBox()->setFocus();
    QTest::keyClicks(other->textBox(), u"6275.83"_s);
    QTest::keyClick(other->textBox(), Qt::Key_Tab);
    EXPECT_EQ(window.findChild<QLabel*>(u"lblSurplus"_s)->text(),
              u"Account extra cash to be deposited to."_s);
    window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s)->selectItem(bank, true, false);
    auto* surplus = window.findChild<qevCtrlAcctListCombo*>(u"cboSurplusAccount"_s);
    surplus->selectItem(bank, true, false);
    WindowTesting::saveScreenshot(window, u"qevFrmDepositMoney-short-cash.png"_s);
    auto* mark = window.findChild<QPushButton*>(u"cmdUpdateDeposit"_s);
    mark->setFocus();
    boxes.answerNext(ScriptedMessageBox::Answer::Yes);
    QTest::keyClick(mark, Qt::Key_Space);
    EXPECT_EQ(boxes.take(), (QStringList{u"Confirmation Required.|NEW deposit to be made with \n"
                                         u"cash = 6275.83\nmoneyorders and checks = 0\n"
                                         u"credit card = 0. Correct?"_s,
                                         u"Success!|Deposit complete!"_s}));
    EXPECT_NEAR(value(u"SELECT amount FROM tblSurplusDeposit"_s).toDouble(), -1333.86, 0.005);
    EXPECT_EQ(value(u"SELECT fromAccount FROM tblSurplusDeposit"_s).toInt(), bank);
    // Stored, the deposit may still be corrected and stored again.
    EXPECT_TRUE(mark->isEnabled());
}

// Each caption of the surplus account box stands whole beside it.
TEST_F(DepositMoneyWindowTest, TheSurplusCaptionStandsWhole)
{
    payment(1, 100);
    payment(4, 1000);
    struct Case {
        bool cards;
        const char16_t* typed; // into "Other", or the actual card amount
        const char16_t* caption;
    };
    for (const Case c : {Case{false, u"90", u"Account extra cash to be deposited to."},
                         Case{false, u"110", u"Account extra cash is coming from."},
                         Case{true, u"970", u"Credit Card Fee Expense Account"}}) {
        const QString caption = QString::fromUtf16(c.caption);
        SCOPED_TRACE(caption.toStdString());
        qevFrmDepositMoney window(*services);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        load(window, u"01"_s, c.cards);
        showTab(window, u"Deposit"_s);
        auto* box = window.numberBox(c.cards ? u"numActualCredit"_s : u"numOtherMoney"_s);
        box->textBox()->setFocus();
        box->textBox()->selectAll();
        QTest::keyClicks(box->textBox(), QString::fromUtf16(c.typed));
        QTest::keyClick(box->textBox(), Qt::Key_Tab);
        auto* label = window.findChild<QLabel*>(u"lblSurplus"_s);
        ASSERT_EQ(label->text(), caption);
        ASSERT_TRUE(label->isVisible());
        // The row's layout settles once the pending layout requests ran.
        const int needed = QFontMetrics(label->font()).horizontalAdvance(caption);
        EXPECT_TRUE(QTest::qWaitFor([&] { return label->width() >= needed; }))
            << label->width() << " < " << needed;
        WindowTesting::saveScreenshot(window, u"qevFrmDepositMoney-surplus-%1.png"_s.arg(c.typed));
    }
}

TEST_F(DepositMoneyWindowTest, TheLoadedPaymentsShowTheirTextsWhole)
{
    payment(1, 7609.69);
    payment(2, 1234.5);
    qevFrmDepositMoney window(*services);
    window.show();
    load(window, u"01"_s);
    ASSERT_FALSE(window.grid()->isHidden());
    EXPECT_EQ(cutTexts(*window.grid()), QStringList());
    WindowTesting::saveScreenshot(window, u"qevFrmDepositMoney-columns.png"_s);

    // Ctrl+C copies the cells selected from the one last pressed; Ctrl+A
    // selects the whole grid.
    QTableWidget& grid = *window.grid();
    const QPoint first = grid.visualRect(grid.model()->index(1, 0)).center();
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, first);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, first);
    grid.setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
    grid.setCurrentCell(2, 1, QItemSelectionModel::NoUpdate);
    QApplication::clipboard()->clear();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    const auto row = [&grid](int r) -> QString {
        return grid.item(r, 0)->text() + u"\t"_s + grid.item(r, 1)->text() + u"\r\n"_s;
    };
    // The headings of the copied columns come first.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              QString(row(0) + row(1) + row(2)).toStdString());
    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(grid.item(grid.rowCount() - 1, grid.columnCount() - 1)->isSelected());

    // The same keys reaching the window from another of its controls.
    grid.clearSelection();
    grid.setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
    grid.setCurrentCell(2, 1, QItemSelectionModel::NoUpdate);
    auto* reset = window.findChild<QPushButton*>(u"cmdReset"_s);
    reset->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(reset, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              QString(row(0) + row(1) + row(2)).toStdString());
    QTest::keyClick(reset, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(grid.item(grid.rowCount() - 1, grid.columnCount() - 1)->isSelected());
}

TEST_F(DepositMoneyWindowTest, CardFeeNeedsItsAccountAndStoresTheDifference)
{
    payment(4, 1000);
    qevFrmDepositMoney window(*services);
    window.show();
    load(window, u"01"_s, true);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numActualCredit"_s)->value(), 1000);
    window.numberBox(u"numActualCredit"_s)->setValue(970);
    EXPECT_FALSE(window.findChild<QLabel*>(u"lblSurplus"_s)->isHidden());
    EXPECT_EQ(window.findChild<QLabel*>(u"lblSurplus"_s)->text(),
              u"Credit Card Fee Expense Account"_s);
    window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s)->selectItem(bank, true, false);
    showTab(window, u"Deposit"_s);
    WindowTesting::saveScreenshot(window, u"qevFrmDepositMoney-card.png"_s);
    click(window, u"cmdUpdateDeposit"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Error.|Please choose the surplus account."_s});
    window.findChild<qevCtrlAcctListCombo*>(u"cboSurplusAccount"_s)
        ->selectItem(cardFees, true, false);
    click(window, u"cmdUpdateDeposit"_s);
    ASSERT_EQ(boxes.take().size(), 2);
    EXPECT_DOUBLE_EQ(value(u"SELECT amount FROM tblSurplusDeposit"_s).toDouble(), -30);
    EXPECT_EQ(value(u"SELECT fromAccount FROM tblSurplusDeposit"_s).toInt(), cardFees);
}

namespace {

// Counts the times a widget is shown.
class DepositNoticeWatch final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        return false;
    }
    int shown = 0;
};

} // namespace

TEST_F(DepositMoneyWindowTest, RemovingEntriesTrimsTheDeposit)
{
    payment(1, 100, u"01"_s, QDate(2024, 3, 1));
    payment(1, 50, u"01"_s, QDate(2024, 3, 2));
    const qint32 last = payment(1, 25, u"01"_s, QDate(2024, 3, 3));
    qevFrmDepositMoney window(*services);
    window.show();
    // Until an entry is chosen, a notice holds the Remove frame's place.
    const auto* removeFrame = window.findChild<QWidget*>(u"fmeRemove"_s);
    const auto* notAvailable = window.findChild<QWidget*>(u"fmeFeatureNotAvailable"_s);
    ASSERT_NE(notAvailable, nullptr);
    EXPECT_TRUE(removeFrame->isHidden());
    EXPECT_FALSE(notAvailable->isHidden());
    EXPECT_EQ(window.findChild<QLabel*>(u"lblFeature"_s)->text(),
              u"This Feature is not available.\nPlease click an item on the grid."_s);
    click(window, u"cmdRemoveRecieptNumber"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
    load(window, u"01"_s);
    window.grid()->setCurrentCell(2, 0);
    EXPECT_FALSE(removeFrame->isHidden());
    EXPECT_TRUE(notAvailable->isHidden());
    // The notice covers the grid while the entry is taken out.
    auto* notice = window.findChild<QLabel*>(u"lblNoPaymentsChosen"_s);
    DepositNoticeWatch watch;
    notice->installEventFilter(&watch);
    click(window, u"cmdRemoveRecieptNumber"_s);
    EXPECT_EQ(watch.shown, 1);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(window.accountDeposit->reciepts().Count(), 2);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalCash"_s)->value(), 125);
    // The entry now in the grid's current row is the one selected.
    EXPECT_EQ(window.grid()->currentRow(), 2);
    EXPECT_FALSE(removeFrame->isHidden());
    EXPECT_EQ(qint32(window.numberBox(u"numRecieptNum"_s)->value()), last);
    window.grid()->setCurrentCell(1, 0);
    click(window, u"cmdRemove"_s);
    EXPECT_EQ(window.accountDeposit->reciepts().Count(), 1);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalCash"_s)->value(), 100);
}

TEST_F(DepositMoneyWindowTest, TheSelectionKeepsNamingItsEntryAfterTrimming)
{
    db->connect()->execute(u"INSERT INTO tblLocation (Location_ID, Location_Name, "
                           u"isActiveLocation, isCurrentLocation) VALUES (?, ?, ?, ?)"_s,
                           {u"02"_s, u"Second Lot"_s, true, false});
    // The lower receipt number is the later payment: trimming after the
    // second row's date takes the first row away.
    payment(1, 100, u"01"_s, QDate(2024, 3, 5));
    const qint32 kept = payment(1, 50, u"01"_s, QDate(2024, 3, 1));
    payment(1, 25, u"02"_s, QDate(2024, 3, 1));
    qevFrmDepositMoney window(*services);
    window.show();
    load(window, u"01"_s);
    select(window, 2);
    click(window, u"cmdRemove"_s);
    ASSERT_EQ(window.accountDeposit->reciepts().Count(), 1);
    EXPECT_EQ(window.accountDeposit->reciepts().item(1)->id, kept);
    // Removing by number takes the entry still selected.
    click(window, u"cmdRemoveRecieptNumber"_s);
    EXPECT_EQ(window.accountDeposit->reciepts().Count(), 0);
    EXPECT_TRUE(boxes.take().isEmpty());

    // A selection left behind by loading another location names nothing
    // there: the trimming buttons leave the new deposit as it is.
    load(window, u"01"_s);
    ASSERT_EQ(window.accountDeposit->reciepts().Count(), 2);
    select(window, 2);
    load(window, u"02"_s);
    ASSERT_EQ(window.accountDeposit->reciepts().Count(), 1);
    click(window, u"cmdRemove"_s);
    click(window, u"cmdRemoveRecieptNumber"_s);
    EXPECT_EQ(window.accountDeposit->reciepts().Count(), 1);
    EXPECT_TRUE(boxes.take().isEmpty());
}

// A click selects the entry it lands on, also when that cell is already the
// grid's current one (the grid redrawn under it, the selection gone).
TEST_F(DepositMoneyWindowTest, AClickOnTheCurrentCellSelectsItsEntry)
{
    const qint32 first = payment(1, 100);
    payment(1, 50);
    qevFrmDepositMoney window(*services);
    window.show();
    load(window, u"01"_s);
    auto* removeFrame = window.findChild<QWidget*>(u"fmeRemove"_s);
    ASSERT_TRUE(removeFrame->isHidden());
    {
        const QSignalBlocker quiet(window.grid());
        window.grid()->setCurrentCell(1, 0);
    }
    select(window, 1);
    EXPECT_FALSE(removeFrame->isHidden());
    EXPECT_DOUBLE_EQ(window.numberBox(u"numRecieptNum"_s)->value(), first);
}

// Reset clears the amounts of the deposit and its tally; the cashed-check
// look-up's amount range stays as the user set it.
TEST_F(DepositMoneyWindowTest, ResetLeavesTheLookUpRangeAlone)
{
    payment(1, 100);
    qevFrmDepositMoney window(*services);
    window.show();
    load(window, u"01"_s);
    window.numberBox(u"num20"_s)->setValue(2);
    window.numberBox(u"numMinAmt"_s)->setValue(10);
    window.numberBox(u"numMaxAmt"_s)->setValue(90);
    click(window, u"cmdReset"_s);
    for (const QString& cleared : {u"num20"_s, u"numTotal20"_s, u"numTotalCash"_s, u"numTotal"_s,
                                   u"numTotalDepositedCash"_s, u"numTotalCollected"_s})
        EXPECT_EQ(window.numberBox(cleared)->value(), 0) << cleared.toStdString();
    EXPECT_DOUBLE_EQ(window.numberBox(u"numMinAmt"_s)->value(), 10);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numMaxAmt"_s)->value(), 90);
}

TEST_F(DepositMoneyWindowTest, SavedDepositShowsWhatReachedTheBank)
{
    struct Case {
        const char* name;
        qint32 wayPaid;
        double actual;
        double other;
        double actualCard;
    };
    const Case cases[] = {{"cash kept back", 1, 990, 990, 0},
                          {"cash added", 1, 1010, 1010, 0},
                          {"cash as collected", 1, 1000, 1000, 0},
                          {"card fee", 4, 970, 0, 970}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        const bool cards = entry.wayPaid == 4;
        payment(entry.wayPaid, 1000);
        const qint32 number = saveDeposit(cards, entry.actual);
        choosers->rowToChoose = rowOf(number, cards);
        qevFrmDepositMoney window(*services, nullptr, choosers.get());
        window.show();
        loadExisting(window, cards);
        EXPECT_TRUE(boxes.take().isEmpty());
        ASSERT_EQ(window.accountDeposit->DepositNumber, number);
        EXPECT_DOUBLE_EQ(window.numberBox(u"numOtherMoney"_s)->value(), entry.other);
        EXPECT_DOUBLE_EQ(window.numberBox(u"numActualCredit"_s)->value(), entry.actualCard);
        EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalDepositedCash"_s)->value(), entry.other);
        EXPECT_EQ(window.windowTitle(), u"Bank Deposit info for Deposit "_s +
                                            QString::number(number) + u" On "_s +
                                            ValueText::fromDate(QDate(2024, 3, 2)));
        EXPECT_TRUE(window.findChild<QPushButton*>(u"cmdRemoveDeposit"_s)->isEnabled());
        EXPECT_EQ(window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s)->acct()->id, bank);
        // The panel is coloured for the kind: the cash count greyed for
        // cards, the card amount greyed and closed otherwise.
        constexpr quint32 grey = 0xE0E0E0;
        constexpr quint32 plain = fuvModControls::SystemWindowBackground;
        auto* actualCard = window.numberBox(u"numActualCredit"_s);
        EXPECT_EQ(actualCard->isEnabled(), cards);
        EXPECT_EQ(actualCard->BackColor(), cards ? plain : grey);
        for (const QString& name : {u"num100"_s, u"num1"_s, u"numOtherMoney"_s})
            EXPECT_EQ(window.numberBox(name)->BackColor(), cards ? grey : plain)
                << qPrintable(name);
        if (cards)
            WindowTesting::saveScreenshot(window, u"qevFrmDepositMoney-saved.png"_s);
    }
}

TEST_F(DepositMoneyWindowTest, SavedDepositIsStoredAgainOrRemoved)
{
    payment(1, 1000);
    saveDeposit(false, 1000);
    choosers->rowToChoose = 1;
    qevFrmDepositMoney window(*services, nullptr, choosers.get());
    window.show();
    loadExisting(window, false);
    const auto offered = window.existingDepositList;
    // The list of the same kind is fetched once; another kind fetches anew.
    loadExisting(window, false);
    EXPECT_EQ(window.existingDepositList, offered);
    EXPECT_EQ(choosers->asked.size(), 2);
    window.findChild<QRadioButton*>(u"optCreditCard"_s)->click();
    window.findChild<QRadioButton*>(u"optOther"_s)->click();
    loadExisting(window, false);
    EXPECT_NE(window.existingDepositList, offered);
    ASSERT_EQ(window.accountDeposit->DepositNumber, 1);

    boxes.answerNext(ScriptedMessageBox::Answer::Yes);
    click(window, u"cmdUpdateDeposit"_s);
    EXPECT_EQ(boxes.take(), (QStringList{u"Confirmation Required.|You wish to update this "
                                         u"deposit to:\ncash = 1000\nmoneyorders and checks = 0\n"
                                         u"credit card = 0 Correct?"_s,
                                         u"Success!|Deposit complete!"_s}));
    EXPECT_EQ(count(u"tblDeposit"_s), 1);
    EXPECT_EQ(count(u"tblSurplusDeposit"_s), 0);

    // Removal asks nothing: one press undoes the deposit.
    click(window, u"cmdRemoveDeposit"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Success!|Deposit removed!"_s});
    EXPECT_EQ(count(u"tblDeposit"_s), 0);
    EXPECT_EQ(count(u"tblPayment"_s, u"depositid = 0"_s), 1);
    EXPECT_FALSE(window.findChild<QLabel*>(u"lblNoPaymentsChosen"_s)->isHidden());
    EXPECT_EQ(window.accountDeposit->DepositNumber, -1);
}

TEST_F(DepositMoneyWindowTest, ExistingDepositLoadWithoutSavedDeposits)
{
    qevFrmDepositMoney window(*services, nullptr, choosers.get());
    window.show();
    BusyWitness witness(&window);
    loadExisting(window, false);
    EXPECT_EQ(boxes.take(), QStringList{u"|There are no existing bank deposits."_s});
    EXPECT_EQ(witness.busy, QList<bool>{false}) << "the message comes with the ordinary pointer";
    EXPECT_FALSE(modMainForm::isBusy(&window));
    EXPECT_TRUE(choosers->asked.isEmpty());
    EXPECT_EQ(window.windowTitle(), u"Deposit Money"_s);
}

TEST_F(DepositMoneyWindowTest, UndepositedPaymentsAreAppendedToASavedDeposit)
{
    payment(1, 100);
    saveDeposit(false, 100);
    const qint32 check = payment(2, 50, u"01"_s, QDate(2024, 3, 5));
    choosers->rowToChoose = 1;
    qevFrmDepositMoney window(*services, nullptr, choosers.get());
    window.show();
    click(window, u"cmdAddToExistingDeposit"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Error.|Please load undeposited recieved payments first, "
                                        u"then choose this option."_s});
    load(window, u"01"_s);
    click(window, u"cmdAddToExistingDeposit"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
    const QString caption = u"Appending to Bank Deposit info for Deposit 1 On "_s +
                            ValueText::fromDate(QDate(2024, 3, 2));
    EXPECT_EQ(window.windowTitle(), caption);
    ASSERT_EQ(window.accountDeposit->reciepts().Count(), 2);
    EXPECT_EQ(window.accountDeposit->reciepts().item(1)->id, check);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numOtherMoney"_s)->value(), 100);
    EXPECT_DOUBLE_EQ(window.numberBox(u"num100"_s)->value(), 0);
    EXPECT_TRUE(window.findChild<QLineEdit*>(u"txtExistingDeposit"_s)->text().startsWith(u"1 "_s));
    WindowTesting::saveScreenshot(window, u"qevFrmDepositMoney-append.png"_s);

    auto* switchView = window.findChild<QPushButton*>(u"cmdSwitchView"_s);
    click(window, u"cmdSwitchView"_s);
    EXPECT_EQ(switchView->text(), u"Show Payments To Append"_s);
    EXPECT_EQ(window.accountDeposit, window.existingDeposit);
    click(window, u"cmdSwitchView"_s);
    EXPECT_EQ(switchView->text(), u"Show Deposit to Add To"_s);
    EXPECT_EQ(window.windowTitle(), u"Undeposited payments"_s);
    EXPECT_EQ(window.accountDeposit, window.paymentsToAppend);

    boxes.answerNext(ScriptedMessageBox::Answer::Yes);
    click(window, u"cmdUpdateDeposit"_s);
    EXPECT_EQ(boxes.take().first(),
              u"Confirmation Required.|You wish to update this deposit to:\ncash = 100\n"
              u"moneyorders and checks = 50\ncredit card = 0 Correct?"_s);
    EXPECT_EQ(count(u"tblPayment"_s, u"depositid = 1"_s), 2);
    EXPECT_EQ(count(u"tblDeposit"_s), 1);

    click(window, u"cmdAddToExistingDeposit"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"|You have an existing bank deposit loaded.\nPlease load "
                                        u"undposited payments to use this option."_s});
}

// Another desk banked the loaded payment and cashed check meanwhile, into
// the deposit now chosen to append to: the check stands on both sides and
// the two cannot be joined. The user is told, nothing is appended, the
// loaded payments stay as they were and the window stays usable.
// Joining the payments to a saved deposit starts the bill counts afresh and
// leaves a check amount typed on the Cashed Checks tab as it was.
TEST_F(DepositMoneyWindowTest, ShowTogetherClearsTheCountsAndNothingElse)
{
    payment(1, 100);
    saveDeposit(false, 100);
    payment(1, 50, u"01"_s, QDate(2024, 3, 5));
    choosers->rowToChoose = 1;
    qevFrmDepositMoney window(*services, nullptr, choosers.get());
    window.show();
    load(window, u"01"_s);
    window.numberBox(u"num20"_s)->setValue(2);
    window.numberBox(u"numCheckAmount"_s)->setValue(75.25);
    click(window, u"cmdAddToExistingDeposit"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
    ASSERT_EQ(window.accountDeposit->reciepts().Count(), 2);
    EXPECT_EQ(window.numberBox(u"num20"_s)->value(), 0);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numOtherMoney"_s)->value(), 100);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numCheckAmount"_s)->value(), 75.25);
}

TEST_F(DepositMoneyWindowTest, AppendingToADepositThatHoldsTheLoadedCheckIsRefused)
{
    payment(1, 100);
    cashedCheck(50, cashSurplus);
    choosers->rowToChoose = 1;
    qevFrmDepositMoney window(*services, nullptr, choosers.get());
    window.show();
    load(window, u"01"_s);
    ASSERT_EQ(window.accountDeposit->cashedChecks().Count(), 1);
    const auto loaded = window.accountDeposit;
    const qint32 banked = saveDeposit(false, 100);
    ASSERT_EQ(count(u"tblCashedChecks"_s, u"depositid = "_s + QString::number(banked)), 1);

    auto* choose = window.findChild<QPushButton*>(u"cmdAddToExistingDeposit"_s);
    showTab(window, u"Deposit"_s);
    choose->setFocus();
    QTest::keyClick(choose, Qt::Key_Space);
    const QStringList shown = boxes.take();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.first().startsWith(u"Error.|An Error Has Occured: "_s))
        << shown.first().toStdString();
    EXPECT_FALSE(modMainForm::isBusy(&window));
    EXPECT_EQ(window.accountDeposit, loaded);
    EXPECT_EQ(window.accountDeposit->DepositNumber, -1);
    EXPECT_EQ(window.accountDeposit->location, u"01"_s);
    EXPECT_EQ(window.existingDeposit->DepositNumber, -1);
    EXPECT_FALSE(window.findChild<QPushButton*>(u"cmdShowTogether"_s)->isEnabled());
    EXPECT_FALSE(window.findChild<QPushButton*>(u"cmdSwitchView"_s)->isEnabled());
    EXPECT_TRUE(window.findChild<QLineEdit*>(u"txtExistingDeposit"_s)->text().isEmpty());

    // Marking the loaded payments as deposited does not rewrite the banked
    // deposit under its number.
    window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s)->selectItem(bank, true, false);
    window.numberBox(u"numOtherMoney"_s)->setValue(window.accountDeposit->totalCash());
    boxes.answerNext(ScriptedMessageBox::Answer::No);
    click(window, u"cmdUpdateDeposit"_s);
    const QStringList asked = boxes.take();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked.last().startsWith(u"Confirmation Required.|NEW deposit to be made with "_s))
        << asked.last().toStdString();
    EXPECT_EQ(count(u"tblDeposit"_s), 1);
}

TEST_F(DepositMoneyWindowTest, OpenedForOneSavedDepositClosesAfterItsRemoval)
{
    payment(1, 400);
    saveDeposit(false, 400);
    auto stored = std::make_shared<qevClsAccountDeposit>();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(services->loadExistingDeposit(1, *stored, errors));
    QPointer<qevFrmDepositMoney> window =
        new qevFrmDepositMoney(*services, nullptr, choosers.get());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->openForSavedDeposit(stored);
    window->show();
    EXPECT_EQ(window->windowTitle(), u"Make a Deposit"_s);
    EXPECT_FALSE(window->findChild<QPushButton*>(u"cmdLoadUndepositedPayments"_s)->isEnabled());
    EXPECT_DOUBLE_EQ(window->numberBox(u"numOtherMoney"_s)->value(), 400);
    // Choosing an entry brings the removal buttons up.
    window->grid()->setCurrentCell(1, 0);
    EXPECT_TRUE(window->findChild<QPushButton*>(u"cmdRemoveDeposit"_s)->isVisible());
    // From the keyboard as well: one key press, no question.
    auto* remove = window->findChild<QPushButton*>(u"cmdRemoveDeposit"_s);
    remove->setFocus();
    QTest::keyClick(remove, Qt::Key_Space);
    EXPECT_EQ(boxes.take(), QStringList{u"Success!|Deposit removed!"_s});
    QTRY_VERIFY(window.isNull() || !window->isVisible());
    EXPECT_EQ(count(u"tblDeposit"_s), 0);
    delete window.data();
}

// The collected and deposited figures follow the collected totals however
// those are set: a saved deposit of checks alone opened on its own shows its
// checks as the deposit, and a removed deposit leaves nothing collected.
TEST_F(DepositMoneyWindowTest, TheFiguresFollowTheCollectedTotals)
{
    payment(2, 200);
    saveDeposit(false, 0);
    auto stored = std::make_shared<qevClsAccountDeposit>();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(services->loadExistingDeposit(1, *stored, errors));
    qevFrmDepositMoney window(*services, nullptr, choosers.get());
    window.openForSavedDeposit(stored);
    window.show();
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalCheck"_s)->value(), 200);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalCollected"_s)->value(), 200);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotal"_s)->value(), 200);

    window.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* remove = window.findChild<QPushButton*>(u"cmdRemoveDeposit"_s);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(boxes.take(), QStringList{u"Success!|Deposit removed!"_s});
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalCollected"_s)->value(), 0);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotal"_s)->value(), 0);
}

// A saved deposit opened on its own shows its figures and nothing else: the
// deposit type, the panel's colours and the surplus box stay as they were.
TEST_F(DepositMoneyWindowTest, ASavedDepositOpenedOnItsOwnLeavesTheRestAsItWas)
{
    payment(4, 300);
    saveDeposit(true, 291.30);
    auto stored = std::make_shared<qevClsAccountDeposit>();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(services->loadExistingDeposit(1, *stored, errors));
    qevFrmDepositMoney window(*services, nullptr, choosers.get());
    auto* actualCard = window.numberBox(u"numActualCredit"_s);
    const auto colour = actualCard->BackColor();
    window.openForSavedDeposit(stored);
    window.show();
    EXPECT_DOUBLE_EQ(actualCard->value(), 291.30);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalCreditCard"_s)->value(), 300);
    EXPECT_EQ(window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s)->acct()->id, bank);
    EXPECT_FALSE(window.findChild<QRadioButton*>(u"optCreditCard"_s)->isChecked());
    EXPECT_EQ(actualCard->BackColor(), colour);
    EXPECT_EQ(window.findChild<QLabel*>(u"lblSurplus"_s)->text(), u"Label2"_s);
}

TEST_F(DepositMoneyWindowTest, CashedCheckAddedFoundEditedAndKeptOnceDeposited)
{
    choosers->personId = payer;
    qevFrmDepositMoney window(*services, nullptr, choosers.get());
    window.show();
    showTab(window, u"Cashed Checks"_s);
    auto* add = window.findChild<QPushButton*>(u"cmdAddCashedCheck"_s);
    click(window, u"cmdAddCashedCheck"_s);
    EXPECT_EQ(
        boxes.take(),
        QStringList{u"Error.|Please choose a Location.\r\nAmount cannot be 0.\r\nPlease choose "
                    u"the person the check is from.\r\nPlease choose the account the cash you "
                    u"will be giving will come from"_s});
    EXPECT_EQ(count(u"tblCashedChecks"_s), 0);

    click(window, u"cmdSelectCustomer"_s);
    EXPECT_EQ(window.findChild<QLineEdit*>(u"txtCheckFrom"_s)->text(), u"Ann Lee"_s);
    auto* location = window.findChild<QComboBox*>(u"cboCheckLocation"_s);
    location->setCurrentIndex(location->findText(u"01"_s));
    window.findChild<qevCtrlAcctListCombo*>(u"cboCashAccount"_s)
        ->selectItem(cashSurplus, true, false);
    window.findChild<QLineEdit*>(u"txtCheckNum"_s)->setText(u"5512"_s);
    window.findChild<QDateEdit*>(u"dtpCheckDate"_s)->setDate(QDate(2024, 3, 4));
    window.numberBox(u"numCheckAmount"_s)->setValue(120);
    WindowTesting::saveScreenshot(window, u"qevFrmDepositMoney-cashed-check.png"_s);
    click(window, u"cmdAddCashedCheck"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Success!|Cashed Check Added."_s});
    EXPECT_EQ(count(u"tblCashedChecks"_s, u"depositid = 0"_s), 1);

    // Nothing found keeps the panel in edit mode; with no range every check
    // is found and one hit fills the panel at once.
    window.findChild<QCheckBox*>(u"chkUseAmt"_s)->setChecked(true);
    window.numberBox(u"numMinAmt"_s)->setValue(5000);
    window.numberBox(u"numMaxAmt"_s)->setValue(6000);
    click(window, u"cmdSelectCashedCheck"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Error.|No cashed checks found"_s});
    EXPECT_EQ(add->text(), u"Edit Cashed Check"_s);
    window.findChild<QCheckBox*>(u"chkUseAmt"_s)->setChecked(false);
    click(window, u"cmdReset"_s);
    click(window, u"cmdSelectCashedCheck"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
    EXPECT_TRUE(choosers->asked.isEmpty());
    EXPECT_DOUBLE_EQ(window.numberBox(u"numCheckAmount"_s)->value(), 120);
    EXPECT_EQ(window.findChild<QLineEdit*>(u"txtCheckNum"_s)->text(), u"5512"_s);
    EXPECT_EQ(window.findChild<QDateEdit*>(u"dtpCheckDate"_s)->date(), QDate(2024, 3, 4));
    EXPECT_FALSE(window.findChild<QCheckBox*>(u"chKDeleteCashedCheck"_s)->isHidden());
    // The location box is the user's: the look-up leaves it as Reset did.
    EXPECT_EQ(location->currentIndex(), -1);

    // An edit keeps one line, at the amount entered.
    location->setCurrentIndex(location->findText(u"01"_s));
    window.numberBox(u"numCheckAmount"_s)->setValue(130);
    click(window, u"cmdAddCashedCheck"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Success!|Cashed Check Edited."_s});
    qevClsErrorMsgs errors;
    const auto stored =
        services->getCashedCheckList(EmptyDates::noDate(), EmptyDates::noDate(), -1, -1, errors);
    ASSERT_EQ(stored->Count(), 1);
    EXPECT_EQ(stored->item(1)->Transaction().list().Count(), 1);
    EXPECT_DOUBLE_EQ(stored->item(1)->amount(), 130);

    // With two checks found the results list offers both and hands back the
    // one picked.
    click(window, u"cmdReset"_s);
    click(window, u"cmdSelectCustomer"_s);
    location->setCurrentIndex(location->findText(u"01"_s));
    window.findChild<QLineEdit*>(u"txtCheckNum"_s)->setText(u"7001"_s);
    window.numberBox(u"numCheckAmount"_s)->setValue(80);
    click(window, u"cmdAddCashedCheck"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Success!|Cashed Check Added."_s});
    const auto both =
        services->getCashedCheckList(EmptyDates::noDate(), EmptyDates::noDate(), -1, -1, errors);
    ASSERT_EQ(both->Count(), 2);
    choosers->rowToChoose = 2;
    click(window, u"cmdSelectCashedCheck"_s);
    EXPECT_EQ(choosers->asked, QList<qint32>{58});
    EXPECT_EQ(window.cashedCheck->id, both->item(2)->id);
    EXPECT_EQ(window.findChild<QLineEdit*>(u"txtCheckNum"_s)->text(), both->item(2)->CheckNumber);

    // Once deposited it cannot be deleted.
    load(window, u"01"_s);
    EXPECT_EQ(window.accountDeposit->cashedChecks().Count(), 2);
    window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s)->selectItem(bank, true, false);
    boxes.answerNext(ScriptedMessageBox::Answer::Yes);
    click(window, u"cmdUpdateDeposit"_s);
    ASSERT_EQ(boxes.take().last(), u"Success!|Deposit complete!"_s);
    // Load set the panel's amount back to 0: it is entered again.
    window.numberBox(u"numCheckAmount"_s)->setValue(both->item(2)->amount());
    window.findChild<QCheckBox*>(u"chKDeleteCashedCheck"_s)->setChecked(true);
    click(window, u"cmdAddCashedCheck"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Error.|An Error Has Occured: "_s +
                                        qevClsCashedCheck::depositedMessage() + u"\r\n"_s +
                                        qevClsCashedCheck::removeDepositFirstMessage()});
    EXPECT_EQ(count(u"tblCashedChecks"_s), 2);
}

TEST_F(DepositMoneyWindowTest, ChosenAccountsAreRememberedForTheNextDeposit)
{
    payment(1, 100);
    TemporaryRegistry registry;
    qevClsPreferences prefs;
    {
        qevFrmDepositMoney window(*services, nullptr, choosers.get(), &prefs);
        window.show();
        load(window, u"01"_s);
        window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s)->selectItem(bank, true, false);
        window.findChild<qevCtrlAcctListCombo*>(u"cboSurplusAccount"_s)
            ->selectItem(cashSurplus, true, false);
        window.close();
    }
    EXPECT_EQ(prefs.lastDepositAccount(), bank);
    EXPECT_EQ(prefs.lastCashSurplusAccount(), cashSurplus);
    EXPECT_EQ(prefs.lastCreditSurplusAccount(), 0);
    // Kept for the next run of the program too.
    qevClsPreferences stored;
    ASSERT_TRUE(stored.LoadReg(fuvModRegistry::RootKey::ClassesRoot,
                               fuvModRegistry::programPreferencesKey(),
                               qevClsPreferences::valueName(), true));
    EXPECT_EQ(stored.lastDepositAccount(), bank);

    qevFrmDepositMoney window(*services, nullptr, choosers.get(), &prefs);
    window.show();
    auto* account = window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s);
    ASSERT_GE(account->ListIndex(), 0);
    EXPECT_EQ(account->acct()->id, bank);
    load(window, u"01"_s);
    auto* surplus = window.findChild<qevCtrlAcctListCombo*>(u"cboSurplusAccount"_s);
    ASSERT_GE(surplus->ListIndex(), 0);
    EXPECT_EQ(surplus->acct()->id, cashSurplus);
}

// Each amount runs its own rule: counted cash the cash rule, the card
// amount the card rule, whatever the kind loaded.
TEST_F(DepositMoneyWindowTest, CountedCashInACardDepositAsksWhereTheExtraCashComesFrom)
{
    payment(4, 100);
    qevFrmDepositMoney window(*services);
    window.show();
    load(window, u"01"_s, true);
    const auto* label = window.findChild<QLabel*>(u"lblSurplus"_s);
    window.numberBox(u"num50"_s)->setValue(1);
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), u"Account extra cash is coming from."_s);
    window.numberBox(u"num50"_s)->setValue(0);
    EXPECT_TRUE(label->isHidden());
    // The card rule shows the box and leaves its caption alone.
    window.numberBox(u"numActualCredit"_s)->setValue(90);
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), u"Account extra cash is coming from."_s);
}

// Load counts afresh: the tally, the cashed check's amount and the deposit
// date start over.
TEST_F(DepositMoneyWindowTest, LoadStartsTheTallyAndTheDepositDateAfresh)
{
    payment(1, 100);
    qevFrmDepositMoney window(*services);
    window.show();
    auto* date = window.findChild<QDateEdit*>(u"dtpDepositDate"_s);
    date->setDate(QDate(2020, 1, 2));
    window.numberBox(u"numCheckAmount"_s)->setValue(55);
    load(window, u"01"_s);
    EXPECT_EQ(date->date(), QDate::currentDate());
    EXPECT_DOUBLE_EQ(window.numberBox(u"numCheckAmount"_s)->value(), 0);
}

TEST_F(DepositMoneyWindowTest, SelectingACashedCheckNamesItsCustomer)
{
    cashedCheck(40, bank);
    qevFrmDepositMoney window(*services);
    window.show();
    EXPECT_EQ(window.editCashedCheckFrom->id(), -1);
    load(window, u"01"_s);
    // No payments: the empty row, the separator, then the check.
    window.grid()->setCurrentCell(3, 0);
    EXPECT_EQ(window.editCashedCheckFrom->id(), payer);
    EXPECT_EQ(window.editCashedCheckFrom->FullName(false), u"Ann Lee"_s);
}

TEST_F(DepositMoneyWindowTest, PrintingWaitsWhileTheWindowIsBusy)
{
    FakeDirectPrintPort port(u"deposit-window-busy"_s);
    qevFrmDepositMoney window(*services);
    window.show();
    modMainForm::beginBusy(&window);
    window.printDepositRecord();
    modMainForm::endBusy(&window);
    EXPECT_TRUE(port.jobs().isEmpty());
    window.printDepositRecord();
    EXPECT_EQ(port.jobs().size(), 1);
}

TEST_F(DepositMoneyWindowTest, TheLocationListDropsDownWhenItGetsTheFocus)
{
    qevFrmDepositMoney window(*services);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* location = window.findChild<QComboBox*>(u"cboLocation"_s);
    location->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([location] { return location->view()->isVisible(); }));
    location->hidePopup();
}

// Leaving the location box completes what was typed to the first location
// it matches; text that matches none leaves no location chosen. The busy
// pointer gives way to the ordinary one when the box is entered.
TEST_F(DepositMoneyWindowTest, TheTypedLocationIsCompletedOnLeaving)
{
    qevFrmDepositMoney window(*services);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* location = window.findChild<QComboBox*>(u"cboLocation"_s);
    ASSERT_TRUE(location->isEditable());
    const struct {
        const char* typed;
        const char* chosen;
    } cases[] = {{"0", "01"}, {"ex", "Existing Deposit"}, {"zz", ""}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed);
        window.setCursor(Qt::WaitCursor);
        location->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(location->view()->isVisible());
        EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
        location->hidePopup();
        location->lineEdit()->selectAll();
        QTest::keyClicks(location->lineEdit(), QString::fromLatin1(entry.typed));
        QTest::keyClick(location->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(location->currentText(), QString::fromLatin1(entry.chosen));
        if (QString::fromLatin1(entry.chosen).isEmpty()) {
            EXPECT_EQ(location->currentIndex(), -1);
        }
    }
    click(window, u"cmdLoadUndepositedPayments"_s);
    EXPECT_EQ(boxes.take(),
              QStringList{u"Error.|To Load, choose 'Exisiting Deposit' \nOr the Location for the "
                          u"current undeposited payments."_s});
}

// Choosing a kind, however it is chosen, drops the saved deposits listed.
TEST_F(DepositMoneyWindowTest, ChoosingAKindForgetsTheSavedDepositsListed)
{
    qevFrmDepositMoney window(*services);
    window.show();
    for (const QString& option : {u"optCreditCard"_s, u"optOther"_s}) {
        window.existingListLoaded = true;
        window.findChild<QRadioButton*>(option)->setChecked(true);
        EXPECT_FALSE(window.existingListLoaded) << option.toStdString();
    }
}

// Each time the card amount is left above the card total it is refused and
// the focus stays in it.
TEST_F(DepositMoneyWindowTest, ACardAmountAboveTheCardTotalIsRefusedOnLeaving)
{
    payment(4, 1000);
    qevFrmDepositMoney window(*services);
    window.show();
    load(window, u"01"_s, true);
    showTab(window, u"Deposit"_s);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* actual = window.numberBox(u"numActualCredit"_s);
    actual->textBox()->setFocus(Qt::TabFocusReason);
    actual->setValue(1010);
    const QString refusal =
        u"Error.|Amount of credit card deposit must be less than or equal to 1000"_s;
    for (int leaving = 1; leaving <= 2; ++leaving) {
        SCOPED_TRACE(leaving);
        window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s)
            ->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return actual->textBox()->hasFocus(); }));
        EXPECT_EQ(boxes.take(), QStringList{refusal});
        EXPECT_TRUE(window.findChild<QLabel*>(u"lblSurplus"_s)->isHidden());
    }
}

TEST_F(DepositMoneyWindowTest, TheSelectedEntrysDateStandsInATextBox)
{
    payment(1, 100, u"01"_s, QDate(2024, 3, 1));
    qevFrmDepositMoney window(*services);
    window.show();
    load(window, u"01"_s);
    select(window, 1);
    auto* date = window.findChild<QLineEdit*>(u"txtRecieptDate"_s);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->text(), ValueText::fromDate(QDate(2024, 3, 1)));
    click(window, u"cmdReset"_s);
    EXPECT_TRUE(date->text().isEmpty());
}
