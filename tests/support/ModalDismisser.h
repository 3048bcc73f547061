#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Closes every modal window that comes up while it lives, so that a test
// that presses Enter in every box never waits on a dialog no one answers (a
// file or print dialog, a question of the window's own). A dialog is
// rejected, as Cancel does; another modal window is closed. The window
// under test, when it is modal itself, is kept.
class ModalDismisser final : public QObject {
public:
    explicit ModalDismisser(const QWidget* kept);

private:
    void poll();

    QPointer<const QWidget> m_kept;
    QTimer m_timer;
};
