#pragma once

#include <QList>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>

class QWidget;

// A restless clerk at the keyboard and the mouse: each act is one click,
// double click, key (Enter, Escape, Tab, F4, the arrows and the like) or
// a few typed letters and digits on an enabled control of the window in
// front (an open list, a modal window, or the newest window of the run),
// or a row of a list or grid of that window chosen as a clerk chooses a
// found record (a double click, or Return), all drawn from the run's
// generator so that a seed repeats the run.
class RandomClerk {
public:
    RandomClerk(QRandomGenerator& random, QWidget* mainWindow);

    // The window the next act goes to; none once every window of the run
    // is closed.
    QWidget* front();
    // Acts once on the window in front; false when there is none.
    bool act();
    // The last act, for the report of a failed run.
    const QString& lastAct() const { return m_lastAct; }
    // Writes each act to the error output before it is done, so that a
    // crash can be traced to the act that caused it.
    void setTrace(bool on) { m_trace = on; }

private:
    void notice(QWidget* window);
    QWidget* pickControl(QWidget* window);
    void click(QWidget* control, bool twice);
    void pressKey(QWidget* control);
    void type(QWidget* control);
    // Chooses a row of a list or grid of the window; false when the window
    // shows none with rows.
    bool chooseRow(QWidget* window);
    QString describe(const QWidget* control) const;
    void announce(QString act);

    QRandomGenerator& m_random;
    QPointer<QWidget> m_mainWindow;
    // The windows of the run in the order they came up.
    QList<QPointer<QWidget>> m_windows;
    QString m_lastAct;
    bool m_trace = false;
    int m_acts = 0;
};
