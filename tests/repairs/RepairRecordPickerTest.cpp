#include "repairs/ui/RepairRecordPicker.h"

#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"
#include "platform/MessageBox.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowTesting.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// The list of an account's misc rows the removal window picks from: only a
// repair's charge that nothing has paid yet may be handed on.

namespace {

constexpr qint32 kPickerRepairFor = 25;
constexpr qint32 kPickerLateFeeFor = 1;

} // namespace

TEST(RepairRecordPickerTest, OnlyAnUnpaidRepairChargeIsHandedOn)
{
    struct Case {
        const char* name;
        qint32 forId;
        bool paid;
        QString refusal;
    };
    const Case cases[] = {
        {"unpaid repair charge", kPickerRepairFor, false, {}},
        {"paid repair charge", kPickerRepairFor, true,
         QStringLiteral("A payment has been applied to this misc charge.")},
        {"late fee", kPickerLateFeeFor, false,
         QStringLiteral("This misc charge not associated with a repair.")},
        {"paid late fee", kPickerLateFeeFor, true,
         QStringLiteral("A payment has been applied to this misc charge.\r\nThis misc charge not "
                        "associated with a repair.")},
    };
    for (const Case& c : cases) {
        ScriptedMessageBox boxes;
        qevClsMiscRecords rows;
        const QDate due(2024, 5, 1);
        rows.Add(-110.71, 3, QStringLiteral("Repair"), due, due, c.forId, 40, 110.71, due);
        if (c.paid)
            rows.Add(50, 4, QStringLiteral("Payment"), due, due, c.forId, 40, 0, due);
        bool stillOpen = false;
        WindowTesting::whenModal("RepairRecordPicker", [&stillOpen](QWidget* widget) {
            auto* picker = static_cast<RepairRecordPicker*>(widget);
            QTest::mouseClick(picker->cmdOK(), Qt::LeftButton);
            stillOpen = picker->isVisible();
            if (stillOpen)
                picker->reject();
        });
        const auto chosen = RepairRecordPicker::chooseMiscCharge(nullptr, rows);
        if (c.refusal.isEmpty()) {
            ASSERT_TRUE(chosen) << c.name;
            EXPECT_EQ(chosen->Number, 3) << c.name;
            EXPECT_TRUE(boxes.shown().isEmpty()) << c.name;
        } else {
            EXPECT_FALSE(chosen) << c.name;
            EXPECT_TRUE(stillOpen) << c.name;
            ASSERT_EQ(boxes.shown().size(), 1) << c.name;
            EXPECT_EQ(boxes.shown().first().text, c.refusal) << c.name;
            EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Error.")) << c.name;
        }
    }
}
