#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The splash picture shown while the program comes up, for 2.5 seconds.
// Without its picture it closes at once. Shift, Ctrl and Alt held while
// releasing a mouse button over the picture turn it into a dice game that
// stays until "Exit", or until 2.5 seconds after the window is next
// activated.
class QXVfrmSplash : public QDialog {
    Q_OBJECT
public:
    static constexpr int showMilliseconds = 2500;
    static QString pictureName() { return QStringLiteral("splash.jpg"); }

    // Folders to look for the picture in, the first that has it wins.
    explicit QXVfrmSplash(const QStringList& pictureFolders, QWidget* parent = nullptr);

    // A die value from a number in [0, 1): 1 to 6.
    static int dieFrom(double random);
    bool hasPicture() const { return m_hasPicture; }

    // Without the picture there is nothing to show: returns at once.
    int exec() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Looks for the picture in the folders again; false when none has it.
    bool loadPicture();
    void revealGame();
    void roll();

    QStringList m_folders;
    bool m_hasPicture = false;
    QLabel* m_picture = nullptr;
    QTimer* m_timer = nullptr;
    QPushButton* m_roll = nullptr;
    QPushButton* m_exit = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
};
