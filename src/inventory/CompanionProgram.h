#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The outside program started after each car taken into stock, with the
// word "black" and the new stock number. It is started only from the
// absolute path an installation configured, directly with an argument list
// (never through a shell), and it is never handed a customer's details.
class CompanionProgram {
public:
    // Starts the program without waiting; false with the reason on failure.
    using Launcher =
        std::function<bool(const QString& program, const QStringList& arguments, QString& reason)>;

    // The setting that holds the program's absolute path, the one setting
    // of the companion program for the inventory and the sales alike.
    static QString settingKey();
    // The configured path, empty when none is set.
    static QString configuredPath();
    // The default launcher starts a detached process.
    static Launcher detachedLauncher();

    CompanionProgram(QString programPath, Launcher launcher);

    static QStringList arguments(qint64 stockNumber);
    // Nothing is started while no program is configured (true, no reason);
    // a relative path or a failed start gives false and the reason.
    bool start(qint64 stockNumber, QString& reason) const;

private:
    QString m_path;
    Launcher m_launcher;
};
