#include "ContractFixture.h"
#include "WizardPageShots.h"
#include "contract/ui/fuvFrmPaymentSchedule.h"
#include "controls/fuvCtlNumberBox.h"
#include "support/ScriptedMessageBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

class PaymentSchedulePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QDate today = QDate::currentDate();
        const ContractTerms terms = {"tenThousand", 10000, 0,  0, 0, today.year(),
                                     today,         0,     12, 0, 0, 0};
        contract = makeContract(terms);
        page.setContract(contract);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    template <class T>
    T* child(const char* name)
    {
        return wizardChild<T>(page, QString::fromLatin1(name));
    }

    // Types a value into a number box the way a clerk does, then leaves it.
    void typeInto(const char* name, const QString& text)
    {
        typeAndLeave(child<fuvCtlNumberBox>(name)->textBox(), text);
    }

    ScriptedMessageBox boxes;
    QSharedPointer<fuvClsContract> contract;
    fuvFrmPaymentSchedule page;
};

} // namespace

TEST_F(PaymentSchedulePage, LimitBelowTheMinimumIsReplacedAndALimitSetsTheLength)
{
    auto* limit = child<fuvCtlNumberBox>("numPaymentAmountLimit");
    EXPECT_DOUBLE_EQ(limit->value(), 895.83); // one year of payments
    EXPECT_EQ(contract->PaymentSchedule()->NumberOfPayments(), 12);

    typeInto("numPaymentAmountLimit", QStringLiteral("200"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Payment Amount Limit Too Low"));
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("$229.17")));
    EXPECT_DOUBLE_EQ(limit->value(), 229.17);
    boxes.clear();

    typeInto("numPaymentAmountLimit", QStringLiteral("300"));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(contract->PaymentSchedule()->NumberOfPayments(), 42);

    child<QRadioButton>("optNumberOfPayments")->click();
    typeInto("numNumberOfPayments", QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(limit->value(), 895.83);
}

TEST_F(PaymentSchedulePage, FigureThenNextWithALimit)
{
    typeInto("numPaymentAmountLimit", QStringLiteral("300"));
    auto* next = child<QPushButton>("cmdNext");
    EXPECT_EQ(next->text(), QStringLiteral("&Figure"));
    // While figuring runs, no input or navigation can be used.
    QStringList usableWhileFiguring;
    int steps = 0;
    const auto watch =
        QObject::connect(child<QProgressBar>("prgProgress"), &QProgressBar::valueChanged, [&] {
            ++steps;
            for (const char* name : {"cboPaymentPeriod", "numPaymentAmountLimit", "dtpContractDate",
                                     "cboTargetValue", "cmdBack", "cmdNext", "cmdClose"})
                if (child<QWidget>(name)->isEnabled())
                    usableWhileFiguring << QString::fromLatin1(name);
        });
    QTest::mouseClick(next, Qt::LeftButton);
    QObject::disconnect(watch);
    EXPECT_GT(steps, 0);
    EXPECT_EQ(usableWhileFiguring, QStringList());
    EXPECT_TRUE(child<QWidget>("cboPaymentPeriod")->isEnabled());
    EXPECT_TRUE(child<QWidget>("cmdBack")->isEnabled());
    EXPECT_TRUE(contract->Figured());
    EXPECT_LE(contract->ContractPayment(), 300.99);
    EXPECT_EQ(next->text(), QStringLiteral("&Next >"));
    auto* grid = child<QTableWidget>("flxContractSchedule");
    EXPECT_EQ(grid->rowCount(), contract->PaymentSchedule()->NumberOfPayments());
    EXPECT_TRUE(saveWizardPageShot(page, QStringLiteral("wizard-page6-payment-schedule.png")));

    // Any change of an input returns the page to the Figure state.
    typeInto("numPaymentAmountLimit", QStringLiteral("400"));
    EXPECT_EQ(next->text(), QStringLiteral("&Figure"));
}

// The violation is told and the first payment date offered for a change;
// the page enters the figured state all the same, so the next Next moves on.
TEST_F(PaymentSchedulePage, AUsRuleViolationIsToldAndThePageEntersTheFiguredState)
{
    ContractTerms terms = usedCar;
    terms.payments = 2;
    contract = makeContract(terms);
    page.setContract(contract);
    page.selectNumberOfPayments();
    contract->PaymentSchedule()->setPayment1Date(QDate(2034, 3, 15));
    auto* next = child<QPushButton>("cmdNext");
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_FALSE(boxes.shown().isEmpty())
        << contract->PaymentSchedule()->NumberOfPayments() << " "
        << contract->PaymentSchedule()->Payment1Date().toString().toStdString() << " "
        << contract->ContractPayment() << " " << next->text().toStdString();
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("U.S. Rule"));
    EXPECT_TRUE(boxes.shown().last().text.startsWith(QStringLiteral("The First Payment Date has")));
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>("dtpPayment1Date"));
    EXPECT_EQ(next->text(), QStringLiteral("&Next >"));
    EXPECT_FALSE(contract->Figured());
    EXPECT_TRUE(next->isEnabled());
    // Next in the figured state moves on without figuring (and telling) again.
    boxes.clear();
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(next->text(), QStringLiteral("&Next >"));
}

TEST_F(PaymentSchedulePage, AContractDateInTheFutureIsRefused)
{
    contract->PaymentSchedule()->setContractDate(QDate::currentDate().addDays(1));
    QTest::mouseClick(child<QPushButton>("cmdNext"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text, QStringLiteral("Contract date cannot be in the future."));
    EXPECT_FALSE(contract->Figured());
    // The focus stays where Next put it.
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>("cmdNext"));
}

// The contract date takes a date typed at full speed, with separators or
// without, and the contract has it once the box is left by Tab.
TEST_F(PaymentSchedulePage, AContractDateTypedReachesTheContractOnLeaving)
{
    auto* picker = child<QDateEdit>("dtpContractDate");
    const QDate earlier = QDate::currentDate().addDays(-20);
    const QDate earliest = QDate::currentDate().addDays(-45);
    for (const auto& [typed, date] :
         {std::pair{earlier.toString(QStringLiteral("M/d/yyyy")), earlier},
          std::pair{earliest.toString(QStringLiteral("MMddyyyy")), earliest}}) {
        picker->setFocus();
        QTest::keyClicks(picker, typed);
        QTest::keyClick(picker, Qt::Key_Tab);
        EXPECT_FALSE(picker->hasFocus()) << typed.toStdString();
        EXPECT_EQ(picker->date(), date) << typed.toStdString();
        EXPECT_EQ(contract->PaymentSchedule()->ContractDate(), date) << typed.toStdString();
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(PaymentSchedulePage, DatesOutOfOrderAreCorrectedWithTheirMessage)
{
    auto* deferred = child<QDateEdit>("dtpDeferredDate");
    deferred->setFocus();
    deferred->setDate(contract->PaymentSchedule()->ContractDate().addDays(-3));
    emit deferred->editingFinished();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Deferred Payment Date"));
    EXPECT_EQ(deferred->date(), contract->PaymentSchedule()->ContractDate());
}

TEST_F(PaymentSchedulePage, SemimonthlyPaymentsAndTheMarkedAprCell)
{
    auto* period = child<QComboBox>("cboPaymentPeriod");
    period->setFocus();
    QTest::keyClick(period, Qt::Key_Down);
    EXPECT_EQ(contract->PaymentSchedule()->PaymentPeriod(), 1);
    EXPECT_EQ(child<fuvCtlNumberBox>("numNumberOfPayments")->Max(), 120);
    EXPECT_TRUE(child<QDateEdit>("dtpPayment2Date")->isEnabled());

    auto* apr = child<QTableWidget>("flxAprTable");
    EXPECT_EQ(apr->rowCount(), 70);
    EXPECT_EQ(apr->currentColumn(), 1);
    EXPECT_EQ(apr->currentRow(), 11); // 24 semimonthly payments run 12 months
    EXPECT_TRUE(saveWizardPageShot(page, QStringLiteral("wizard-page6-apr-table.png")));
}

TEST_F(PaymentSchedulePage, LeavingReadOnlyUnlocksTheContractTypeAndTargetWhateverTheSettings)
{
    auto* type = child<QComboBox>("cboContractType");
    auto* target = child<fuvCtlNumberBox>("numTargetValue");
    ASSERT_EQ(child<QComboBox>("cboTargetValue")->currentIndex(), 0);
    // Entry 0, the maximum APR limit, takes no figure.
    EXPECT_FALSE(target->isEnabled());
    EXPECT_DOUBLE_EQ(target->Increment(), 0.01); // the rate steps by hundredths
    for (const bool enable : {false, true}) {
        page.setEnableContractType(enable);
        EXPECT_EQ(type->isEnabled(), enable);
        page.setReadOnly(true);
        EXPECT_FALSE(type->isEnabled());
        EXPECT_FALSE(target->isEnabled());
        EXPECT_TRUE(child<QPushButton>("cmdEditContract")->isVisible());
        page.setReadOnly(false);
        EXPECT_TRUE(type->isEnabled()) << enable;
        EXPECT_TRUE(target->isEnabled()) << enable;
        // The next change of the contract redraws the page and leaves the
        // target box as it is.
        contract->PaymentSchedule()->setNumberOfPayments(enable ? 30 : 18);
        EXPECT_TRUE(target->isEnabled()) << enable;
    }
}

TEST_F(PaymentSchedulePage, TheTabsShowTheFiguredPaymentOfAWorkedContract)
{
    // 10,000.00 on a new car over 12 monthly payments from 15 March 2024: the
    // 7.5 % add-on rate caps the payment at 895.83 a month.
    const ContractTerms terms = {"worked",           10000, 0,  0, 0, 2024,
                                 QDate(2024, 3, 15), 0,     12, 0, 0, 0};
    contract = makeContract(terms);
    page.setContract(contract);
    child<QRadioButton>("optNumberOfPayments")->click();
    typeInto("numNumberOfPayments", QStringLiteral("12"));
    QTest::mouseClick(child<QPushButton>("cmdNext"), Qt::LeftButton);
    ASSERT_TRUE(contract->Figured());
    EXPECT_EQ(child<fuvCtlNumberBox>("numContractPayment")->value(), contract->ContractPayment());
    EXPECT_LE(contract->ContractPayment(), 895.83);
    EXPECT_EQ(child<fuvCtlNumberBox>("numContractPayment")->Text(), QStringLiteral("$895.83"));
    EXPECT_EQ(child<fuvCtlNumberBox>("numAmountFinanced")->value(), 10000.00);
    EXPECT_EQ(child<fuvCtlNumberBox>("numContractApr")->value(), contract->ContractApr());
    EXPECT_EQ(child<fuvCtlNumberBox>("numLoanPrincipal")->value(), contract->LoanPrincipal());
    EXPECT_EQ(child<fuvCtlNumberBox>("numLoanPayment")->value(), contract->LoanPayment());
    EXPECT_EQ(child<fuvCtlNumberBox>("numLoanApr")->value(), contract->LoanApr());
    EXPECT_EQ(child<fuvCtlNumberBox>("numContractTotalInterest")->value(),
              contract->ContractInterest());
    const QDate start = contract->PaymentSchedule()->ContractDate();
    EXPECT_EQ(child<fuvCtlNumberBox>("numContractTotalDays")->value(),
              start.daysTo(contract->PaymentSchedule()->paymentDate(12)));
    EXPECT_NEAR(child<fuvCtlNumberBox>("numContractEndingBalance")->value(), 0, 0.10);
    auto* grid = child<QTableWidget>("flxContractSchedule");
    ASSERT_GE(grid->rowCount(), 12);
    EXPECT_EQ(grid->item(11, 0)->text(), QStringLiteral("12"));

    // The new car's band is highlighted, the others are not.
    auto* table = child<QTableWidget>("flxAprTable");
    EXPECT_EQ(table->currentColumn(), 1);
    const QColor marked = table->palette().color(QPalette::Highlight);
    EXPECT_EQ(child<QLabel>("lblVehicleAge1")->palette().color(QPalette::Window), marked);
    EXPECT_EQ(child<QLabel>("lblAddOnRate1")->palette().color(QPalette::Window), marked);
    EXPECT_NE(child<QLabel>("lblVehicleAge3")->palette().color(QPalette::Window), marked);
    EXPECT_TRUE(saveWizardPageShot(page, QStringLiteral("wizard-page6-contract-tab.png")));
    child<QTabWidget>("tabSchedule")->setCurrentIndex(2);
    EXPECT_TRUE(saveWizardPageShot(page, QStringLiteral("wizard-page6-loan-tab.png")));

    // Back to the Figure state: the totals read 0 and the rows are empty.
    typeInto("numNumberOfPayments", QStringLiteral("24"));
    EXPECT_EQ(child<fuvCtlNumberBox>("numContractTotalInterest")->value(), 0);
    EXPECT_EQ(child<fuvCtlNumberBox>("numContractTotalDays")->value(), 0);
    EXPECT_EQ(grid->item(0, 0), nullptr);
}

TEST_F(PaymentSchedulePage, TheScheduleHeadingsStandOverTheirColumnsWhole)
{
    // Balances in the ten thousands widen the grid's last columns.
    const ContractTerms terms = {"wide", 75000, 0, 0, 0, 2024, QDate(2024, 3, 15), 0, 36, 0, 0, 0};
    contract = makeContract(terms);
    page.setContract(contract);
    child<QRadioButton>("optNumberOfPayments")->click();
    typeInto("numNumberOfPayments", QStringLiteral("36"));
    QTest::mouseClick(child<QPushButton>("cmdNext"), Qt::LeftButton);
    ASSERT_TRUE(contract->Figured());
    const char* headings[] = {"PaymentNumber", "PaymentDate", "PaymentDays", "PaymentInterest",
                              "Balance"};
    for (int tab : {1, 2}) {
        const QString kind = tab == 1 ? QStringLiteral("Contract") : QStringLiteral("Loan");
        SCOPED_TRACE(kind.toStdString());
        child<QTabWidget>("tabSchedule")->setCurrentIndex(tab);
        auto* grid = wizardChild<QTableWidget>(page, QStringLiteral("flx%1Schedule").arg(kind));
        QApplication::processEvents();
        for (int column = 0; column < 5; ++column) {
            SCOPED_TRACE(headings[column]);
            auto* heading = wizardChild<QLabel>(page, QStringLiteral("lbl") + kind +
                                                          QString::fromLatin1(headings[column]));
            ASSERT_NE(heading, nullptr);
            const QPoint column0 =
                grid->viewport()->mapTo(&page, QPoint(grid->columnViewportPosition(column), 0));
            EXPECT_EQ(heading->mapTo(&page, QPoint(0, 0)).x(), column0.x());
            EXPECT_EQ(heading->width(), grid->columnWidth(column));
            EXPECT_GE(heading->width(), heading->fontMetrics().horizontalAdvance(heading->text()));
            EXPECT_LE(heading->mapTo(&page, QPoint(heading->width(), 0)).x(), page.width());
        }
    }
}

TEST_F(PaymentSchedulePage, AShortScheduleLeavesTheDesignedRowsEmptyBelowItsLastPayment)
{
    child<QRadioButton>("optNumberOfPayments")->click();
    typeInto("numNumberOfPayments", QStringLiteral("3"));
    QTest::mouseClick(child<QPushButton>("cmdNext"), Qt::LeftButton);
    ASSERT_TRUE(contract->Figured());
    auto* grid = child<QTableWidget>("flxLoanSchedule");
    EXPECT_GT(grid->rowCount(), 3);
    EXPECT_NE(grid->item(2, 0), nullptr);
    EXPECT_EQ(grid->item(3, 0), nullptr);
}

TEST_F(PaymentSchedulePage, TheArrowsStepBetweenLimitAndCountAndTheTypeListOpensOnEntry)
{
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    auto* limit = child<fuvCtlNumberBox>("numPaymentAmountLimit");
    limit->textBox()->setFocus();
    QTest::keyClick(limit->textBox(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), child<QRadioButton>("optNumberOfPayments"));
    EXPECT_DOUBLE_EQ(limit->value(), 895.83);

    child<QRadioButton>("optNumberOfPayments")->click();
    auto* count = child<fuvCtlNumberBox>("numNumberOfPayments");
    count->textBox()->setFocus();
    QTest::keyClick(count->textBox(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), child<QRadioButton>("optPaymentAmountLimit"));
    EXPECT_EQ(contract->PaymentSchedule()->NumberOfPayments(), 12);

    page.setEnableContractType(true);
    auto* type = child<QComboBox>("cboContractType");
    type->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([type] { return type->view()->isVisible(); }));
    type->hidePopup();
}

// The page's choices reach the contract however they are made: the window
// or the wizard setting the index, and the arrow keys; an option set by code
// enables its own box as a click does.
TEST_F(PaymentSchedulePage, ChoicesSetByCodeOrKeysReachTheContract)
{
    struct Row {
        const char* box;
        std::function<qint32()> held;
        qint32 atOne;
        qint32 atZero;
    };
    const Row rows[] = {
        {"cboPaymentPeriod", [&] { return contract->PaymentSchedule()->PaymentPeriod(); }, 1, 0},
        {"cboContractType", [&] { return contract->ContractType(); }, 1, 0},
        {"cboTargetValue", [&] { return contract->selectedTarget(); }, 2, 0},
    };
    for (const Row& row : rows) {
        auto* box = child<QComboBox>(row.box);
        box->setCurrentIndex(1);
        EXPECT_EQ(row.held(), row.atOne) << row.box << " set by code";
        QTest::keyClick(box, Qt::Key_Up);
        ASSERT_EQ(box->currentIndex(), 0) << row.box;
        EXPECT_EQ(row.held(), row.atZero) << row.box << " moved by the keys";
    }
    child<QRadioButton>("optNumberOfPayments")->setChecked(true);
    EXPECT_TRUE(child<fuvCtlNumberBox>("numNumberOfPayments")->isEnabled());
    EXPECT_FALSE(child<fuvCtlNumberBox>("numPaymentAmountLimit")->isEnabled());
    child<QRadioButton>("optPaymentAmountLimit")->setChecked(true);
    EXPECT_FALSE(child<fuvCtlNumberBox>("numNumberOfPayments")->isEnabled());
    EXPECT_TRUE(child<fuvCtlNumberBox>("numPaymentAmountLimit")->isEnabled());
}

TEST_F(PaymentSchedulePage, AVehicleYearClearedToNothingBecomesNextYearWithItsTextSelected)
{
    auto* year = child<fuvCtlNumberBox>("numVehicleYear")->textBox();
    ASSERT_TRUE(year->isEnabled());
    year->setFocus();
    year->selectAll();
    QTest::keyClick(year, Qt::Key_Delete);
    EXPECT_EQ(contract->vehicle()->Year(), QDate::currentDate().year() + 1);
    EXPECT_EQ(year->text(), QString::number(QDate::currentDate().year() + 1));
    EXPECT_EQ(year->selectedText(), year->text());
}

TEST_F(PaymentSchedulePage, TheLimitAndVehicleYearSelectTheirWholeTextOnFocus)
{
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    for (const char* name : {"numPaymentAmountLimit", "numVehicleYear"}) {
        auto* text = child<fuvCtlNumberBox>(name)->textBox();
        text->deselect();
        text->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_FALSE(text->text().isEmpty()) << name;
        EXPECT_EQ(text->selectedText(), text->text()) << name;
    }
}

TEST_F(PaymentSchedulePage, TheKeysCannotMoveTheSelectionAwayFromTheContractsCell)
{
    auto* table = child<QTableWidget>("flxAprTable");
    child<QTabWidget>("tabSchedule")->setCurrentIndex(0);
    const int row = table->currentRow();
    const int column = table->currentColumn();
    ASSERT_EQ(row, 11);
    table->setFocus();
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Home}) {
        QTest::keyClick(table, key);
        EXPECT_EQ(table->currentRow(), row) << key;
        EXPECT_EQ(table->currentColumn(), column) << key;
    }
}

// The limit offered for a number of payments is the add-on estimate on the
// amount financed (8,050.00 x 15 % / 12 + 8,050.00 / 24 = 436.0417, shown to
// the cent); the figured payment comes from the finance charge over the
// contract's own days (a leap day among them), so it may stand some cents
// above it. A limit allows its whole dollars and 99 cents: figuring by that
// limit keeps the 24 payments.
TEST_F(PaymentSchedulePage, AFiguredPaymentAboveTheAddOnLimitStaysWithinItsDollar)
{
    const ContractTerms terms = {"leapDay",           7900, 0,  0, 150, 2015,
                                 QDate(2023, 12, 28), 0,    24, 0, 0,   0};
    contract = makeContract(terms);
    page.setContract(contract);
    child<QRadioButton>("optNumberOfPayments")->click();
    typeInto("numNumberOfPayments", QStringLiteral("24"));
    auto* limit = child<fuvCtlNumberBox>("numPaymentAmountLimit");
    EXPECT_EQ(limit->Text(), QStringLiteral("$436.04"));

    child<QRadioButton>("optPaymentAmountLimit")->click();
    auto* next = child<QPushButton>("cmdNext");
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Space);
    ASSERT_TRUE(contract->Figured());
    EXPECT_EQ(contract->PaymentSchedule()->NumberOfPayments(), 24);
    EXPECT_EQ(limit->Text(), QStringLiteral("$436.04"));
    EXPECT_GT(contract->ContractPayment(), 436.04);
    EXPECT_LE(contract->ContractPayment(), 436.99);
}
