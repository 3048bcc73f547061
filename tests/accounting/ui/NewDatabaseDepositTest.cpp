#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsDetailedAccountEntryList.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevclsAccountDetailList.h"
#include "accounting/ui/VoreDepositServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevFrmDepositMoney.h"
#include "app/DatabaseBootstrap.h"
#include "controls/fuvCtlNumberBox.h"
#include "platform/DbConnection.h"
#include "service/qevClsVoreClient.h"
#include "support/PaymentDeskRows.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowTesting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// Make a Deposit on a database the program has just created: the cash
// counted short or over is booked against the chart the program seeds.

namespace {

const TestDatabase::Builder notLaidOut = [](DbConnection&) {
};

class NewDatabaseDepositTest : public AccountingTest {
protected:
    void SetUp() override
    {
        db = std::make_unique<TestDatabase>(notLaidOut);
        DatabaseBootstrap bootstrap;
        ASSERT_EQ(bootstrap.prepare(db->config()), DatabaseBootstrap::Outcome::Ready)
            << bootstrap.message().toStdString();
        // One cash payment of 431.20 taken at the location by the
        // administrator.
        const auto connection = db->connect();
        PaymentDeskRows rows(*connection);
        rows.person(50, u"Ann"_s, u"Lee"_s);
        rows.vehicle(100, u"1FTEST0000000001"_s, u"A100"_s, 2004, 1);
        rows.group(1, 100, 50, 3, QDate::currentDate());
        connection->execute(u"UPDATE tblPaymentGroup SET cashier = ?, placePaid = ? WHERE id = ?"_s,
                            {1, u"01"_s, 1});
        rows.payment(1, 1, 1, 431.20);
        client = std::make_unique<qevClsVoreClient>();
        services = std::make_unique<VoreDepositServices>(*client, 1);
    }

    qint32 accountNamed(const QString& name) const
    {
        return value(u"SELECT ID FROM tblAccounts WHERE Name = ?"_s, {name}).toInt();
    }

    static void typeInto(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // The account names the picker lists (a line also shows the type).
    static QStringList listed(const qevCtrlAcctListCombo& picker)
    {
        QStringList names;
        for (int index = 0; index < picker.combo()->count(); ++index)
            names.append(picker.combo()->itemText(index).trimmed().section(u"  "_s, 0, 0));
        return names;
    }

    ScriptedMessageBox boxes;
    std::unique_ptr<qevClsVoreClient> client;
    std::unique_ptr<VoreDepositServices> services;
};

} // namespace

namespace {

struct CountCase {
    const char* name;
    const char* counted;   // typed into the cash count
    const char* confirmed; // the cash the confirmation names
    double surplus;        // stored: counted less collected
    const char* caption;
};

void PrintTo(const CountCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class CountedCashTest : public NewDatabaseDepositTest,
                        public ::testing::WithParamInterface<CountCase> {};

} // namespace

// The counted cash differs from the 431.20 collected: the difference is
// booked against another bank account of the seeded chart than the one the
// money is deposited to. Cash counted short stays in that account, cash
// counted over comes out of it; the bank gets what was counted, and every
// view of both accounts shows its side.
TEST_P(CountedCashTest, TheDifferenceIsBookedWithTheSeededChart)
{
    const CountCase& entry = GetParam();
    const double counted = QString::fromLatin1(entry.counted).toDouble();
    qevFrmDepositMoney window(*services);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* location = window.findChild<QComboBox*>(u"cboLocation"_s);
    location->setCurrentIndex(location->findText(u"01"_s));
    auto* load = window.findChild<QPushButton*>(u"cmdLoadUndepositedPayments"_s);
    load->setFocus();
    QTest::keyClick(load, Qt::Key_Space);
    ASSERT_TRUE(boxes.take().isEmpty());
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalCash"_s)->value(), 431.20);

    auto* tabs = window.findChild<QTabWidget*>(u"SSTab1"_s);
    tabs->setCurrentIndex(tabs->count() - 1);
    typeInto(window.numberBox(u"numOtherMoney"_s)->textBox(), QString::fromLatin1(entry.counted));
    EXPECT_EQ(window.findChild<QLabel*>(u"lblSurplus"_s)->text(),
              QString::fromLatin1(entry.caption));
    auto* bank = window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s);
    auto* surplus = window.findChild<qevCtrlAcctListCombo*>(u"cboSurplusAccount"_s);
    // The surplus box offers the bank accounts of the chart.
    const QStringList offered = listed(*surplus);
    EXPECT_TRUE(offered.contains(u"Checking"_s)) << offered.join(u", "_s).toStdString();
    EXPECT_TRUE(offered.contains(u"Petty Cash"_s)) << offered.join(u", "_s).toStdString();
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM tblAccounts WHERE accounttypeid = 2"_s).toInt(),
              offered.size());

    typeInto(bank->textBox(), u"Checking"_s);
    ASSERT_GE(bank->ListIndex(), 0);
    auto* mark = window.findChild<QPushButton*>(u"cmdUpdateDeposit"_s);
    mark->setFocus();
    QTest::keyClick(mark, Qt::Key_Space);
    EXPECT_EQ(boxes.take(), QStringList{u"Error.|Please choose the surplus account."_s});

    typeInto(surplus->textBox(), u"Petty"_s);
    ASSERT_GE(surplus->ListIndex(), 0);
    WindowTesting::saveScreenshot(window, u"qevFrmDepositMoney-new-database-"_s +
                                              QString::fromLatin1(entry.name) + u".png"_s);
    boxes.answerNext(ScriptedMessageBox::Answer::Yes);
    mark->setFocus();
    QTest::keyClick(mark, Qt::Key_Space);
    EXPECT_EQ(boxes.take(), (QStringList{u"Confirmation Required.|NEW deposit to be made with \n"
                                         u"cash = "_s +
                                             QString::fromLatin1(entry.confirmed) +
                                             u"\nmoneyorders and checks = 0\n"
                                             u"credit card = 0. Correct?"_s,
                                         u"Success!|Deposit complete!"_s}));
    const qint32 checking = accountNamed(u"Checking"_s);
    const qint32 pettyCash = accountNamed(u"Petty Cash"_s);
    EXPECT_EQ(count(u"tblPayment"_s, u"depositid = 1"_s), 1);
    EXPECT_EQ(value(u"SELECT Account FROM tblDeposit"_s).toInt(), checking);
    EXPECT_NEAR(value(u"SELECT Actual_Cash FROM tblDeposit"_s).toDouble(),
                std::min(counted, 431.20), 0.005);
    EXPECT_NEAR(value(u"SELECT amount FROM tblSurplusDeposit"_s).toDouble(), entry.surplus, 0.005);
    EXPECT_EQ(value(u"SELECT fromAccount FROM tblSurplusDeposit"_s).toInt(), pettyCash);

    // Each account's register row, its history and its balance.
    const auto registerOf = [](qint32 account) {
        auto lines = std::make_unique<qevclsAccountDetailList>();
        lines->acctid = account;
        lines->fillList();
        return lines;
    };
    const auto intoBank = registerOf(checking);
    ASSERT_EQ(intoBank->Count(), 1);
    EXPECT_NEAR(intoBank->item(1)->Deposit, counted, 0.005);
    EXPECT_EQ(intoBank->item(1)->Payment, 0);
    const auto kept = registerOf(pettyCash);
    ASSERT_EQ(kept->Count(), 1);
    EXPECT_NEAR(kept->item(1)->Deposit, -entry.surplus, 0.005);
    EXPECT_EQ(kept->item(1)->Payment, 0);
    EXPECT_EQ(kept->item(1)->account, u"Checking"_s);
    qevClsAccountList tree;
    tree.fillWithDetail({}, {}, -1);
    const struct {
        const char* name;
        qint32 account;
        double expected;
    } sides[] = {{"bank", checking, counted}, {"surplus account", pettyCash, -entry.surplus}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        const auto found = tree.findItem(side.account, {});
        ASSERT_TRUE(found);
        EXPECT_NEAR(found->detailedAcctEntryList()->total(), side.expected, 0.005);
        EXPECT_NEAR(found->ballance(), side.expected, 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ShortAndOver, CountedCashTest,
    ::testing::Values(
        CountCase{"short", "430", "430", -1.20, "Account extra cash to be deposited to."},
        CountCase{"seven-cents-short", "431.13", "431.13", -0.07,
                  "Account extra cash to be deposited to."},
        CountCase{"over", "431.30", "431.3", 0.10, "Account extra cash is coming from."}),
    [](const ::testing::TestParamInfo<CountCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });
