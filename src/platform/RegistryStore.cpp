#include "platform/RegistryStore.h"

#include <QSettings>

namespace {

// Settings files of more than this size are not ours; they read as empty.
constexpr qint64 kLargestValue = 16 * 1024 * 1024;

RegistryStore* installedStore = nullptr;

} // namespace

RegistryStore::RegistryStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Trevalin"),
                                             QStringLiteral("DXM Registry")))
{}

RegistryStore::RegistryStore(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{}

RegistryStore::~RegistryStore() = default;

QString RegistryStore::group(const QString& rootKey, const QString& keyPath)
{
    QString path = keyPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A key name is kept as hex so no character of it can reach outside its group.
    QStringList parts;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts.append(QString::fromLatin1(part.toUtf8().toHex()));
    return QString::fromLatin1(rootKey.toUtf8().toHex()) + QLatin1Char('/') +
           parts.join(QLatin1Char('/'));
}

QString RegistryStore::valueKey(const QByteArray& valueName)
{
    return QStringLiteral("v") + QString::fromLatin1(valueName.toHex());
}

bool RegistryStore::keyExists(const QString& rootKey, const QString& keyPath) const
{
    m_settings->beginGroup(group(rootKey, keyPath));
    const bool exists = !m_settings->childKeys().isEmpty() || !m_settings->childGroups().isEmpty();
    m_settings->endGroup();
    return exists;
}

bool RegistryStore::writeBinary(const QString& rootKey, const QString& keyPath,
                                const QByteArray& valueName, const QByteArray& data)
{
    m_settings->beginGroup(group(rootKey, keyPath));
    m_settings->setValue(valueKey(valueName), data);
    m_settings->endGroup();
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

std::optional<QByteArray> RegistryStore::readBinary(const QString& rootKey, const QString& keyPath,
                                                    const QByteArray& valueName) const
{
    m_settings->beginGroup(group(rootKey, keyPath));
    const QVariant value = m_settings->value(valueKey(valueName));
    m_settings->endGroup();
    if (!value.isValid())
        return std::nullopt;
    const QByteArray bytes =
        value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toLatin1();
    if (bytes.size() > kLargestValue)
        return std::nullopt;
    return bytes;
}

RegistryStore& RegistryStore::current()
{
    if (installedStore)
        return *installedStore;
    static RegistryStore userStore;
    return userStore;
}

void RegistryStore::setCurrent(RegistryStore* store)
{
    installedStore = store;
}
