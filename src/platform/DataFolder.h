#pragma once

#include <QString>
#include <QStringList>

// The program folder of the installation: the database file and the folders
// for letters, scanned documents, receipt files and unsubmitted contracts.
// It is the user's data location unless "--data-dir DIR" or the environment
// variable DXM_HOME names another; nothing is ever written beside the program.
class DataFolder {
public:
    static QString databaseFileName() { return QStringLiteral("serverdb.db"); }

    // The folder the command line or environment chooses.
    static QString choose(const QStringList& arguments);

    explicit DataFolder(const QString& path);

    // Creates the folder and its subfolders when missing; false (with a
    // reason) when that is not possible.
    bool ensureExists(QString* reason) const;
    // Creates the receipts folder when missing and makes it the owner's
    // alone, whoever made it (the program or the server).
    bool ensureReceiptsFolder(QString* reason) const;
    // Creates only the folder itself, which the database file needs; the
    // subfolders wait until the database has opened.
    bool ensureRootExists(QString* reason) const;

    // The folder, always ending in a separator, so names can be appended.
    QString path() const;
    QString databaseFile() const;
    QString lettersFolder() const;
    QString documentsFolder() const;
    QString receiptsFolder() const;
    QString contractsFolder() const;

    // The folder of this run, set once at start-up.
    static void setCurrent(const QString& path);
    static DataFolder current();

private:
    QString m_path;
};
