// The last resort for a failure a handler lets out of an event: the program's
// error message, the log, and the window open as it was.
#include "app/ui/ProgramApplication.h"

#include "common/RaisedError.h"
#include "common/ui/modMainForm.h"
#include "support/ScriptedMessageBox.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// A window whose button's handler fails in a way nobody caught.
class FailingWindow : public QDialog {
public:
    explicit FailingWindow(std::function<void()> fail)
    {
        auto* layout = new QVBoxLayout(this);
        typed = new QLineEdit(this);
        button = new QPushButton(u"Go"_s, this);
        layout->addWidget(typed);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, std::move(fail));
    }
    QLineEdit* typed = nullptr;
    QPushButton* button = nullptr;
};

} // namespace

TEST(ProgramApplicationTest, TheTestsRunUnderTheProgramsApplication)
{
    EXPECT_NE(dynamic_cast<ProgramApplication*>(QCoreApplication::instance()), nullptr);
}

TEST(ProgramApplicationTest, AFailureOutOfAHandlerIsToldAndTheWindowStaysOpen)
{
    struct Case {
        const char* name;
        std::function<void()> fail;
        QString shown;
    };
    const Case cases[] = {
        {"raised error",
         [] {
             throw RaisedError(RaisedError::InvalidArgument,
                               u"Invalid procedure call or argument"_s);
         },
         u"Error.|An Error Has Occured: Invalid procedure call or argument"_s},
        {"standard exception", [] { throw std::out_of_range("position 7 is past the end"); },
         u"Error.|An Error Has Occured: position 7 is past the end"_s},
        {"anything else", [] { throw 42; }, u"Error.|An Error Has Occured: Unknown error"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessageBox boxes;
        FailingWindow window(c.fail);
        window.show();
        QTest::keyClicks(window.typed, u"Kept"_s);
        EXPECT_NONFATAL_FAILURE(QTest::mouseClick(window.button, Qt::LeftButton),
                                "A failure escaped an event handler");
        EXPECT_EQ(boxes.take(), QStringList{c.shown});
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.typed->text(), u"Kept"_s);
        // The program goes on: the window still takes keys and clicks.
        QTest::keyClicks(window.typed, u"!"_s);
        EXPECT_EQ(window.typed->text(), u"Kept!"_s);
    }
}

TEST(ProgramApplicationTest, AFailureAfterTheWindowWasMarkedBusyLeavesItNoLongerBusy)
{
    ScriptedMessageBox boxes;
    FailingWindow* window = nullptr;
    FailingWindow failing([&window] {
        modMainForm::beginBusy(window);
        throw RaisedError(RaisedError::InvalidArgument, u"Invalid procedure call or argument"_s);
    });
    window = &failing;
    modMainForm::installBusyCloseGuard(window);
    window->show();
    EXPECT_NONFATAL_FAILURE(QTest::mouseClick(window->button, Qt::LeftButton),
                            "A failure escaped an event handler");
    boxes.take();
    EXPECT_FALSE(modMainForm::isBusy(window));
    EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(window->close());
}

TEST(ProgramApplicationTest, AFailureInAWindowAlreadyBusyLeavesItsMarkToTheHandlerUnderWay)
{
    ScriptedMessageBox boxes;
    FailingWindow window([] { throw std::out_of_range("position 7 is past the end"); });
    window.show();
    modMainForm::beginBusy(&window);
    EXPECT_NONFATAL_FAILURE(QTest::mouseClick(window.button, Qt::LeftButton),
                            "A failure escaped an event handler");
    boxes.take();
    EXPECT_TRUE(modMainForm::isBusy(&window));
    modMainForm::endBusy(&window);
}
