#include "support/WindowTesting.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace WindowTesting {

void whenModal(const char* className, std::function<void(QWidget*)> action)
{
    auto* poll = new QTimer(qApp);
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
