// The accounting hub's two synchronisation buttons, reached from the main
// window of an administrator on a fresh database: this program keeps its own
// books, so both say that QuickBooks is off and load nothing.
#include "AppWindowsFixture.h"
#include "accounting/ui/qevFrmAccounting.h"
#include "app/ui/ProgramFeatures.h"
#include "app/ui/qevFrmMainForm.h"
#include "quickbooks/qevClsPersonCompareList.h"
#include "quickbooks/ui/qevFrmSynchronizeQuickBooks.h"

#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class QuickBooksSyncFromMainFormTest : public AppWindowsFixture {
protected:
    QuickBooksSyncFromMainFormTest() { bindAllPostingRoles(); }

    qevFrmMainForm* shownForm = nullptr;
    const ProgramFeatures program{client, [] { return 1; },
                                  [this] {
                                      return shownForm;
                                  }};
};

TEST_F(QuickBooksSyncFromMainFormTest, BothButtonsSayQuickBooksIsOff)
{
    qevFrmMainForm form(client, logIn(1, QString()), program.features());
    shownForm = &form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QStringList afterLoad;
    bool gridShown = true;
    int pairsLoaded = -1;
    bool accountsOpened = false;
    whenModal("qevFrmAccounting", [&](QWidget* hubWidget) {
        QPointer<qevFrmAccounting> hub = qobject_cast<qevFrmAccounting*>(hubWidget);
        whenModal("qevFrmSynchronizeQuickBooks", [&](QWidget* windowWidget) {
            QPointer<qevFrmSynchronizeQuickBooks> window =
                qobject_cast<qevFrmSynchronizeQuickBooks*>(windowWidget);
            QTest::mouseClick(window->control<QPushButton>(u"cmdLoad"_s), Qt::LeftButton);
            afterLoad = shownBoxes();
            gridShown = window->control<QTableWidget>(u"grdUnsynchroniziedData"_s)->isVisible();
            pairsLoaded = window->personCompareList->Count();
            saveScreenshot(*window, u"qevFrmSynchronizeQuickBooks-stand-alone.png"_s);
            window->close();
        });
        QTest::mouseClick(hub->button(u"cmdSynchronizePerson"_s), Qt::LeftButton);
        boxes.clear();
        whenModal("qevfrmSynchronizedAccounts", [&](QWidget* window) {
            accountsOpened = true;
            window->close();
        });
        QTest::mouseClick(hub->button(u"cmdSynchronizeAccounts"_s), Qt::LeftButton);
        hub->close();
    });
    QTest::mouseClick(form.button(u"cmdAccounting"_s), Qt::LeftButton);

    EXPECT_EQ(
        afterLoad,
        QStringList{u"Trevalin DXM|An Error Has Occured: :Quickbooks option is turned OFF."_s});
    EXPECT_FALSE(gridShown);
    EXPECT_EQ(pairsLoaded, 0);
    EXPECT_EQ(shownBoxes(), QStringList{u"Trevalin DXM|Quickbooks option is turned off."_s});
    EXPECT_FALSE(accountsOpened);
}

} // namespace
