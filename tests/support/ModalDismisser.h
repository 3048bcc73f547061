#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

class QWidget;

// Closes every modal window that comes up while it lives, apart from the
// ones it is told to keep, so that a test that presses keys at random or
// presses Enter in every box never waits on a dialog no one answers (a
// file or print dialog, a question of the window's own). A modal window is
// rejected (QDialog) or closed after it has been up for the given number of
// polls, which lets a random test act in it first.
class ModalDismisser final : public QObject {
public:
    explicit ModalDismisser(int pollsBeforeClosing = 0);

    void keep(QWidget* window) { m_kept.insert(window); }
    // The class names of the modal windows closed so far.
    const QStringList& closed() const { return m_closed; }

private:
    void poll();

    QTimer m_timer;
    int m_pollsBeforeClosing;
    int m_polls = 0;
    QPointer<QWidget> m_current;
    QSet<QWidget*> m_kept;
    QStringList m_closed;
};
