#include "accounting/ui/PartyWindowsJournalChooser.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/ui/AccountingWindowsFixture.h"
#include "accounting/ui/qevCtlQBGrid.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "parties/ui/qevFrmChooseCompany.h"
#include "parties/ui/qevFrmEnterCustomerInfo.h"
#include "platform/DbConnection.h"
#include "service/qevClsVoreClient.h"
#include "support/WindowScreenshot.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The lines grid's Cust and Vend buttons open the program's own customer
// window and company chooser, acting for the administrator, and put the
// chosen party on the row.

namespace {

class JournalPartyWindowsTest : public AccountingWindowsTest {
protected:
    static constexpr qint32 admin = 1;

    void SetUp() override
    {
        AccountingWindowsTest::SetUp();
        notes = addAccount(u"Customer Notes"_s, 1);
        grid = std::make_unique<qevCtlQBGrid>();
        grid->setPartyChooser(&parties);
        grid->resize(760, 420);
        grid->show();
        grid->loadCtrl();
        grid->picker()->setListIndex(grid->picker()->acct(u"Customer Notes"_s)->ListPosition);
        grid->debitBox()->setValue(75);
    }
    qint32 addCustomer(const QString& first, const QString& last, const QString& ssn)
    {
        const qint32 id = value(u"SELECT COALESCE(MAX(ID), 0) + 1 FROM tblPerson"_s).toInt();
        db->connect()->execute(u"INSERT INTO tblPerson (ID, First_Name, Last_Name, "
                               "Social_Security_Number, City, State) VALUES (?, ?, ?, ?, ?, ?)"_s,
                               {id, first, last, ssn, u"Austin"_s, u"TX"_s});
        return id;
    }
    void addPayee(qint32 id, const QString& name)
    {
        db->connect()->execute(u"INSERT INTO tblCompanies (ID, Company_Name, City, isCurrent, "
                               "isPayee) VALUES (?, ?, ?, ?, ?)"_s,
                               {id, name, u"Austin"_s, true, true});
    }
    static void press(QWidget* window, const QString& button)
    {
        QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    // Leaves the row so that its party goes to the entry's line.
    std::shared_ptr<qevClsJournalEntryLine> storedLine()
    {
        grid->setRow(2, 0);
        return grid->je->list()->item(1);
    }

    qevClsVoreClient client;
    PartyWindowsJournalChooser parties{client, [] {
                                           return admin;
                                       }};
    qint32 notes = -1;
    std::unique_ptr<qevCtlQBGrid> grid;
};

} // namespace

TEST_F(JournalPartyWindowsTest, CustOpensTheCustomerWindowAndTheChosenCustomerGoesOnTheRow)
{
    const qint32 id = addCustomer(u"Ana"_s, u"Ruiz"_s, u"123-45-6789"_s);
    QString title;
    whenModal([&](QWidget* modal) {
        auto* window = qobject_cast<qevFrmEnterCustomerInfo*>(modal);
        ASSERT_NE(window, nullptr);
        title = window->windowTitle();
        QLineEdit* ssn = window->findChild<QLineEdit*>(u"mskBuyerSSN"_s);
        ssn->setFocus();
        ssn->home(false);
        QTest::keyClicks(ssn, u"123456789"_s);
        saveWindowScreenshot(*window, u"qevCtlQBGrid-customer.png"_s);
        press(window, u"cmdOK"_s);
    });
    grid->custButton()->click();
    EXPECT_EQ(title, u"Select Customer"_s);
    EXPECT_EQ(grid->cellText(1, 3), u"Ana Ruiz"_s);
    EXPECT_TRUE(grid->custButton()->isHidden());
    EXPECT_EQ(storedLine()->cust()->id(), id);
    EXPECT_EQ(count(u"tblPerson"_s), 3); // nothing stored besides the chosen customer
}

TEST_F(JournalPartyWindowsTest, VendOpensThePayeeListAndTheChosenCompanyGoesOnTheRow)
{
    addPayee(20, u"Brake World"_s);
    addPayee(21, u"Axle Supply"_s);
    db->connect()->execute(u"INSERT INTO tblCompanies (ID, Company_Name, isCurrent, isPayee) "
                           "VALUES (?, ?, ?, ?)"_s,
                           {22, u"Old Payee"_s, false, true});
    QStringList listed;
    whenModal([&](QWidget* modal) {
        auto* window = qobject_cast<qevFrmChooseCompany*>(modal);
        ASSERT_NE(window, nullptr);
        for (const auto& row : window->rows())
            listed.append(row.name);
        auto* list = window->findChild<QTableWidget*>(u"DBGrid1"_s);
        list->setCurrentCell(1, 1); // ordered by name: Axle Supply, Brake World
        saveWindowScreenshot(*window, u"qevCtlQBGrid-vendor.png"_s);
        press(window, u"cmdDone"_s);
    });
    grid->vendButton()->click();
    EXPECT_EQ(listed, (QStringList{u"Axle Supply"_s, u"Brake World"_s}));
    EXPECT_EQ(grid->cellText(1, 3), u"Brake World"_s);
    EXPECT_EQ(storedLine()->vend()->companyid, 20);
}

TEST_F(JournalPartyWindowsTest, ClosingEitherWindowLeavesTheRowsPartyAsItWas)
{
    addPayee(20, u"Brake World"_s);
    whenModal([&](QWidget* modal) { press(modal, u"cmdDone"_s); });
    grid->vendButton()->click();
    ASSERT_EQ(grid->cellText(1, 3), u"Brake World"_s);

    // Opened again from the name field, the chooser starts from the row's
    // company; closing it keeps that company.
    QString searched;
    qint32 startedFrom = -2;
    whenModal([&](QWidget* modal) {
        searched = modal->findChild<QLineEdit*>(u"txtNameLike"_s)->text();
        if (auto* chooser = qobject_cast<qevFrmChooseCompany*>(modal))
            startedFrom = chooser->tcompany()->companyid;
        modal->close();
    });
    grid->setRow(2, 0);
    grid->setRow(1, 0);
    QTest::mouseClick(grid->nameField(), Qt::LeftButton);
    EXPECT_EQ(searched, u"Brake World"_s);
    EXPECT_EQ(startedFrom, 20);
    EXPECT_EQ(grid->cellText(1, 3), u"Brake World"_s);
    EXPECT_EQ(storedLine()->vend()->companyid, 20);

    // A row without a party stays without one when the customer window is
    // closed.
    grid->picker()->setListIndex(grid->picker()->acct(u"Customer Notes"_s)->ListPosition);
    addCustomer(u"Ana"_s, u"Ruiz"_s, u"123-45-6789"_s);
    whenModal([](QWidget* modal) { modal->close(); });
    grid->custButton()->click();
    EXPECT_EQ(grid->cellText(2, 3), QString());
    EXPECT_FALSE(grid->custButton()->isHidden());
}

// The payee box of a check opens the chooser on every company, payee or
// not, and the chosen one comes back to the check.
TEST_F(JournalPartyWindowsTest, ThePayeeBoxOfACheckChoosesAmongEveryCompany)
{
    addPayee(20, u"Brake World"_s);
    db->connect()->execute(u"INSERT INTO tblCompanies (ID, Company_Name, isCurrent, isPayee) "
                           "VALUES (?, ?, ?, ?)"_s,
                           {23, u"Tow Masters"_s, true, false});
    QStringList listed;
    whenModal([&](QWidget* modal) {
        auto* window = qobject_cast<qevFrmChooseCompany*>(modal);
        ASSERT_NE(window, nullptr);
        auto* list = window->findChild<QTableWidget*>(u"DBGrid1"_s);
        const auto rows = window->rows();
        for (int row = 0; row < rows.size(); ++row) {
            listed.append(rows.at(row).name);
            if (rows.at(row).name == u"Tow Masters"_s)
                list->setCurrentCell(row, 1);
        }
        press(window, u"cmdDone"_s);
    });
    qevClsCompany chosen;
    EXPECT_TRUE(parties.choosePayeeVendor(nullptr, chosen, QString()));
    EXPECT_TRUE(listed.contains(u"Tow Masters"_s)) << listed.join(u", "_s).toStdString();
    EXPECT_EQ(chosen.companyid, 23);
}
