#include "common/fuvModFile.h"

#include "common/RaisedError.h"
#include "common/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Text files larger than any the program writes are refused, not loaded.
constexpr qint64 kLargestTextFile = 256 * 1024 * 1024;

[[noreturn]] void accessError(const QString& path)
{
    throw RaisedError(75, QStringLiteral("Path/File access error: ") + path,
                      QStringLiteral("fuvModFile"));
}

void writeWithMode(const QString& path, const QString& text, QIODevice::OpenMode mode)
{
    QFile file(path);
    if (!file.open(mode))
        accessError(path);
    const QByteArray bytes = Windows1252::fromUnicode(text);
    // A full disk shows only when the written bytes leave the buffer.
    if (file.write(bytes) != bytes.size() || !file.flush())
        accessError(path);
}

} // namespace

namespace fuvModFile {

void writeTextFile(const QString& path, const QString& text)
{
    // Written beside the old file and put in its place only when complete, so
    // a failed write leaves the old file as it was.
    QSaveFile file(path);
    const QByteArray bytes = Windows1252::fromUnicode(text);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        accessError(path);
}

void appendTextFile(const QString& path, const QString& text)
{
    writeWithMode(path, text, QIODevice::WriteOnly | QIODevice::Append);
}

QString readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        writeWithMode(path, QString(), QIODevice::WriteOnly);
    if (!file.open(QIODevice::ReadOnly))
        accessError(path);
    if (file.size() > kLargestTextFile)
        throw RaisedError(7, QStringLiteral("Out of memory: ") + path,
                          QStringLiteral("fuvModFile"));
    const QByteArray bytes = file.read(kLargestTextFile);
    if (bytes.isEmpty())
        throw RaisedError(RaisedError::InputPastEndOfFile, QStringLiteral("Input past end of file"),
                          QStringLiteral("fuvModFile"));
    return Windows1252::toUnicode(bytes);
}

QString findFile(const QString& pattern)
{
    QString path = pattern;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo info(path);
    const QDir folder = info.dir();
    const QStringList names = folder.entryList({info.fileName()}, QDir::Files, QDir::Name);
    return names.isEmpty() ? QString() : names.first();
}

} // namespace fuvModFile
