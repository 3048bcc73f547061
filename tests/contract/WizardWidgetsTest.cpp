#include "WizardPageShots.h"
#include "contract/ui/fuvFrmEnterTradeIn.h"
#include "contract/ui/fuvFrmRoundingTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(FieldMarks, InvalidIsDarkRedAndValidRestoresTheSystemColours)
{
    QLabel label(QStringLiteral(" Make"));
    const QFont font = label.font();
    EXPECT_FALSE(fuvFrmEnterTradeIn::markField(&label, false));
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(192, 0, 0));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::white));
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_TRUE(fuvFrmEnterTradeIn::markField(&label, true));
        EXPECT_EQ(label.palette().color(QPalette::Window),
                  QApplication::palette().color(QPalette::Button));
        EXPECT_EQ(label.palette().color(QPalette::WindowText),
                  QApplication::palette().color(QPalette::WindowText));
    }
    EXPECT_EQ(label.text(), QStringLiteral(" Make"));
    EXPECT_EQ(label.font(), font);
    // Any other control takes the same colours: a button and an edit box.
    QPushButton button(QStringLiteral("Next"));
    QLineEdit edit;
    const std::pair<QWidget*, std::pair<QPalette::ColorRole, QPalette::ColorRole>> others[] = {
        {&button, {QPalette::Button, QPalette::ButtonText}},
        {&edit, {QPalette::Base, QPalette::Text}}};
    for (const auto& [control, roles] : others) {
        EXPECT_FALSE(fuvFrmEnterTradeIn::markField(control, false));
        EXPECT_EQ(control->palette().color(roles.first), QColor(192, 0, 0));
        EXPECT_EQ(control->palette().color(roles.second), QColor(Qt::white));
        EXPECT_TRUE(fuvFrmEnterTradeIn::markField(control, true));
        EXPECT_EQ(control->palette().color(roles.first),
                  QApplication::palette().color(QPalette::Button));
        EXPECT_EQ(control->palette().color(roles.second),
                  QApplication::palette().color(QPalette::WindowText));
    }
}

TEST(RoundingTestWindow, ShowsTheValueAndItsRounding)
{
    fuvFrmRoundingTest window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setValue(0.125);
    EXPECT_EQ(window.stringText(), QStringLiteral("0.125"));
    EXPECT_EQ(window.roundText(), QStringLiteral("0.13"));
    EXPECT_TRUE(saveWizardPageShot(window, QStringLiteral("rounding-test.png")));

    int values = 0;
    window.sweep([&values](int ms) {
        if (ms == 10)
            ++values;
    });
    EXPECT_EQ(values, 9991); // 0.001 up to just below 1 in steps of 0.0001
    EXPECT_LT(window.stringText().toDouble(), 1.0);
    EXPECT_GT(window.stringText().toDouble(), 0.9999);
}
