#include "ContractFixture.h"
#include "contract/fuvClsFigureLoop.h"
#include "contract/fuvClsPaymentLimits.h"
#include "contract/ui/fuvFrmPaymentSchedule.h"
#include "support/ScriptedMessageBox.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

// Not a timed test: run with --gtest_also_run_disabled_tests to read the times.
TEST(PaymentScheduleBenchmark, DISABLED_FigureAWeeklyContractToItsLimitAndRedraw)
{
    ScriptedMessageBox boxes;
    const QDate today = QDate::currentDate();
    const ContractTerms terms = {"weekly", 10000, 0, 0, 0, today.year() - 6, today, 3, 52, 0, 0, 0};
    const auto contract = makeContract(terms);
    const double limit =
        fuvClsPaymentLimits::forContract(*contract).minimumPaymentLimit(); // the longest contract

    QElapsedTimer timer;
    timer.start();
    fuvClsFigureLoop loop(*contract, 260);
    loop.figureToLimit(limit);
    const qint64 core = timer.elapsed();
    std::cout << "figure loop: " << loop.passes() << " passes to "
              << contract->PaymentSchedule()->NumberOfPayments() << " payments in " << core
              << " ms\n";

    // The loop's worst case: sixty lengthenings, each figured afresh.
    timer.restart();
    for (int count = 200; count <= 260; ++count) {
        contract->PaymentSchedule()->setNumberOfPayments(count);
        contract->Figure();
    }
    std::cout << "61 successive figurings from 200 to 260 weekly payments in " << timer.elapsed()
              << " ms\n";

    const auto fresh = makeContract(terms);
    fuvFrmPaymentSchedule page;
    page.setContract(fresh);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.selectNumberOfPayments();
    fresh->PaymentSchedule()->setNumberOfPayments(260);
    timer.restart();
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("cmdNext")), Qt::LeftButton);
    std::cout << "page: figure 260 weekly payments and fill both schedules in " << timer.elapsed()
              << " ms\n";
    EXPECT_TRUE(fresh->Figured());
}
