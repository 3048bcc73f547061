#include "inventory/ManufacturerPrefixes.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <array>
#include <optional>
#include <utility>

namespace ManufacturerPrefixesTable {

// Public world manufacturer identifiers of common makes. Kept short on
// purpose: an unknown prefix only leaves the make for the clerk to choose.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 48> rows{{
    {u"1FA", u"Ford"},       {u"1FM", u"Ford"},
    {u"1FT", u"Ford"},       {u"2FM", u"Ford"},
    {u"3FA", u"Ford"},       {u"1LN", u"Lincoln"},
    {u"1G1", u"Chevrolet"},  {u"1GC", u"Chevrolet"},
    {u"1GN", u"Chevrolet"},  {u"2G1", u"Chevrolet"},
    {u"3GN", u"Chevrolet"},  {u"1GT", u"GMC"},
    {u"1GK", u"GMC"},        {u"1G4", u"Buick"},
    {u"1G6", u"Cadillac"},   {u"1C3", u"Chrysler"},
    {u"2C3", u"Chrysler"},   {u"1C4", u"Jeep"},
    {u"1J4", u"Jeep"},       {u"1B3", u"Dodge"},
    {u"2B3", u"Dodge"},      {u"1D7", u"Dodge"},
    {u"3D7", u"Ram"},        {u"1C6", u"Ram"},
    {u"1HG", u"Honda"},      {u"2HG", u"Honda"},
    {u"5FN", u"Honda"},      {u"JHM", u"Honda"},
    {u"19U", u"Acura"},      {u"JH4", u"Acura"},
    {u"4T1", u"Toyota"},     {u"5TD", u"Toyota"},
    {u"JT", u"Toyota"},      {u"JTH", u"Lexus"},
    {u"1N4", u"Nissan"},     {u"5N1", u"Nissan"},
    {u"JN", u"Nissan"},      {u"KM", u"Hyundai"},
    {u"5NP", u"Hyundai"},    {u"KN", u"Kia"},
    {u"JF", u"Subaru"},      {u"4S3", u"Subaru"},
    {u"JM", u"Mazda"},       {u"JA", u"Mitsubishi"},
    {u"WBA", u"BMW"},        {u"WDB", u"Mercedes-Benz"},
    {u"WVW", u"Volkswagen"}, {u"5YJ", u"Tesla"},
}};

QString lookUp(const QString& prefix)
{
    for (const auto& [wmi, make] : rows) {
        if (prefix == QString::fromUtf16(wmi))
            return QString::fromUtf16(make);
    }
    return {};
}

// The make of one prefix in the prefix database; an empty text when no row
// holds it, none when the database cannot be read.
std::optional<QString> fileMakeOf(QSqlDatabase& prefixes, const QString& prefix)
{
    QSqlQuery query(prefixes);
    if (!query.prepare(QStringLiteral("SELECT Make FROM tblMake WHERE upper(WMI) = ?")))
        return std::nullopt;
    query.addBindValue(prefix);
    if (!query.exec())
        return std::nullopt;
    return query.next() ? query.value(0).toString() : QString();
}

std::optional<QString> fileLookUp(const QString& file, const QString& vin)
{
    // Opened only to read: a missing file is not made.
    if (!QFileInfo(file).isFile())
        return std::nullopt;
    const QString name = QStringLiteral("prefixes-") + QUuid::createUuid().toString();
    std::optional<QString> make;
    {
        QSqlDatabase prefixes = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        prefixes.setDatabaseName(file);
        prefixes.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (prefixes.open()) {
            make = vin.size() >= 3 ? fileMakeOf(prefixes, vin.left(3)) : QString();
            if (make && make->isEmpty())
                make = fileMakeOf(prefixes, vin.left(2));
            prefixes.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return make;
}

} // namespace ManufacturerPrefixesTable

QString ManufacturerPrefixes::makeOf(const QString& vin)
{
    const QString upper = vin.toUpper();
    if (upper.size() < 2)
        return {};
    QString make = upper.size() >= 3 ? ManufacturerPrefixesTable::lookUp(upper.left(3)) : QString();
    if (make.isEmpty())
        make = ManufacturerPrefixesTable::lookUp(upper.left(2));
    return make;
}

QString ManufacturerPrefixes::makeOf(const QString& vin, const QString& prefixFile)
{
    const QString upper = vin.toUpper();
    if (upper.size() < 2)
        return {};
    const std::optional<QString> listed = ManufacturerPrefixesTable::fileLookUp(prefixFile, upper);
    return listed ? *listed : makeOf(upper);
}

QStringList ManufacturerPrefixes::makes()
{
    QStringList list;
    for (const auto& row : ManufacturerPrefixesTable::rows) {
        const QString make = QString::fromUtf16(row.second);
        if (!list.contains(make))
            list.append(make);
    }
    return list;
}
