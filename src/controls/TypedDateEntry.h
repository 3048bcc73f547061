#pragma once

#include <QObject>
#include <QString>

class QDateEdit;

// Lets a date box take a date typed the way it is shown ("6/3/1990", or
// "18 Dec 2026" where the box names its months), or month/day/year, wherever
// the cursor stood when typing began. The box's own section editing moves on
// by itself after a digit and again at a separator, so a whole typed date
// lands in the wrong parts. Digits, "/" and the other characters of the
// box's format are collected and shown as typed; once they form a whole date
// of the box's format within its range the box takes it, and the next key
// starts a new date. Backspace takes
// back the last typed character; leaving the box without a whole date keeps
// the date it had. Other keys (arrows, the calendar) work as before.
class TypedDateEntry final : public QObject {
public:
    // Owned by the box.
    static void install(QDateEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TypedDateEntry(QDateEdit* box);
    bool typable(QChar typed) const;
    void showTyped();
    void showKeptDate();

    QDateEdit* m_box;
    QString m_typed;
};
