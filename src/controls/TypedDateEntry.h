#pragma once

#include <QObject>
#include <QString>

class QDateEdit;

// Lets a date box take a date typed the way it is shown, "6/3/1990" read as
// month/day/year, wherever the cursor stood when typing began. The box's own
// section editing moves on by itself after a digit and again at the "/", so a
// whole typed date lands in the wrong parts. Digits and "/" are collected
// from the moment the box gets the focus until it loses it, and shown as typed; once they form
// a whole date of the box's format within its range the box takes it.
// Backspace takes back the last typed character; other keys (arrows, the
// calendar) work as before.
class TypedDateEntry final : public QObject {
public:
    // Owned by the box.
    static void install(QDateEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TypedDateEntry(QDateEdit* box);
    void showTyped();

    QDateEdit* m_box;
    QString m_typed;
};
