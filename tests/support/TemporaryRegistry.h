#pragma once

#include "platform/RegistryStore.h"

#include <QTemporaryDir>

// Installs a registry store in a temporary file for the test's lifetime.
class TemporaryRegistry {
public:
    TemporaryRegistry() : m_store(m_dir.filePath(QStringLiteral("registry.ini")))
    {
        RegistryStore::setCurrent(&m_store);
    }
    ~TemporaryRegistry() { RegistryStore::setCurrent(nullptr); }
    TemporaryRegistry(const TemporaryRegistry&) = delete;
    TemporaryRegistry& operator=(const TemporaryRegistry&) = delete;

    RegistryStore& store() { return m_store; }

private:
    QTemporaryDir m_dir;
    RegistryStore m_store;
};
