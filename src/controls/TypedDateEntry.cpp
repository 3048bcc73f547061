#include "controls/TypedDateEntry.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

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
    if (event->type() == QEvent::FocusIn)
        m_typed.clear();
    if (event->type() == QEvent::FocusOut && !m_typed.isEmpty()) {
        // Left without a whole date: the box shows the date it kept.
        m_typed.clear();
        showKeptDate();
    }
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
    if (text.size() != 1 || !typable(text.at(0)))
        return false;
    m_typed += text;
    showTyped();
    return true;
}

bool TypedDateEntry::typable(QChar typed) const
{
    // Digits, "/" for month/day/year, and whatever else the box's own format
    // writes: its separators and, for a month shown by name, letters.
    const QString format = m_box->displayFormat();
    if (typed.isDigit() || typed == QLatin1Char('/'))
        return true;
    if (typed.isLetter())
        return format.contains(QStringLiteral("MMM"));
    return format.contains(typed);
}

void TypedDateEntry::showTyped()
{
    // As the box shows dates, or month/day/year with the whole year.
    QDate date = m_box->locale().toDate(m_typed, m_box->displayFormat());
    if (!date.isValid())
        date = QDate::fromString(m_typed, m_box->displayFormat());
    if (!date.isValid())
        date = QDate::fromString(m_typed, QStringLiteral("M/d/yyyy"));
    if (date.isValid() && date >= m_box->minimumDate() && date <= m_box->maximumDate()) {
        m_box->setDate(date);
        m_typed.clear(); // the next key starts a new date
        // The caret ends after the date, as after typing it, so that Tab
        // moves on to the next box instead of to the box's first part.
        m_box->setCurrentSectionIndex(m_box->sectionCount() - 1);
        if (auto* line = m_box->findChild<QLineEdit*>())
            line->setCursorPosition(int(line->text().size()));
        return;
    }
    // Not a whole date yet: the box shows what was typed so far, without
    // reading it as a date.
    if (auto* line = m_box->findChild<QLineEdit*>()) {
        const QSignalBlocker quiet(line);
        line->setText(m_typed);
    }
}

void TypedDateEntry::showKeptDate()
{
    auto* line = m_box->findChild<QLineEdit*>();
    if (!line)
        return;
    const bool blank =
        m_box->date() == m_box->minimumDate() && !m_box->specialValueText().isEmpty();
    const QSignalBlocker quiet(line);
    line->setText(blank ? m_box->specialValueText()
                        : m_box->date().toString(m_box->displayFormat()));
}
