#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// "Processing Information": a small modeless window that tells the user to
// wait while a deal is stored or removed. It goes away with the object, so
// it is gone however the work ends.
class qevFrmWaiting : public QDialog {
    Q_OBJECT
public:
    explicit qevFrmWaiting(QWidget* parent = nullptr);

    QProgressBar* prgProgress() const { return m_prgProgress; }
    // Says what is being waited for.
    void setText(const QString& text);
    // Shows the window and paints it at once: the work that follows keeps
    // the event loop from doing so.
    void showNow();

private:
    QLabel* m_lblProcessing = nullptr;
    QProgressBar* m_prgProgress = nullptr;
};
