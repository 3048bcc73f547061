#include "letters/LetterAccount.h"

#include "common/ValueText.h"
#include "db/Module1.h"
#include "db/modMainForm.h"
#include "letters/LetterMergeData.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"

using namespace Qt::Literals::StringLiterals;

namespace LetterAccountParts {

// The columns of Main that letters show.
const QStringList& textColumns()
{
    static const QStringList columns{u"tblbuyer1.first_name"_s,
                                     u"tblbuyer1.companyname"_s,
                                     u"tblbuyer1.last_name"_s,
                                     u"year_of_vehicle"_s,
                                     u"make"_s,
                                     u"model"_s,
                                     u"body"_s,
                                     u"colors"_s,
                                     u"vehicle_identification_number"_s,
                                     u"tblbuyer1.home_phone_number"_s,
                                     u"tblbuyer1.street_address"_s,
                                     u"tblbuyer1.city"_s,
                                     u"tblbuyer1.state"_s,
                                     u"tblbuyer1.zip_code"_s,
                                     u"license_plate_number"_s,
                                     u"stock_number"_s};
    return columns;
}

const QString saleDay = u"our_sell_day"_s;
const QString buyerId = u"tblbuyer1.id"_s;

} // namespace LetterAccountParts

using namespace LetterAccountParts;

std::unique_ptr<Recordset> LetterAccount::search(qint32 stockNumber)
{
    // The search reads 0 as no filter at all: no account has a stock
    // number below 1, so those find nothing.
    const qint64 stock = stockNumber > 0 ? stockNumber : -1;
    std::unique_ptr<Recordset> rows;
    try {
        modMainForm::openVehicleSearch(rows, 0, {}, {}, {}, {}, {}, stock, {}, false, false, {}, {},
                                       false, false, false, {}, false, {}, {}, {}, {});
    } catch (const DbException&) {
        return nullptr;
    }
    return rows;
}

void LetterAccount::readRow(const Recordset* rows, LetterMergeData& data)
{
    data.account.clear();
    data.hasAccount = rows && !rows->eof() && !rows->bof();
    data.hasBuyer = true;
    if (!data.hasAccount)
        return;
    for (const QString& name : textColumns())
        if (rows->hasField(name))
            data.account.insert(name, rows->text(name));
    if (rows->hasField(saleDay) && !rows->isNull(saleDay))
        data.account.insert(saleDay, ValueText::fromDateTime(rows->toDateTime(saleDay)));
    data.hasBuyer = !rows->hasField(buyerId) || !rows->isNull(buyerId);
}

namespace LetterAccountParts {

void readCompanyRow(LetterMergeData& data, const QString& sql, const QVariantList& arguments)
{
    data.hasCompany = false;
    try {
        const Recordset row(Module1::getDatabase(), sql, arguments, Recordset::Access::ReadOnly);
        if (row.eof())
            return;
        data.company = {
            row.text(u"Name_of_Company"_s), row.text(u"Street"_s), row.text(u"City"_s),
            row.text(u"State"_s),           row.text(u"Zip"_s),    row.text(u"Phone_1"_s)};
        data.hasCompany = true;
    } catch (const DbException&) {
        data.hasCompany = false;
    }
}

const QString companyColumns = u"SELECT Name_of_Company, Street, City, State, Zip, Phone_1 "
                               u"FROM tblLocation"_s;

} // namespace LetterAccountParts

void LetterAccount::readCompany(LetterMergeData& data, const QString& locationId)
{
    readCompanyRow(data, companyColumns + u" WHERE Location_ID = ?"_s, {locationId});
}

void LetterAccount::readFirstCompany(LetterMergeData& data)
{
    // The table's first row in the order of its key.
    readCompanyRow(data, companyColumns + u" ORDER BY Location_ID"_s, {});
}
