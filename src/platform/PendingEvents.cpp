#include "platform/PendingEvents.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QPointer>

namespace {

// Watches every object from the application while the handler's events run.
class HandlerUnderWay final : public QObject {
public:
    HandlerUnderWay() { QCoreApplication::instance()->installEventFilter(this); }
    ~HandlerUnderWay() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        // Posted again from the handler, so they run once it has returned.
        for (const QPointer<QObject>& deferred : std::as_const(m_deferredDeletes))
            if (deferred)
                deferred->deleteLater();
    }
    HandlerUnderWay(const HandlerUnderWay&) = delete;
    HandlerUnderWay& operator=(const HandlerUnderWay&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::DeferredDelete) {
            m_deferredDeletes.append(watched);
            return true;
        }
        return false;
    }

private:
    QList<QPointer<QObject>> m_deferredDeletes;
};

} // namespace

namespace PendingEvents {

void run()
{
    if (!QCoreApplication::instance())
        return;
    const HandlerUnderWay underWay;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void exec(QEventLoop& loop)
{
    const HandlerUnderWay underWay;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace PendingEvents
