#include "WizardFakes.h"
#include "contract/fuvClsWizard.h"

#include <gtest/gtest.h>

namespace WizardSequenceTest {

struct Sequence {
    fuvClsWizard wizard;
    WizardFakePage<fuvClsContractWizPage> first;
    WizardFakePage<fuvClsContractWizPage> second;
    int finished = 0;
    int cancelled = 0;
    Sequence()
    {
        QObject::connect(&wizard, &fuvClsWizard::Finished, [this] { ++finished; });
        QObject::connect(&wizard, &fuvClsWizard::Cancelled, [this] { ++cancelled; });
    }
};

TEST(WizardSequence, AddCentresEachPageOnItsScreen)
{
    Sequence s;
    s.wizard.Add(&s.first);
    EXPECT_EQ(s.first.geometry.topLeft(), QPoint(300, 250));
}

TEST(WizardSequence, IndexOutsideThePagesChangesNothing)
{
    Sequence s;
    s.wizard.Add(&s.first);
    s.wizard.Add(&s.second);
    for (const qint16 position : {0, 3}) {
        s.wizard.setIndex(position);
        EXPECT_EQ(s.wizard.Index(), 0);
        EXPECT_FALSE(s.first.shown);
    }
    s.wizard.setIndex(2);
    EXPECT_TRUE(s.second.shown);
}

TEST(WizardSequence, PagesOfOneSizeTakeThePlaceOfThePageLeft)
{
    Sequence s;
    s.wizard.Add(&s.first);
    s.wizard.Add(&s.second);
    s.wizard.ShowNext();
    EXPECT_FALSE(s.first.backEnabled);
    s.first.geometry.moveTopLeft(QPoint(10, 20)); // the user dragged it aside
    s.wizard.ShowNext();
    EXPECT_EQ(s.second.geometry.topLeft(), QPoint(10, 20));
    EXPECT_TRUE(s.second.backEnabled);
    EXPECT_FALSE(s.first.shown);
    EXPECT_TRUE(s.second.shown);
    s.wizard.ShowPrev();
    EXPECT_TRUE(s.first.shown);
    EXPECT_FALSE(s.second.shown);
}

TEST(WizardSequence, APageOfAnotherSizeStaysWhereItWasCentred)
{
    Sequence s;
    s.second.geometry = QRect(0, 0, 500, 300);
    s.wizard.Add(&s.first);
    s.wizard.Add(&s.second);
    s.wizard.ShowNext();
    s.first.geometry.moveTopLeft(QPoint(10, 20));
    s.wizard.ShowNext();
    EXPECT_EQ(s.second.geometry.topLeft(), QPoint(250, 250));
}

TEST(WizardSequence, NextOnTheLastPageFinishesOnceAndUnloadsEveryPage)
{
    Sequence s;
    s.wizard.Add(&s.first);
    s.wizard.Add(&s.second);
    s.wizard.ShowNext();
    s.wizard.ShowNext();
    s.wizard.ShowNext();
    EXPECT_EQ(s.finished, 1);
    EXPECT_TRUE(s.first.unloaded);
    EXPECT_TRUE(s.second.unloaded);
    EXPECT_FALSE(s.wizard.Active());
    EXPECT_EQ(s.wizard.Count(), 0);
    s.wizard.Finish();
    s.wizard.Cancel();
    s.wizard.Cancel();
    EXPECT_EQ(s.finished, 1);
    EXPECT_EQ(s.cancelled, 1);
}

} // namespace WizardSequenceTest
