#pragma once

#include "InventoryFixture.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"

#include <QStringList>

class QWidget;

// The inventory windows on a fresh database through the real facade: the
// reference rows of InventoryTest, a buyer, a dealer company, a second lot,
// the inventory-asset account and scripted message boxes.
class InventoryWindowsTest : public InventoryTest {
public:
    // Shows the window and makes it the active one, so focus moves with keys.
    static void activate(QWidget& window);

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
