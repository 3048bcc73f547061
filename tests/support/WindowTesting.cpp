#include "support/WindowTesting.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace WindowTesting {

namespace {

// The waits of the running test. An action of a test that ended holds
// references into that test's stack: a wait it left behind must never run
// on a window of a later test.
QObject& pendingWaits()
{
    static QObject* const waits = new QObject(qApp);
    return *waits;
}

class DropUnmetWaits : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (QTimer* poll : pendingWaits().findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
            poll->stop();
            delete poll;
        }
    }
};

} // namespace

void installTestEndCleanup()
{
    // gtest owns the listener.
    ::testing::UnitTest::GetInstance()->listeners().Append(new DropUnmetWaits);
}

void whenModal(const char* className, std::function<void(QWidget*)> action)
{
    auto* poll = new QTimer(&pendingWaits());
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, className, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->inherits(className) || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start();
}

bool saveScreenshot(QWidget& window, const QString& fileName)
{
    QString folder = qEnvironmentVariable("DXM_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::temp().filePath(QStringLiteral("dxm-test-output"));
    QDir().mkpath(folder);
    return window.grab().save(QDir(folder).filePath(fileName));
}

} // namespace WindowTesting
