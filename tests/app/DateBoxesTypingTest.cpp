// The date boxes of the program's windows, on a fresh database: each takes
// a date typed digit by digit at full speed, with or without separators,
// into an empty and into a filled box, and Tab leaves it.
#include "AppWindowsFixture.h"
#include "accounting/ui/VoreAccountingServices.h"
#include "accounting/ui/qevFrmAccounts.h"
#include "accounting/ui/qevFrmJournalEntry.h"
#include "contract/fuvClsContract.h"
#include "contract/ui/fuvFrmEnterTradeIn.h"
#include "contract/ui/fuvFrmPaymentSchedule.h"
#include "contract/ui/fuvFrmSelectBuyer.h"
#include "inventory/CompanionProgram.h"
#include "inventory/ui/qevFrmAddVehicleToInventory.h"
#include "parties/ui/yoxFrmCustSearch.h"
#include "repairs/ui/qevFrmInsideLaborTrackingSheet.h"
#include "repairs/ui/QXVfrmRepairSummary.h"
#include "repairs/ui/qevFrmRepairBill.h"
#include "reports/ui/QXVfrmLateReport.h"
#include "reports/ui/QXVfrmNotePrincipalReport.h"
#include "reports/ui/QXVfrmStatusQuery.h"
#include "reports/ui/QXVfrmTitleQuery.h"
#include "reports/ui/QXVfrmVehicleInventoryTax.h"
#include "reports/ui/qevFrmAccountingReport.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QSharedPointer>
#include <QTest>
#include <functional>
#include <span>
#include <memory>

namespace {

struct Typing {
    const char* typed;
    QDate date;
};

// A box showing the day takes month/day/year, one showing month and year
// takes month/year.
const Typing kWholeDates[] = {{"11/01/2026", QDate(2026, 11, 1)},
                              {"3/5/2027", QDate(2027, 3, 5)},
                              {"11012026", QDate(2026, 11, 1)}};
// A birth date lies in the past; a later one is no birth date.
const Typing kBirthDates[] = {{"11/01/1986", QDate(1986, 11, 1)},
                              {"3/5/1990", QDate(1990, 3, 5)},
                              {"11011986", QDate(1986, 11, 1)}};
const Typing kMonths[] = {{"11/2026", QDate(2026, 11, 1)},
                          {"3/2027", QDate(2027, 3, 1)},
                          {"112026", QDate(2026, 11, 1)}};

using WindowMaker = std::function<std::unique_ptr<QWidget>(qevClsVoreClient&)>;

struct WindowCase {
    const char* name;
    WindowMaker make;
    // The boxes the window shows, each of which the test types into; none
    // named: every date box the window shows.
    std::vector<const char*> boxes;
    // What the user does first for the boxes to take entries.
    std::function<void(QWidget&)> prepare = [](QWidget&) {};
};

void PrintTo(const WindowCase& row, std::ostream* out)
{
    *out << row.name;
}

template <class Page>
std::unique_ptr<QWidget> wizardPage(qevClsVoreClient&)
{
    auto page = std::make_unique<Page>();
    page->setContract(QSharedPointer<fuvClsContract>::create());
    return page;
}

const std::span<const Typing> typingsFor(const QDateEdit& box)
{
    if (box.objectName().contains(QStringLiteral("DateOfBirth")))
        return kBirthDates;
    const bool showsDay = box.displayFormat().contains(u'd');
    return showsDay ? std::span<const Typing>(kWholeDates) : std::span<const Typing>(kMonths);
}

} // namespace

class DateBoxesTypingTest : public AppWindowsFixture,
                            public ::testing::WithParamInterface<WindowCase> {
protected:
    DateBoxesTypingTest() { bindAllPostingRoles(); }

    // Types into the box and leaves it by Tab; the box ends holding the
    // typed date, and the focus has moved on.
    void typeInto(QDateEdit* box, const Typing& typing, bool filled)
    {
        SCOPED_TRACE(std::string(typing.typed) + (filled ? " into a filled box" : " into an empty box"));
        box->setDate(filled ? QDate(2024, 6, 15) : box->minimumDate());
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(box, QString::fromLatin1(typing.typed));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->date(), typing.date) << box->text().toStdString();
        EXPECT_FALSE(box->hasFocus()) << "Tab leaves the box";
        EXPECT_EQ(box->text(), typing.date.toString(box->displayFormat()));
    }
};

TEST_P(DateBoxesTypingTest, EveryDateBoxTakesATypedDateAndTabLeavesIt)
{
    const WindowCase& row = GetParam();
    const std::unique_ptr<QWidget> window = row.make(client);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    row.prepare(*window);
    QList<QDateEdit*> boxes;
    for (const char* name : row.boxes) {
        boxes.append(window->findChild<QDateEdit*>(QString::fromLatin1(name)));
        ASSERT_NE(boxes.last(), nullptr) << name;
    }
    if (boxes.isEmpty())
        for (QDateEdit* box : window->findChildren<QDateEdit*>())
            if (box->isVisible() && box->isEnabled())
                boxes.append(box);
    ASSERT_FALSE(boxes.isEmpty());
    for (QDateEdit* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_TRUE(box->isVisible() && box->isEnabled());
        for (const Typing& typing : typingsFor(*box))
            for (const bool filled : {false, true})
                typeInto(box, typing, filled);
    }
}

const WindowCase kDateBoxWindows[] = {
    {"AddCar",
     [](qevClsVoreClient& client) -> std::unique_ptr<QWidget> {
         return std::make_unique<qevFrmAddVehicleToInventory>(client,
                                                              CompanionProgram(QString(), {}));
     },
     {"dtpPlateExpiration", "dtpInspectionExpiration", "dtpBuyDate"}},
    {"WizardBuyersAndInsurance", wizardPage<fuvFrmSelectBuyer>,
     {"dtpInsuranceExpiration", "dtpBuyer1DateOfBirth"},
     [](QWidget& page) {
         // A new customer's number opens his particulars for entry.
         auto* ssn = page.findChild<QLineEdit*>(QStringLiteral("mskBuyer1SSN"));
         ssn->setFocus();
         QTest::keyClicks(ssn, QStringLiteral("555112222"));
     }},
    {"WizardPaymentSchedule", wizardPage<fuvFrmPaymentSchedule>, {"dtpContractDate", "dtpPayment1Date"}},
    {"WizardTradeIn", wizardPage<fuvFrmEnterTradeIn>,
     {"dtpTradeInRegistration", "dtpTradeInInspection"}},
    {"RepairBill",
     [](qevClsVoreClient& client) -> std::unique_ptr<QWidget> {
         return std::make_unique<qevFrmRepairBill>(client);
     },
     {}},
    {"RepairSummary",
     [](qevClsVoreClient& client) -> std::unique_ptr<QWidget> {
         return std::make_unique<QXVfrmRepairSummary>(client);
     },
     {"DTPicker1", "DTPicker2"}},
    {"LateReport",
     [](qevClsVoreClient& client) -> std::unique_ptr<QWidget> {
         return std::make_unique<QXVfrmLateReport>(client, 1);
     },
     {"DTPicker1"}},
    {"StatusQuery",
     [](qevClsVoreClient& client) -> std::unique_ptr<QWidget> {
         return std::make_unique<QXVfrmStatusQuery>(client, 1);
     },
     {"dtpStartDate", "dtpEndDate"},
     [](QWidget& window) {
         QTest::mouseClick(
             window.findChild<QRadioButton*>(QStringLiteral("optStatusDuringDateRange")),
             Qt::LeftButton);
     }},
    {"TitleQuery",
     [](qevClsVoreClient& client) -> std::unique_ptr<QWidget> {
         return std::make_unique<QXVfrmTitleQuery>(client, 1);
     },
     {"dtpAfter", "dtpBefore"}},
    {"NotePrincipalReport",
     [](qevClsVoreClient& client) -> std::unique_ptr<QWidget> {
         return std::make_unique<QXVfrmNotePrincipalReport>(client, 1);
     },
     {"DTPicker1"}},
    {"VehicleInventoryTax",
     [](qevClsVoreClient& client) -> std::unique_ptr<QWidget> {
         return std::make_unique<QXVfrmVehicleInventoryTax>(client, 1);
     },
     {"dtpReportDate"}},
    {"AccountingReport",
     [](qevClsVoreClient& client) -> std::unique_ptr<QWidget> {
         return std::make_unique<qevFrmAccountingReport>(client, 1);
     },
     {}},
    {"LaborTrackingSheet",
     [](qevClsVoreClient& client) -> std::unique_ptr<QWidget> {
         return std::make_unique<qevFrmInsideLaborTrackingSheet>(client);
     },
     {}},
    {"CustomerSearch",
     [](qevClsVoreClient&) -> std::unique_ptr<QWidget> {
         return std::make_unique<yoxFrmCustSearch>();
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Windows, DateBoxesTypingTest, ::testing::ValuesIn(kDateBoxWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });
