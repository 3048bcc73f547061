#include "repairs/ui/RepairOrderPreview.h"

#include "printing/ui/fuvFrmPrintPreview.h"
#include "repairs/RepairFixture.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairParts.h"

#include <QDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

// The repair order's preview window: one at a time, a new one after closing.

TEST_F(RepairFixture, TheRepairOrderPreviewIsOpenedOnceAndAgainAfterClosing)
{
    auto bill = exampleBill(0, QDate(2024, 3, 10));
    QWidget owner;
    owner.show();
    RepairOrderPreview preview(*bill);
    fuvFrmPrintPreview* first = nullptr;
    QTimer::singleShot(0, [&] {
        first = preview.frmRepairPrintPreview();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->windowTitle(), QStringLiteral("Print Preview - Repair Order"));
        EXPECT_EQ(first->PageCount(), 1);
        preview.PrintRepairOrder2(std::nullopt, std::nullopt, &owner); // only brings it forward
        EXPECT_EQ(preview.frmRepairPrintPreview(), first);
        const QString folder = qEnvironmentVariable("DXM_TEST_OUTPUT", QDir::tempPath());
        QDir().mkpath(folder);
        first->grab().save(folder + QStringLiteral("/RepairOrderPreview.png"));
        first->close();
    });
    preview.PrintRepairOrder2(std::nullopt, std::nullopt, &owner);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(preview.frmRepairPrintPreview(), nullptr);
}
