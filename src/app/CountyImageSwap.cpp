#include "app/CountyImageSwap.h"

#include <QDir>
#include <QFile>

namespace {

// File names are matched without regard to case, as the printout opens the
// plain file under another spelling.
QString countyImageFile(const QString& folder, const QString& name)
{
    const QStringList found =
        QDir(folder).entryList({name}, QDir::Files, QDir::NoSort | QDir::IgnoreCase);
    return folder + (found.isEmpty() ? name : found.first());
}

bool countyImageExists(const QString& folder, const QString& name)
{
    return QFile::exists(countyImageFile(folder, name));
}

void swapCountyImage(const QString& folder, const QString& otherName, const QString& wantedName)
{
    if (countyImageExists(folder, otherName))
        return;
    QFile::rename(countyImageFile(folder, CountyImageSwap::plainName()), folder + otherName);
    QFile::rename(countyImageFile(folder, wantedName), folder + CountyImageSwap::plainName());
}

} // namespace

void CountyImageSwap::toSpanish(const QString& folder)
{
    swapCountyImage(folder, englishName(), spanishName());
}

void CountyImageSwap::toEnglish(const QString& folder)
{
    swapCountyImage(folder, spanishName(), englishName());
}
