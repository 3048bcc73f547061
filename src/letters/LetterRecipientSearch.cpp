#include "letters/LetterRecipientSearch.h"

#include "db/modMainForm.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"

using namespace Qt::Literals::StringLiterals;

const QStringList& LetterRecipientSearch::buyerColumns()
{
    static const QStringList columns{u"Social_Security_Number"_s,
                                     u"Last_Name"_s,
                                     u"First_Name"_s,
                                     u"Street_Address"_s,
                                     u"City"_s,
                                     u"State"_s,
                                     u"Zip_Code"_s,
                                     u"Home_Phone_Number"_s,
                                     u"Work_Phone_Number"_s,
                                     u"Other_Phone_Number"_s,
                                     u"Texas_Drivers_License_Number"_s,
                                     u"Date_of_Birth"_s};
    return columns;
}

const QStringList& LetterRecipientSearch::defaultColumns()
{
    static const QStringList columns{
        u"Stock_Number"_s,    u"Last_Name"_s, u"First_Name"_s, u"License_Plate_Number"_s,
        u"Year_of_Vehicle"_s, u"Make"_s,      u"Model"_s,      u"Body"_s,
        u"Colors"_s};
    return columns;
}

QStringList LetterRecipientSearch::offeredColumns(const QStringList& mainColumns)
{
    QStringList offered;
    for (QString name : mainColumns) {
        const qsizetype dot = name.indexOf(u'.');
        if (name.startsWith(u"tbl"_s, Qt::CaseInsensitive) && dot >= 0)
            name = name.mid(dot + 1);
        if (!offered.contains(name, Qt::CaseInsensitive))
            offered.append(name);
    }
    return offered;
}

QString LetterRecipientSearch::selectList(const QStringList& columns)
{
    QStringList written;
    for (const QString& column : columns)
        written.append(buyerColumns().contains(column, Qt::CaseInsensitive)
                           ? u"tblBuyer1."_s + column
                           : column);
    return written.join(u", "_s);
}

VehicleSearchFilter LetterRecipientSearch::filterOf(const Criteria& criteria,
                                                    const QStringList& columns)
{
    VehicleSearchFilter filter;
    filter.stockNumber = leadingStockNumber(criteria.stockNumber);
    // The search matches the end of the VIN: the whole VIN or its last six.
    filter.vin =
        criteria.vin.trimmed().isEmpty() ? criteria.vin6.trimmed() : criteria.vin.trimmed();
    filter.licensePlate = criteria.plates.trimmed();
    filter.make = criteria.make.trimmed();
    filter.model = criteria.model.trimmed();
    filter.body = criteria.body.trimmed();
    filter.modelYear = criteria.year.trimmed().toInt();
    filter.buyerFirstName = criteria.firstName.trimmed();
    filter.buyerLastName = criteria.lastName.trimmed();
    filter.location = criteria.location.trimmed();
    filter.soldOnly = criteria.soldOnly;
    filter.unsoldOnly = criteria.inInventoryOnly;
    filter.columnList = selectList(columns);
    return filter;
}

std::unique_ptr<Recordset> LetterRecipientSearch::search(const Criteria& criteria,
                                                         const QStringList& columns)
{
    const VehicleSearchFilter f = filterOf(criteria, columns);
    std::unique_ptr<Recordset> rows;
    try {
        modMainForm::openVehicleSearch(
            rows, f.modelYear, f.body, f.make, f.model, f.licensePlate, f.vin, f.stockNumber,
            f.location, f.soldOnly, f.unsoldOnly, f.buyerFirstName, f.buyerLastName,
            f.repossessedOnly, f.inactiveOnly, f.withoutTitleOnly, f.sortColumn, f.sortDescending,
            f.insuranceStatus, f.columnList, f.dealType, f.noteStatus);
    } catch (const DbException&) {
        return nullptr;
    }
    return rows;
}

qint32 LetterRecipientSearch::leadingStockNumber(const QString& text)
{
    qsizetype end = 0;
    while (end < text.size() && end < 9 && text.at(end) >= u'0' && text.at(end) <= u'9')
        ++end;
    return text.left(end).toInt();
}

int LetterRecipientSearch::rowCount(Recordset& rows)
{
    int count = 0;
    for (; !rows.eof(); rows.moveNext())
        ++count;
    return count;
}
