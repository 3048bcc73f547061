// A workstation can die at any moment of a posting (power cut, killed
// program). Whatever it was doing, the payments stored must be whole and
// the books must balance afterwards.
#include "PaymentFixture.h"
#include "helpers/HelperArguments.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>

namespace PaymentProcessTestSupport {

// Scaled down with DXM_TEST_PAYER_RUNS / DXM_TEST_PAYER_ACCOUNTS when the
// machine is slow; 10 runs over 50 accounts by default.
int setting(const char* name, int fallback)
{
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : fallback;
}

// Generous bounds that only end a hang: the payer's start-up and each of
// its postings take a small part of them even on a machine ten times slower.
constexpr int kPayerHangMs = 120000;

// The payer's reports so far ("posted i" once its i-th posting is saved).
class PayerReports {
public:
    explicit PayerReports(QProcess& payer) : m_payer(payer) {}

    // Waits for the next report; false when the payer ended without one.
    bool waitForNext()
    {
        const int wanted = m_count + 1;
        while (readLines() < wanted) {
            if (m_payer.state() == QProcess::NotRunning)
                return false;
            m_payer.waitForReadyRead(kPayerHangMs);
        }
        return true;
    }

    // Every report, once the payer has ended.
    int finalCount()
    {
        readLines();
        return m_count;
    }

    QString otherOutput() const { return m_other; }

private:
    int readLines()
    {
        while (m_payer.canReadLine()) {
            const QString line = QString::fromUtf8(m_payer.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("posted ")))
                m_count = line.mid(7).toInt();
            else
                m_other += line + QLatin1Char('\n');
        }
        return m_count;
    }

    QProcess& m_payer;
    int m_count = 0;
    QString m_other;
};

} // namespace PaymentProcessTestSupport

class PaymentProcessTest : public PaymentTest {};

// Each run kills a payer once it has shown progress: either right after its
// k-th saved posting (k from 0, a kill during its start-up, up to 40), or
// at a random moment after its first one, so the kill lands anywhere in a
// posting. Whatever it hit, the books balance and every posting it reported
// is stored, with at most the one it had saved but not yet reported.
TEST_F(PaymentProcessTest, AWorkstationKilledWhilePostingLeavesOnlyWholePayments)
{
    using PaymentProcessTestSupport::kPayerHangMs;
    using PaymentProcessTestSupport::PayerReports;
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
    qint64 reported = 0;
    for (int run = 0; run < runs; ++run) {
        // The first run is killed during its start-up, the others after at
        // least two postings: more postings than runs by construction.
        const bool afterReports = run == 0 || run % 2 == 1;
        const int k = run == 0 ? 0 : 2 + int(random.bounded(39));
        SCOPED_TRACE(testing::Message() << "run " << run << (afterReports ? ", after " : ", ")
                                        << (afterReports ? k : 0)
                                        << (afterReports ? " reports" : "at a random moment"));
        QProcess payer;
        payer.setProcessChannelMode(QProcess::MergedChannels);
        payer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dxm_test_payer"),
                    arguments);
        ASSERT_TRUE(payer.waitForStarted(kPayerHangMs));
        PayerReports reports(payer);
        bool progressed = true;
        for (int seen = 0; seen < (afterReports ? k : 1) && progressed; ++seen)
            progressed = reports.waitForNext();
        ASSERT_TRUE(progressed) << "exit " << payer.exitCode() << ", " << int(payer.error()) << ": "
                                << reports.otherOutput().toStdString()
                                << payer.readAll().constData();
        if (!afterReports) {
            // A random moment of the postings that follow the first; the
            // payer goes on posting meanwhile.
            (void)payer.waitForFinished(int(random.bounded(400)));
        }
        payer.kill();
        ASSERT_TRUE(payer.waitForFinished(kPayerHangMs));
        if (payer.exitStatus() == QProcess::NormalExit) { // all its postings done before the kill
            EXPECT_EQ(payer.exitCode(), 0);
        }
        const int runReports = reports.finalCount();
        EXPECT_GE(runReports, afterReports ? k : 1);
        EXPECT_TRUE(reports.otherOutput().isEmpty()) << reports.otherOutput().toStdString();
        reported += runReports;

        const QStringList problems = bookProblems();
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        const qint64 now = count(QStringLiteral("tblPaymentGroup"), QStringLiteral("payType = 3"));
        // Every reported posting is stored; one more may have been saved
        // just before the kill, before it was reported.
        EXPECT_GE(now - posted, runReports);
        EXPECT_LE(now - posted, runReports + 1);
        posted = now;
    }
    // The runs got through: payments were posted, not only refused.
    EXPECT_GT(posted, runs);
    EXPECT_GE(posted, reported);
    RecordProperty("posted", int(posted));
}
