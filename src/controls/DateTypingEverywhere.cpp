#include "controls/DateTypingEverywhere.h"

#include "controls/TypedDateEntry.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>

void DateTypingEverywhere::install(QCoreApplication& application)
{
    if (application.findChild<DateTypingEverywhere*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new DateTypingEverywhere(application); // the application owns it
}

DateTypingEverywhere::DateTypingEverywhere(QCoreApplication& application)
    : QObject(&application)
{
    application.installEventFilter(this);
}

bool DateTypingEverywhere::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::FocusIn:
    case QEvent::KeyPress:
        // A box's own filter, installed here, still sees this same event:
        // the application's filters run before the object's.
        if (auto* box = qobject_cast<QDateEdit*>(watched))
            TypedDateEntry::install(box);
        break;
    default:
        break;
    }
    return false;
}
