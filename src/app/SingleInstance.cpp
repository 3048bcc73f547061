#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// The claim is kept outside the data folder, which may not exist yet at
// this point of the start, under a name made from the folder's path.
QString singleInstanceLockPath(const QString& dataFolder)
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    const QByteArray folder = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath()).toUtf8();
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24));
    return runtime + QStringLiteral("/trevalin-dxm-") + key + QStringLiteral(".lock");
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder)
    : m_lock(std::make_unique<QLockFile>(singleInstanceLockPath(dataFolder)))
{
    m_lock->setStaleLockTime(0); // only a live process holds the claim
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim()
{
    return m_lock->isLocked() || m_lock->tryLock(0);
}
