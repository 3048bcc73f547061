#pragma once

#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <functional>
#include <memory>

class QWidget;
class RandomClerk;
class RandomMessageBox;
class qevClsVoreClient;
class qevFrmMainForm;

// One random-input run: the administrator's main window on a fresh database,
// one window opened from it (a feature button) or built on its own, and a
// number of random acts on whatever window is in front, with message boxes
// answered at random and modal windows closed once they have had their
// share. Then every window is closed and the main window must not be busy.
class RandomWindowRun final : public QObject {
public:
    struct Settings {
        QString window;
        quint32 seed = 0;
        int acts = 300;
        // Writes each act to the error output before it is done, so that a
        // crash can be traced to the act that caused it.
        bool trace = false;
    };
    // What the process exits with.
    enum Result { Passed = 0, LeftBusy = 4, UnknownWindow = 5, WouldNotClose = 6 };

    explicit RandomWindowRun(Settings settings);
    ~RandomWindowRun() override;

    // Runs in the application's event loop and returns the result.
    int exec(qevClsVoreClient& client, qevFrmMainForm& mainForm);
    QString describeLastAct() const;

    // The windows a run can name: the main window's registered feature
    // buttons, then the windows built on their own.
    static QStringList windows(const std::function<bool(const QString&)>& registered);

private:
    void open();
    void step();
    void windDown();
    bool dismissModal(bool force);
    void finish(int result, const QString& why);
    void dropBuiltWindow();

    Settings m_settings;
    QRandomGenerator m_random;
    std::unique_ptr<RandomMessageBox> m_boxes;
    std::unique_ptr<RandomClerk> m_clerk;
    qevClsVoreClient* m_client = nullptr;
    QPointer<qevFrmMainForm> m_mainForm;
    // A window built on its own may delete itself once closed.
    QPointer<QWidget> m_builtWindow;
    int m_opens = 0;
    int m_acts = 0;
    int m_idleSteps = 0;
    QPointer<QWidget> m_modal;
    int m_modalActs = 0;
    int m_windDownSteps = 0;
    bool m_finished = false;
    int m_result = Passed;
};
