#pragma once

#include "InventoryFixture.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"

#include <QStringList>
#include <QWidget>

// The inventory windows on a fresh database through the real facade: the
// reference rows of InventoryTest, a buyer, a dealer company, a second lot,
// the inventory-asset account and scripted message boxes.
class InventoryWindowsTest : public InventoryTest {
public:
    // Shows the window and makes it the active one, so focus moves with keys.
    static void activate(QWidget& window);
    // The window's control of that name; fails the test when there is none.
    template <typename Widget>
    static Widget* child(const QWidget& window, const char* name)
    {
        auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Types into a box and leaves it with Tab.
    static void typeAndLeave(QWidget* widget, const QString& text);

protected:
    void SetUp() override;
    void bindInventoryAccount();
    // "title|text" of every box shown so far.
    QStringList shownBoxes() const;

    ScriptedMessageBox boxes;
    std::unique_ptr<qevClsVoreClient> client;
    qint32 buyer = -1;
    qint32 dealer = 10;
};
