#include "accounting/CheckPage.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/ui/CheckDemoFeature.h"
#include "printing/fuvClsPreviewPort.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "support/TemporaryRegistry.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// The check font is chosen in the check preview's font boxes and kept per
// user for the next preview.

using namespace Qt::Literals::StringLiterals;

namespace {

class CheckFontPreviewTest : public ::testing::Test {
protected:
    void SetUp() override { fuvClsPreviewPort::install(&port); }
    void TearDown() override { fuvClsPreviewPort::install(nullptr); }

    // Opens the preview of one sample check and runs the action on it.
    static void preview(const std::function<void(fuvFrmPrintPreview&)>& action)
    {
        bool opened = false;
        WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* widget) {
            opened = true;
            auto* window = static_cast<fuvFrmPrintPreview*>(widget);
            action(*window);
            window->close();
        });
        CheckDemoFeature::sample(u"Sample"_s, u"Payee"_s, false)->PrintCheck();
        EXPECT_TRUE(opened);
    }

    TemporaryRegistry registry;
    fuvClsPreviewWindowPort port;
};

} // namespace

TEST_F(CheckFontPreviewTest, TheFontChosenInThePreviewIsTheNextChecksFont)
{
    QFont kept(u"Courier"_s);
    kept.setPointSize(12);
    CheckPage::saveCheckFont(kept);
    preview([](fuvFrmPrintPreview& window) {
        EXPECT_TRUE(window.fontNameBox()->isEnabled());
        EXPECT_TRUE(window.fontSizeBox()->isEnabled());
        EXPECT_EQ(window.fontNameBox()->currentText(), u"Courier"_s);
        EXPECT_EQ(window.fontSizeBox()->currentText(), u"12"_s);
        // The next size chosen with the arrow key: the page is painted in it.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.fontSizeBox()->setFocus();
        QTest::keyClick(window.fontSizeBox(), Qt::Key_Down);
        EXPECT_EQ(window.fontSizeBox()->currentText(), u"14"_s);
        saveWindowScreenshot(window, u"CheckFontPreview.png"_s);
    });
    const QFont chosen = CheckPage::loadCheckFont();
    EXPECT_EQ(chosen.family(), u"Courier"_s);
    EXPECT_EQ(chosen.pointSize(), 14);

    preview([](fuvFrmPrintPreview& window) {
        EXPECT_EQ(window.fontSizeBox()->currentText(), u"14"_s);
    });
}
