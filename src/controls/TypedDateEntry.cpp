#include "controls/TypedDateEntry.h"

#include "controls/TypedDateText.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

TypedDateText::Reading readDigits(const QDateEdit& box, const QString& typed)
{
    return TypedDateText(box.displayFormat(), box.minimumDate(), box.maximumDate()).read(typed);
}

} // namespace

void TypedDateEntry::install(QDateEdit* box)
{
    if (box->findChild<TypedDateEntry*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new TypedDateEntry(box); // the box owns it
}

TypedDateEntry::TypedDateEntry(QDateEdit* box) : QObject(box), m_box(box)
{
    box->installEventFilter(this);
}

bool TypedDateEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        m_typed.clear();
        return false;
    case QEvent::FocusOut:
        if (!m_typed.isEmpty()) {
            // Left without a whole date: the box shows the date it kept.
            m_typed.clear();
            showKeptDate();
        }
        return false;
    case QEvent::KeyPress:
        // Keys the program sends the box itself (a window's helper that
        // moves from part to part) are the box's own to handle.
        return event->spontaneous() && keyPressed(*static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool TypedDateEntry::keyPressed(const QKeyEvent& key)
{
    if (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return leaveBy(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
    if (key.key() == Qt::Key_Backspace && !m_typed.isEmpty()) {
        m_typed.chop(1);
        showTyped();
        return true;
    }
    const QString text = key.text();
    if (text.size() != 1 || !typable(text.at(0)))
        return false;
    // A separator before any digit moves on to the box's next part, as the
    // box does by itself.
    if (m_typed.isEmpty() && !text.at(0).isLetterOrNumber())
        return false;
    if (!refusesMore()) {
        m_typed += text;
        showTyped();
    }
    return true;
}

bool TypedDateEntry::typable(QChar typed) const
{
    // Digits, "/" for month/day/year, and whatever else the box's own format
    // writes: its separators and, for a month shown by name, letters.
    if (typed.isDigit() || typed == QLatin1Char('/'))
        return true;
    if (typed.isLetter())
        return namesMonths();
    return m_box->displayFormat().contains(typed);
}

bool TypedDateEntry::namesMonths() const
{
    return m_box->displayFormat().contains(QStringLiteral("MMM"));
}

bool TypedDateEntry::refusesMore() const
{
    // A box that names its months may still be typed "18 Dec", whose
    // digits alone are no month/day/year.
    if (namesMonths() || m_typed.isEmpty())
        return false;
    return readDigits(*m_box, m_typed).state == TypedDateText::State::Wrong;
}

void TypedDateEntry::showTyped()
{
    const TypedDateText::Reading digits = readDigits(*m_box, m_typed);
    if (digits.state == TypedDateText::State::Whole) {
        takeDate(digits.date);
        return;
    }
    if (namesMonths()) {
        // As the box shows dates, its month by name.
        QDate date = m_box->locale().toDate(m_typed, m_box->displayFormat());
        if (!date.isValid())
            date = QDate::fromString(m_typed, m_box->displayFormat());
        if (date.isValid() && date >= m_box->minimumDate() && date <= m_box->maximumDate()) {
            takeDate(date);
            return;
        }
    }
    // Not a whole date yet: the box shows what was typed so far, without
    // reading it as a date.
    if (auto* line = m_box->findChild<QLineEdit*>()) {
        const QSignalBlocker quiet(line);
        line->setText(m_typed);
    }
}

void TypedDateEntry::takeDate(const QDate& date)
{
    m_box->setDate(date);
    m_typed.clear(); // the next key starts a new date
    // The caret ends after the date, as after typing it.
    m_box->setCurrentSectionIndex(m_box->sectionCount() - 1);
    if (auto* line = m_box->findChild<QLineEdit*>())
        line->setCursorPosition(int(line->text().size()));
}

bool TypedDateEntry::leaveBy(bool forward)
{
    if (!m_typed.isEmpty()) {
        m_typed.clear();
        showKeptDate();
    }
    if (showsBlank()) {
        // A box showing its blank ignores Tab altogether.
        focusNext(forward);
        return true;
    }
    // The box's own Tab moves from part to part and leaves only from its
    // last one; a date is typed whole, so Tab leaves the box at once.
    m_box->setCurrentSectionIndex(forward ? m_box->sectionCount() - 1 : 0);
    return false;
}

bool TypedDateEntry::showsBlank() const
{
    return m_box->date() == m_box->minimumDate() && !m_box->specialValueText().isEmpty();
}

void TypedDateEntry::focusNext(bool forward) const
{
    // The next control in the window's tab order that takes the focus by
    // Tab, as Tab itself finds it.
    for (QWidget* next = m_box;;) {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        if (next == m_box)
            return;
        const bool candidate = (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() &&
                               next->isVisible() && next->isEnabled() &&
                               next->window() == m_box->window() && !m_box->isAncestorOf(next);
        if (candidate) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void TypedDateEntry::showKeptDate()
{
    auto* line = m_box->findChild<QLineEdit*>();
    if (!line)
        return;
    const QSignalBlocker quiet(line);
    line->setText(showsBlank() ? m_box->specialValueText()
                        : m_box->date().toString(m_box->displayFormat()));
}
