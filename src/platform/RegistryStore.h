#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QSettings;

// The stand-in for the registry keys the program keeps its packed settings
// in: binary values under a root key name and a key path, held in an INI
// settings file (the per-user settings of the program unless a file is
// named). Value names are any bytes.
class RegistryStore {
public:
    // The per-user settings of the program.
    RegistryStore();
    // A settings file of its own (tests use a temporary one).
    explicit RegistryStore(const QString& iniPath);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    bool keyExists(const QString& rootKey, const QString& keyPath) const;
    // False when the settings file could not be written.
    bool writeBinary(const QString& rootKey, const QString& keyPath, const QByteArray& valueName,
                     const QByteArray& data);
    // The value's bytes; nothing when the value does not exist.
    std::optional<QByteArray> readBinary(const QString& rootKey, const QString& keyPath,
                                         const QByteArray& valueName) const;

    // The store the registry helpers use: the installed one, else the
    // per-user settings. setCurrent does not take ownership; nullptr restores
    // the default.
    static RegistryStore& current();
    static void setCurrent(RegistryStore* store);

private:
    static QString group(const QString& rootKey, const QString& keyPath);
    static QString valueKey(const QByteArray& valueName);

    std::unique_ptr<QSettings> m_settings;
};
