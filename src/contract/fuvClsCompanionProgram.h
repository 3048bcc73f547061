#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The outside program started after a note deal was stored through the
// contract wizard. It is started directly from the configured absolute path,
// never through a command interpreter, and is given only "blue" and the stock
// number: a Social Security number has no place on a command line, where
// every user of the machine can read it.
class fuvClsCompanionProgram {
public:
    explicit fuvClsCompanionProgram(QString programPath);

    // The configured path: "" when none is set.
    static QString configuredPath();
    static void setConfiguredPath(const QString& path);

    static QStringList arguments(qint32 stockNumber);
    // False, with the reason, when the path is not an absolute path to an
    // executable file or the program did not start. No path configured is
    // no failure: there is nothing to start.
    bool start(qint32 stockNumber, QString* reason) const;

private:
    QString m_programPath;
};
