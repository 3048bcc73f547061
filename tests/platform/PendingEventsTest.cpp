#include "platform/PendingEvents.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Stands for a window: counts the closes it is asked for.
class CloseCounter final : public QObject {
public:
    int closes = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        return QObject::event(event);
    }
};

// What a handler queued before it let events run: a close and a deletion.
struct Queued {
    CloseCounter window;
    QPointer<QObject> doomed = new QObject;

    Queued()
    {
        QCoreApplication::postEvent(&window, new QEvent(QEvent::Close));
        doomed->deleteLater();
    }
};

void expectHandlerUndisturbed(const Queued& queued)
{
    EXPECT_EQ(queued.window.closes, 0);
    EXPECT_FALSE(queued.doomed.isNull());
}

void expectDeletionOnceReturned(const Queued& queued)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(queued.doomed.isNull());
}

} // namespace

TEST(PendingEventsTest, RunRefusesQueuedClosesAndKeepsDeletionsUntilTheHandlerReturns)
{
    const Queued queued;
    PendingEvents::run();
    expectHandlerUndisturbed(queued);
    expectDeletionOnceReturned(queued);
}

TEST(PendingEventsTest, ExecRefusesQueuedClosesAndKeepsDeletionsUntilTheHandlerReturns)
{
    const Queued queued;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    PendingEvents::exec(loop);
    expectHandlerUndisturbed(queued);
    expectDeletionOnceReturned(queued);
}

TEST(PendingEventsTest, ExecStillDeliversTimersAndQueuedCalls)
{
    QEventLoop loop;
    bool called = false;
    QMetaObject::invokeMethod(
        &loop,
        [&] {
            called = true;
            loop.quit();
        },
        Qt::QueuedConnection);
    PendingEvents::exec(loop);
    EXPECT_TRUE(called);
}
