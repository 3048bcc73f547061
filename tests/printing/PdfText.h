#pragma once

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// Reads a PDF back with poppler's tools: its page count and its text.
namespace PdfText {

inline bool available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

inline QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pageCount(const QString& pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The text of one page (1-based), or of all pages when page is 0.
inline QString text(const QString& pdf, int page = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    arguments << pdf << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
}

// A folder for the test's files: under DXM_TEST_OUTPUT when ctest sets it.
// The PostgreSQL run of a program writes into a folder of its own: it runs
// the same tests at the same time as the SQLite run, and a file one of them
// reads back must not be the other's.
inline QString outputFolder()
{
    QString folder = qEnvironmentVariable("DXM_TEST_OUTPUT");
    if (!folder.isEmpty()) {
        if (qEnvironmentVariable("DXM_TEST_ENGINE") == QStringLiteral("postgres"))
            folder += QStringLiteral("/postgres");
        QDir().mkpath(folder);
        return folder;
    }
    static QTemporaryDir temporary;
    return temporary.path();
}

} // namespace PdfText
