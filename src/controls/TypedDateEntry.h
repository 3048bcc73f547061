#pragma once

#include <QObject>
#include <QString>

class QDate;
class QDateEdit;
class QKeyEvent;

// Lets a date box take a date typed digit by digit at full speed, with or
// without separators ("11/01/2026", "3/5/2027", "11012026"), into an empty
// or a filled box, wherever the cursor stood when typing began; or, where
// the box names its months, the way it shows one ("18 Dec 2026"). The box's
// own section editing moves on by itself after a digit and again at a
// separator, so a whole typed date would land in the wrong parts. What is
// typed is collected and shown as typed; once it forms a whole date within
// the box's range the box takes it, and the next key starts a new date.
// Characters that cannot be part of a date are refused, and so is
// everything after a text that can no longer become one. Backspace takes
// back the last typed character; leaving the box without a whole date keeps
// the date it had; Tab and Shift+Tab always leave the box. Other keys
// (arrows, the calendar) work as before.
class TypedDateEntry final : public QObject {
    Q_OBJECT
public:
    // Owned by the box; a box gets one at most.
    static void install(QDateEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TypedDateEntry(QDateEdit* box);
    bool keyPressed(const QKeyEvent& key);
    bool typable(QChar typed) const;
    bool namesMonths() const;
    bool refusesMore() const;
    void showTyped();
    void takeDate(const QDate& date);
    bool leaveBy(bool forward);
    bool showsBlank() const;
    void focusNext(bool forward) const;
    void showKeptDate();

    QDateEdit* m_box;
    QString m_typed;
};
