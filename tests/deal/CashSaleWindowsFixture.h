#pragma once

#include "DealFixture.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The cash-sale and account windows on a fresh database, with scripted
// message boxes.
class CashSaleWindowsTest : public DealTest {
public:
    template <typename Widget>
    static Widget* child(const QWidget& window, const char* name)
    {
        auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void typeAndLeave(QWidget* widget, const QString& text)
    {
        widget->setFocus();
        QTest::keyClicks(widget, text);
        QTest::keyClick(widget, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    static void activate(QWidget& window)
    {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // "title|text" of every box shown so far, and forgets them.
    QStringList takeBoxes() { return boxes.take(); }

protected:
    ScriptedMessageBox boxes;
};
