#include "deal/ui/qevFrmPayoff.h"

#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/PayoffSource.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The payoff window against a stand-in for the facade that records the
// order of its calls.

namespace {

class FakePayoffSource : public PayoffSource {
public:
    bool owed(qint32 stockNumber, const QDate&, qint32, Owed& result,
              qevClsErrorMsgs& errmsgs) override
    {
        calls.append(QStringLiteral("owed %1").arg(stockNumber));
        if (!closedMessage.isEmpty()) {
            errmsgs.Add(closedMessage);
            return false;
        }
        result = answer;
        return true;
    }
    bool unlock(qint32 stockNumber, qevClsErrorMsgs&) override
    {
        calls.append(QStringLiteral("unlock %1").arg(stockNumber));
        return true;
    }
    Owed answer{1200.00, 1100.00, 1500.00};
    QString closedMessage;
    QStringList calls;
};

class PayoffWindowTest : public ::testing::Test {
protected:
    template <typename Widget>
    Widget* child(const char* name)
    {
        return window.findChild<Widget*>(QString::fromLatin1(name));
    }
    void calculate() { QTest::mouseClick(child<QPushButton>("cmdCalculate"), Qt::LeftButton); }

    ScriptedMessageBox boxes;
    FakePayoffSource source;
    qevFrmPayoff window{source, 1, 1234};
};

} // namespace

TEST_F(PayoffWindowTest, EachCalculationGivesTheLockBackBeforeTakingItAgainAndClosingGivesItBack)
{
    window.setDescription(QStringLiteral("2004 Honda Civic"));
    EXPECT_NE(window.findChild<QProgressBar*>(QStringLiteral("prgProgress")), nullptr);
    window.show();
    calculate();
    EXPECT_NEAR(child<fuvCtlNumberBox>("numPayoff")->value(), 1200.00, 0.005);
    EXPECT_NEAR(child<fuvCtlNumberBox>("numSaved")->value(), 300.00, 0.005);
    EXPECT_EQ(child<QPushButton>("cmdExit")->text(), QStringLiteral("Exit"));
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Payoff calculated!"));
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Success!"));
    saveWindowScreenshot(window, QStringLiteral("qevFrmPayoff.png"));

    child<QCheckBox>("chkSpecialCredit")->setChecked(true);
    calculate();
    EXPECT_NEAR(child<fuvCtlNumberBox>("numPayoff")->value(), 1100.00, 0.005);
    window.close();
    EXPECT_EQ(source.calls,
              (QStringList{QStringLiteral("owed 1234"), QStringLiteral("unlock 1234"),
                           QStringLiteral("owed 1234"), QStringLiteral("unlock 1234")}));
    EXPECT_FALSE(window.tableLocked());
}

TEST_F(PayoffWindowTest, APayoffAboveTheScheduledBalanceSavesNothing)
{
    source.answer = {1600.00, 1600.00, 1500.00};
    calculate();
    EXPECT_NEAR(child<fuvCtlNumberBox>("numSaved")->value(), 0.00, 0.005);
}

TEST_F(PayoffWindowTest, AClosedAccountIsToldAndNoLockIsHeld)
{
    source.closedMessage = QStringLiteral("Payments cannot be made to closed accounts.");
    calculate();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("An Error Has Occured: Payments cannot be made to closed accounts."));
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Error."));
    EXPECT_EQ(child<QPushButton>("cmdExit")->text(), QStringLiteral("Cancel"));
    window.reject();
    EXPECT_EQ(source.calls, QStringList{QStringLiteral("owed 1234")});
}
