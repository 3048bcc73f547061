#pragma once

#include <QObject>
#include <QPointer>

class qevFrmMainForm;

// A feature whose windows stay open after its button's work (a modeless
// window, the contract wizard) leaves the main window busy until they have
// gone; they end the busy state themselves as they close. Should a window
// of such a road go another way (hidden instead of closed, closed twice,
// refused its close and put out of sight), the main window would stay busy
// with nothing left to free it: once the last window of the road has gone
// from the screen, the busy state ends and the main window is shown.
class FeatureRoadEnd : public QObject {
    Q_OBJECT
public:
    explicit FeatureRoadEnd(qevFrmMainForm& mainForm);
    ~FeatureRoadEnd() override;

    // A road's windows are open from now on.
    void watch();
    bool watching() const { return m_watching; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void queueCheck();
    void endWhenAlone();

    QPointer<qevFrmMainForm> m_mainForm;
    bool m_watching = false;
    bool m_checkQueued = false;
};
