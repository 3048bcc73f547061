#include "controls/DateTypingEverywhere.h"

#include "controls/TypedDateEntry.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QHash>
#include <QLocale>

void DateTypingEverywhere::install(QCoreApplication& application)
{
    if (application.findChild<DateTypingEverywhere*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new DateTypingEverywhere(application); // the application owns it
}

DateTypingEverywhere::DateTypingEverywhere(QCoreApplication& application) : QObject(&application)
{
    application.installEventFilter(this);
}

namespace {

// The form a date box takes from the locale when its window gives it none.
QString localesOwnForm()
{
    static QHash<QString, QString> forms;
    const QString name = QLocale().name();
    auto found = forms.constFind(name);
    if (found == forms.constEnd()) {
        const QDateEdit probe;
        found = forms.insert(name, probe.displayFormat());
    }
    return *found;
}

// The program's texts write dates M/d/yyyy; a date box that the window left
// to the machine's locale shows them the same way, so one window never shows
// one date two ways. A box given a form or a locale of its own keeps it.
void showTheProgramsForm(QDateEdit* box)
{
    if (box->testAttribute(Qt::WA_SetLocale) || box->displayFormat() != localesOwnForm())
        return;
    box->setDisplayFormat(QStringLiteral("M/d/yyyy"));
}

} // namespace

bool DateTypingEverywhere::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
        if (auto* box = qobject_cast<QDateEdit*>(watched)) {
            showTheProgramsForm(box);
            TypedDateEntry::install(box);
        }
        break;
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
