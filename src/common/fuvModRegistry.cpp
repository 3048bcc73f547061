#include "common/fuvModRegistry.h"

#include "common/RaisedError.h"
#include "common/Windows1252.h"
#include "platform/RegistryStore.h"

#include <QString>

namespace {

QString rootName(fuvModRegistry::RootKey root)
{
    switch (root) {
    case fuvModRegistry::RootKey::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case fuvModRegistry::RootKey::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case fuvModRegistry::RootKey::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case fuvModRegistry::RootKey::Users:
        return QStringLiteral("HKEY_USERS");
    case fuvModRegistry::RootKey::CurrentConfig:
        return QStringLiteral("HKEY_CURRENT_CONFIG");
    }
    return QStringLiteral("HKEY_CURRENT_USER");
}

QString cutAtNul(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

} // namespace

namespace fuvModRegistry {

QString programPreferencesKey()
{
    return QStringLiteral(".prfs");
}

QString contractSettingsKey()
{
    return QStringLiteral(".esf");
}

bool writeValue(RootKey root, const QString& keyPath, const QString& valueName, const QString& data)
{
    return RegistryStore::current().writeBinary(rootName(root), cutAtNul(keyPath),
                                                Windows1252::fromUnicode(cutAtNul(valueName)),
                                                Windows1252::fromUnicode(data));
}

QString readValue(RootKey root, const QString& keyPath, const QString& valueName)
{
    const RegistryStore& store = RegistryStore::current();
    const QString path = cutAtNul(keyPath);
    if (!store.keyExists(rootName(root), path))
        throw RaisedError(kKeyNotFound, QStringLiteral("Registry Key not found."),
                          QStringLiteral("fuvModRegistry.readValue"));
    const auto bytes =
        store.readBinary(rootName(root), path, Windows1252::fromUnicode(cutAtNul(valueName)));
    if (!bytes || bytes->isEmpty())
        throw RaisedError(kEntryNotFound, QStringLiteral("Registry entry not found."),
                          QStringLiteral("fuvModRegistry.readValue"));
    return Windows1252::toUnicode(*bytes);
}

} // namespace fuvModRegistry
