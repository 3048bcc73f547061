#include "RandomWindowRun.h"

#include "RandomClerk.h"
#include "RandomMessageBox.h"
#include "app/ui/qevFrmMainForm.h"
#include "support/DirectlyBuiltWindows.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

// Opens of the window under test in one run: a window the clerk closed is
// opened again while acts remain.
constexpr int kMostOpens = 3;
// Acts in one modal window before it is closed, so that the clerk does not
// stay in one dialog, nor nest dialogs without end.
constexpr int kActsPerModal = 40;
// Steps of winding up (20 ms each) before a window that will not close or a
// main window that stays busy is a fault.
constexpr int kWindDownSteps = 250;
// Steps (20 ms each) without a window of the run before it counts as closed.
constexpr int kIdleSteps = 10;

// Dialogs of the system that the clerk does not fill in (they would reach
// the file system or a printer): closed as they come, as Cancel does.
bool isSystemDialog(const QWidget* window)
{
    return qobject_cast<const QFileDialog*>(window) ||
           qobject_cast<const QAbstractPrintDialog*>(window) ||
           qobject_cast<const QPageSetupDialog*>(window) ||
           qobject_cast<const QColorDialog*>(window) || qobject_cast<const QFontDialog*>(window);
}

void closeWindow(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

} // namespace

RandomWindowRun::RandomWindowRun(Settings settings)
    : m_settings(std::move(settings)), m_random(m_settings.seed)
{}

RandomWindowRun::~RandomWindowRun() = default;

QStringList RandomWindowRun::windows(const std::function<bool(const QString&)>& registered)
{
    QStringList names;
    QStringList buttons = qevFrmMainForm::featureButtons();
    buttons << QStringLiteral("cmdPrintCheck") << QStringLiteral("cmdPrintChecks");
    for (const QString& button : buttons)
        if (registered(button))
            names.append(button);
    for (const DirectlyBuiltWindows::Entry& entry : DirectlyBuiltWindows::all())
        names.append(QString::fromUtf8(entry.name));
    return names;
}

int RandomWindowRun::exec(qevClsVoreClient& client, qevFrmMainForm& mainForm)
{
    m_client = &client;
    m_mainForm = &mainForm;
    const bool known =
        mainForm.button(m_settings.window) || DirectlyBuiltWindows::find(m_settings.window);
    if (!known) {
        std::fprintf(stderr, "no window or feature button named %s\n",
                     qPrintable(m_settings.window));
        return UnknownWindow;
    }
    m_boxes = std::make_unique<RandomMessageBox>(m_random);
    m_boxes->setTrace(m_settings.trace);
    m_clerk = std::make_unique<RandomClerk>(m_random, &mainForm);
    m_clerk->setTrace(m_settings.trace);
    QTimer::singleShot(0, this, &RandomWindowRun::open);
    QApplication::exec();
    // The windows go before the message boxes and the database do.
    dropBuiltWindow();
    return m_result;
}

QString RandomWindowRun::describeLastAct() const
{
    return m_clerk ? m_clerk->lastAct() : QString();
}

void RandomWindowRun::open()
{
    ++m_opens;
    m_idleSteps = 0;
    // The acts go on while the window's own modal loop runs.
    QTimer::singleShot(1, this, &RandomWindowRun::step);
    if (QPushButton* button = m_mainForm ? m_mainForm->button(m_settings.window) : nullptr) {
        const QPointer<QPushButton> clicked(button);
        QTest::mousePress(clicked, Qt::LeftButton);
        if (clicked)
            QTest::mouseRelease(clicked, Qt::LeftButton);
        return;
    }
    dropBuiltWindow();
    m_builtWindow = DirectlyBuiltWindows::find(m_settings.window)->make(*m_client).release();
    m_builtWindow->show();
}

void RandomWindowRun::dropBuiltWindow()
{
    delete m_builtWindow.data();
    m_builtWindow = nullptr;
}

bool RandomWindowRun::dismissModal(bool force)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        m_modal = nullptr;
        return false;
    }
    if (modal != m_modal) {
        m_modal = modal;
        m_modalActs = 0;
    }
    if (!force && !isSystemDialog(modal) && ++m_modalActs <= kActsPerModal)
        return false;
    m_modal = nullptr;
    if (m_settings.trace) {
        std::fprintf(stderr, "closing the modal %s\n", modal->metaObject()->className());
        std::fflush(stderr);
    }
    const QPointer<QWidget> closing(modal);
    closeWindow(modal);
    if (closing && closing->isVisible() && QApplication::activeModalWidget() == closing)
        closing->hide();
    return true;
}

void RandomWindowRun::step()
{
    if (m_finished)
        return;
    if (m_acts >= m_settings.acts) {
        windDown();
        return;
    }
    if (QWidget* popup = QApplication::activePopupWidget(); popup && m_random.bounded(4u) == 0) {
        popup->close();
        QTimer::singleShot(1, this, &RandomWindowRun::step);
        return;
    }
    if (dismissModal(false)) {
        QTimer::singleShot(1, this, &RandomWindowRun::step);
        return;
    }
    if (!m_clerk->front()) {
        // A window may come up a little after the click that opens it.
        if (++m_idleSteps < kIdleSteps)
            QTimer::singleShot(20, this, &RandomWindowRun::step);
        else if (m_opens < kMostOpens && m_mainForm && !m_mainForm->isBusy())
            open();
        else
            windDown();
        return;
    }
    m_idleSteps = 0;
    ++m_acts;
    // The next step is due before this act, which may wait in a modal
    // window of its own.
    QTimer::singleShot(1, this, &RandomWindowRun::step);
    m_clerk->act();
}

void RandomWindowRun::windDown()
{
    if (m_finished)
        return;
    m_boxes->answerFirstButton();
    if (++m_windDownSteps > kWindDownSteps) {
        if (m_clerk->front())
            finish(WouldNotClose, QStringLiteral("a window would not close"));
        else
            finish(LeftBusy, QStringLiteral("the main window was left busy"));
        return;
    }
    QTimer::singleShot(20, this, &RandomWindowRun::windDown);
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    if (dismissModal(true))
        return;
    if (QWidget* window = m_clerk->front()) {
        // Every tenth step a window that stays open after its close is put
        // out of sight, as a clerk would give up on it.
        closeWindow(window);
        if (m_windDownSteps % 10 == 0 && window->isVisible())
            window->hide();
        return;
    }
    if (m_mainForm && !m_mainForm->isBusy())
        finish(Passed, QString());
}

void RandomWindowRun::finish(int result, const QString& why)
{
    m_finished = true;
    m_result = result;
    if (result != Passed) {
        std::fprintf(stderr, "%s seed %u: %s (after %d acts; last act: %s)\n",
                     qPrintable(m_settings.window), m_settings.seed, qPrintable(why), m_acts,
                     qPrintable(describeLastAct()));
        std::fflush(stderr);
    }
    QCoreApplication::exit(result);
}
