// A workstation can die at any moment of a posting (power cut, killed
// program). Whatever it was doing, the payments stored must be whole and
// the books must balance afterwards.
#include "PaymentFixture.h"
#include "helpers/HelperArguments.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace PaymentProcessTestSupport {

// Scaled down with DXM_TEST_PAYER_RUNS / DXM_TEST_PAYER_ACCOUNTS when the
// machine is slow; 10 runs over 50 accounts by default.
int setting(const char* name, int fallback)
{
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : fallback;
}

} // namespace PaymentProcessTestSupport

class PaymentProcessTest : public PaymentTest {};

TEST_F(PaymentProcessTest, AWorkstationKilledWhilePostingLeavesOnlyWholePayments)
{
    using PaymentProcessTestSupport::setting;
    const int runs = setting("DXM_TEST_PAYER_RUNS", 10);
    const int accounts = setting("DXM_TEST_PAYER_ACCOUNTS", 50);
    QStringList stocks;
    for (int i = 0; i < accounts; ++i)
        stocks.append(QString::number(
            soldNote(QStringLiteral("1FTFW1ET5DFP%1").arg(i, 5, 10, QLatin1Char('0')))));
    const QStringList arguments =
        QStringList{QStringLiteral("stocks=") + stocks.join(u','), QStringLiteral("count=500")} +
        HelperArguments::databaseArguments(db->config());
    QRandomGenerator random(20261217);
    qint64 posted = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE(run);
        QProcess payer;
        payer.setProcessChannelMode(QProcess::MergedChannels);
        payer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dxm_test_payer"),
                    arguments);
        ASSERT_TRUE(payer.waitForStarted(10000));
        // Killed somewhere between its start-up and its hundredth posting.
        const int lifeMs = 150 + int(random.bounded(1200));
        if (!payer.waitForFinished(lifeMs)) {
            payer.kill();
            payer.waitForFinished(10000);
        } else {
            EXPECT_EQ(payer.exitCode(), 0) << payer.readAll().constData();
        }
        const QStringList problems = bookProblems();
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        const qint64 now = count(QStringLiteral("tblPaymentGroup"), QStringLiteral("payType = 3"));
        EXPECT_GE(now, posted);
        posted = now;
    }
    // The runs got through: payments were posted, not only refused.
    EXPECT_GT(posted, runs);
    RecordProperty("posted", int(posted));
}
