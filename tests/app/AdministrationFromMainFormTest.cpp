// The Administration button of the main window: the preferences window opens
// beside it, the main window stays busy meanwhile and answers again once the
// preferences window has closed.
#include "AppWindowsFixture.h"
#include "admin/ui/qevFrmEditPreferences.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/ui/modMainForm.h"
#include "platform/DbConnection.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class AdministrationFromMainForm : public AppWindowsFixture {};

QPointer<qevFrmEditPreferences> openPreferences()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preferences = qobject_cast<qevFrmEditPreferences*>(window);
            preferences && preferences->isVisible())
            return preferences;
    return nullptr;
}

} // namespace

TEST_F(AdministrationFromMainForm, AddsACountyAndGivesTheMainWindowBackOnClose)
{
    db.connect()->execute(u"UPDATE tblInitialValues SET contractPrinter = 'Front Desk', "
                          "ContractPrinterType = 0, LeftMargin = 0, TopMargin = 0, "
                          "Contract_Type_ID = 1, Default_Contract_Copies = 1"_s);
    MainFormFeatures features = recordingFeatures();
    features.add(u"cmdAdministration"_s, qevFrmEditPreferences::opener());
    qevFrmMainForm form(client, logIn(1, QString()), std::move(features));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(form.button(u"cmdAdministration"_s), Qt::LeftButton);
    const QPointer<qevFrmEditPreferences> window = openPreferences();
    ASSERT_TRUE(window);
    EXPECT_TRUE(form.isBusy());
    QTest::mouseClick(form.button(u"cmdReports"_s), Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty()) << "the main window ignores its buttons meanwhile";

    window->findChild<QTabWidget*>(u"tabCategories"_s)->setCurrentIndex(2);
    const struct {
        const char* box;
        const char* text;
    } fields[] = {
        {"txtCounty", "Williamson"},          {"txtTaxAssessor", "Larry Gaddes"},
        {"mskTaxPhone", "5129439601"},        {"txtAssessorStreet", "904 S Main St"},
        {"txtAssessorCity", "Georgetown"},    {"mskAssessorZip", "78626"},
        {"txtAppraisalDistrictName", "WCAD"}, {"txtAppraisalDistrictAccountNumber", "W-1"},
        {"mskAppraisalPhone", "5129305400"},  {"txtTaxAppraiserStreet", "625 FM 1460"},
        {"txtAppraiserCity", "Georgetown"},   {"mskAppraiserZip", "78626"},
    };
    for (const auto& field : fields) {
        auto* line = window->findChild<QLineEdit*>(QString::fromLatin1(field.box));
        ASSERT_TRUE(line) << field.box;
        line->setFocus();
        QTest::keyClicks(line, QString::fromLatin1(field.text));
    }
    for (const char* state : {"cboAssessorState", "cboAppraiserState"}) {
        auto* combo = window->findChild<QComboBox*>(QString::fromLatin1(state));
        combo->setCurrentIndex(combo->findText(u"TX"_s));
    }
    saveScreenshot(*window, u"administration-default-values.png"_s);
    QTest::mouseClick(window->findChild<QPushButton*>(u"cmdAddCounty"_s), Qt::LeftButton);
    EXPECT_EQ(shownBoxes().value(1), u"Success!|County Added."_s);
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT COUNT(*) FROM tblCounties WHERE County = 'Williamson'"_s)
                  .toInt(),
              1);

    QTest::mouseClick(window->findChild<QPushButton*>(u"cmdExit"_s), Qt::LeftButton);
    QTRY_VERIFY(window.isNull());
    EXPECT_FALSE(form.isBusy());
    QTest::mouseClick(form.button(u"cmdReports"_s), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{u"cmdReports"_s});
}

// A preferences window that refuses its close (it is at work) and is put
// out of sight instead leaves no main window busy behind it.
TEST_F(AdministrationFromMainForm, APreferencesWindowPutOutOfSightGivesTheMainWindowBack)
{
    MainFormFeatures features = recordingFeatures();
    features.add(u"cmdAdministration"_s, qevFrmEditPreferences::opener());
    qevFrmMainForm form(client, logIn(1, QString()), std::move(features));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(form.button(u"cmdAdministration"_s), Qt::LeftButton);
    const QPointer<qevFrmEditPreferences> window = openPreferences();
    ASSERT_TRUE(window);
    ASSERT_TRUE(form.isBusy());
    modMainForm::beginBusy(window);
    for (int attempt = 0; attempt < 2; ++attempt) {
        window->close();
        QApplication::processEvents();
        EXPECT_TRUE(window->isVisible()) << "a window at work keeps its close out";
        EXPECT_TRUE(form.isBusy());
    }
    window->hide();
    QTRY_VERIFY_WITH_TIMEOUT(!form.isBusy(), 30000);
    EXPECT_TRUE(form.isVisible());
    // The main window answers its buttons again.
    QTest::mouseClick(form.button(u"cmdReports"_s), Qt::LeftButton);
    EXPECT_FALSE(opened.isEmpty());
    if (window) {
        modMainForm::endBusy(window);
        window->close();
    }
}
