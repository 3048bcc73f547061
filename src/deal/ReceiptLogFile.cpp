#include "deal/ReceiptLogFile.h"

#include "common/Windows1252.h"
#include "deal/ReceiptFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString ReceiptLogFile::path(qint32 stocknum)
{
    return ReceiptFolder::file(QString::number(stocknum) + QStringLiteral(".txt"));
}

bool ReceiptLogFile::write(qint32 stocknum, const QStringList& lines, QString& reason)
{
    if (!ReceiptFolder::ensure(reason))
        return false;
    QSaveFile file(path(stocknum));
    QByteArray text;
    for (const QString& line : lines)
        text += Windows1252::fromUnicode(line) + "\r\n";
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(text) != text.size() || !file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

bool ReceiptLogFile::remove(qint32 stocknum)
{
    const QString log = path(stocknum);
    QFile::remove(log);
    return !QFileInfo::exists(log);
}

std::optional<QStringList> ReceiptLogFile::read(qint32 stocknum)
{
    QFile file(path(stocknum));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = Windows1252::toUnicode(file.readAll());
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The last line ends in CR LF too: nothing follows it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
