#pragma once

#include <QObject>
#include <QPointer>

class qevFrmMainForm;

// Several features hide the main window while their own windows are open and
// show it again when they are done. Should a road through them end without
// that, the user would be left with no window at all: once no other window is
// visible, the main window comes back, idle, so that the program goes on and
// ends only through its Exit.
class HiddenMainWindowReturn : public QObject {
    Q_OBJECT
public:
    explicit HiddenMainWindowReturn(qevFrmMainForm& mainForm);
    ~HiddenMainWindowReturn() override;

    // The program is ending: the main window stays as it is.
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bringBackWhenAlone();

    QPointer<qevFrmMainForm> m_mainForm;
    bool m_checkQueued = false;
};
