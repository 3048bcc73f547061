#include "controls/TypedDateEntry.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

void TypedDateEntry::install(QDateEdit* box)
{
    new TypedDateEntry(box);
}

TypedDateEntry::TypedDateEntry(QDateEdit* box) : QObject(box), m_box(box)
{
    box->installEventFilter(this);
}

bool TypedDateEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box)
        return false;
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        m_typed.clear();
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    if (key->key() == Qt::Key_Backspace && !m_typed.isEmpty()) {
        m_typed.chop(1);
        showTyped();
        return true;
    }
    const QString text = key->text();
    if (text.size() != 1 || !(text.at(0).isDigit() || text.at(0) == QLatin1Char('/')))
        return false;
    m_typed += text;
    showTyped();
    return true;
}

void TypedDateEntry::showTyped()
{
    // As the box shows dates, or month/day/year with the whole year.
    QDate date = QDate::fromString(m_typed, m_box->displayFormat());
    if (!date.isValid())
        date = QDate::fromString(m_typed, QStringLiteral("M/d/yyyy"));
    if (date.isValid() && date >= m_box->minimumDate() && date <= m_box->maximumDate()) {
        m_box->setDate(date);
        return;
    }
    // Not a whole date yet: the box shows what was typed so far; leaving it
    // without a whole date keeps the date it had.
    if (auto* line = m_box->findChild<QLineEdit*>())
        line->setText(m_typed);
}
