#include "printing/ui/PrintFileName.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace {

// Letters, digits and single dashes: a name every file system takes.
QString fileStem(const QString& name)
{
    QString stem;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            stem += c;
        else if (!stem.isEmpty() && !stem.endsWith(QLatin1Char('-')))
            stem += QLatin1Char('-');
    }
    while (stem.endsWith(QLatin1Char('-')))
        stem.chop(1);
    return stem;
}

} // namespace

namespace PrintFileName {

QString documentName(const QString& caption, const QString& stock)
{
    QString kind = caption;
    for (const QString& lead :
         {QStringLiteral("Print Preview - "), QStringLiteral("Imprimir Ejemplo - ")}) {
        if (kind.startsWith(lead))
            kind = kind.mid(lead.size());
    }
    const QString named = kind.trimmed() + QLatin1Char(' ') + stock.trimmed();
    return named.trimmed();
}

QString propose(const QString& folder, const QString& documentName, const QDateTime& now)
{
    QString stem = fileStem(documentName);
    stem = stem.isEmpty()
               ? QStringLiteral("print")
               : stem + QLatin1Char('-') + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir dir(folder);
    QString name = stem + QStringLiteral(".pdf");
    for (int number = 2; QFileInfo::exists(dir.filePath(name)); ++number)
        name = stem + QLatin1Char('-') + QString::number(number) + QStringLiteral(".pdf");
    return name;
}

} // namespace PrintFileName
