#include "ContractFixture.h"
#include "contract/fuvClsAprTable.h"
#include "contract/ui/fuvFrmScheduleTabs.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ScheduleTabsAprMark : public ::testing::Test {
protected:
    void SetUp() override
    {
        tabs.resize(520, 360);
        tabs.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
        grid = tabs.aprGrid();
    }

    QSharedPointer<fuvClsContract> contractOf(int ageYears, int payments)
    {
        const QDate today = QDate::currentDate();
        const ContractTerms terms = {"marked", 8000, 0, 0, 0, today.year() - ageYears,
                                     today,    0,    payments, 0, 0, 0};
        return makeContract(terms);
    }

    QColor labelColour(int band) const
    {
        return tabs.findChild<QLabel*>(QStringLiteral("lblVehicleAge%1").arg(band))
            ->palette()
            .color(QPalette::Window);
    }

    const fuvClsAprTable aprTable;
    fuvFrmScheduleTabs tabs{aprTable, nullptr};
    QTableWidget* grid = nullptr;
};

} // namespace

TEST_F(ScheduleTabsAprMark, TheMarkedRowIsScrolledFiveRowsBelowTheTop)
{
    struct Case {
        int payments;
        int markedRow;
        int topRow;
    };
    for (const Case& c : {Case{36, 35, 30}, Case{6, 5, 0}, Case{7, 6, 1}, Case{3, 2, 0}}) {
        const auto contract = contractOf(3, c.payments);
        tabs.showMaxApr(*contract);
        EXPECT_EQ(grid->currentRow(), c.markedRow) << c.payments;
        EXPECT_EQ(grid->currentColumn(), 3) << c.payments;
        EXPECT_EQ(grid->rowAt(0), c.topRow) << c.payments;
    }
}

TEST_F(ScheduleTabsAprMark, ALongerContractMarksNothingShowsTheLastRowsAndKeepsTheBandColours)
{
    const auto marked = contractOf(3, 36);
    tabs.showMaxApr(*marked);
    const QColor highlighted = labelColour(3);
    ASSERT_EQ(highlighted, grid->palette().color(QPalette::Active, QPalette::Highlight));

    const auto tooLong = contractOf(3, 80);
    tabs.showMaxApr(*tooLong);
    EXPECT_EQ(grid->currentItem(), nullptr);
    EXPECT_TRUE(grid->selectedItems().isEmpty());
    EXPECT_LE(grid->rowAt(0), aprTable.rows() - 6);
    EXPECT_TRUE(grid->viewport()->rect().intersects(
        grid->visualItemRect(grid->item(aprTable.rows() - 1, 0))));
    EXPECT_EQ(labelColour(3), highlighted);
}
