#include "forms/ScannedFormImage.h"

#include "forms/ScannedFormBlank.h"

#include <QDir>
#include <QImageReader>

QString ScannedFormImage::find(const QString& folder, const QString& fileName)
{
    const QStringList found =
        QDir(folder).entryList({fileName}, QDir::Files, QDir::NoSort | QDir::IgnoreCase);
    return found.isEmpty() ? QString() : QDir(folder).filePath(found.first());
}

QString ScannedFormImage::unreadable(const QString& path)
{
    return QStringLiteral("The form image \"%1\" cannot be read.")
        .arg(QDir::toNativeSeparators(path));
}

ScannedFormImage::Loaded ScannedFormImage::load(const QString& folder, const QString& fileName,
                                                const ScannedFormBlank& blank)
{
    const QString path = find(folder, fileName);
    if (path.isEmpty())
        return {blank.render(), QString()};
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return {QImage(), unreadable(path)};
    return {image.convertToFormat(QImage::Format_RGB32), QString()};
}

QImage ScannedFormImage::dealerImage(const QString& folder, const QString& fileName)
{
    const QString path = find(folder, fileName);
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    const QImage image = reader.read();
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}
