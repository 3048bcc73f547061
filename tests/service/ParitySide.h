#pragma once

#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class DbConnection;
class qevClsLocalClient;
class qevClsMainServer;

// One run of a parity scenario: a fresh database holding the scenario's
// book, and the operations either of the facade itself or of a client whose
// server works on that database through a facade of its own.
class ParitySide {
public:
    static constexpr qint32 kAdmin = 1;

    ParitySide(bool networked, const std::function<void(DbConnection&)>& seed);
    ~ParitySide();
    ParitySide(const ParitySide&) = delete;
    ParitySide& operator=(const ParitySide&) = delete;

    qevClsVoreOperations& ops();
    // Each row of each statement as text: amounts to the cent, points in
    // time by their day (a stamp of the moment differs between two runs).
    QStringList stored(const QStringList& statements) const;
    // One stored value as those rows show it.
    static QString cellText(const QVariant& value);

private:

    QTemporaryDir m_folder;
    QString m_previousFolder;
    ScriptedMessageBox m_boxes;
    TestDatabase m_db;
    qevClsVoreClient m_facade;
    std::unique_ptr<qevClsMainServer> m_server;
    std::unique_ptr<qevClsLocalClient> m_client;
    bool m_listening = false;
};
