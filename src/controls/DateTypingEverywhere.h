#pragma once

#include <QObject>

class QCoreApplication;

// Gives every date box of the program typed date entry (TypedDateEntry),
// the first time the box is shown, focused or typed into, so that no box
// that any window makes is left with the section editing that scatters a
// typed date over its parts. A box that its window left to the machine's
// locale shows its date in the program's own form, M/d/yyyy, when it is
// first shown. Installed once on the application.
class DateTypingEverywhere final : public QObject {
    Q_OBJECT
public:
    // Owned by the application; a second call does nothing.
    static void install(QCoreApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DateTypingEverywhere(QCoreApplication& application);
};
