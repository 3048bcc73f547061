#include "admin/qevClsLocationList.h"

#include "admin/qevClsCounty.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "db/Module1.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/ComboSink.h"
#include "platform/Recordset.h"

#include <QDomElement>
#include <functional>

namespace qevClsLocationListRead {

const QString statement = QStringLiteral(
    "SELECT l.Location_ID, l.Location_Name, l.Name_of_Company, l.Street, l.City, l.State, "
    "l.Zip, l.Phone_1, l.Phone_2, l.Fax, l.Dealer_Number, l.Tax_Number, l.Port, "
    "l.LocationPassword, l.isActiveLocation, "
    "c.ID AS county_id, c.County, c.Tax_Assessor, c.Tax_Office_Phone, c.Tax_Assessor_Street, "
    "c.Tax_Assessor_City, c.Tax_Assessor_State, c.Tax_Assessor_Zip, c.Appraisal_District_Name, "
    "c.Appraisal_District_Account_Number, c.Appraisal_District_Phone, c.Tax_Appraiser_Street, "
    "c.Tax_Appraiser_City, c.Tax_Appraiser_State, c.Tax_Appraiser_Zip, "
    "j.ID AS jurisdiction_id, j.Tax_Jurisdiction, "
    "i.ID AS inventory_tax_id, i.Tax_Rate AS inventory_tax_rate, "
    "cs.ID AS car_tax_id, cs.Tax_Rate AS car_tax_rate, "
    "s.ID AS sales_tax_id, s.Sales_Tax_Rate "
    "FROM tblLocation l "
    "JOIN tblCounties c ON c.ID = l.County "
    "JOIN tblTaxJurisdictions j ON j.ID = l.Tax_Jurisdiction_ID "
    "JOIN tblInventoryTax i ON i.ID = j.Current_Inv_Tax_ID "
    "JOIN tblCarSalesTax cs ON cs.ID = l.Current_Car_Sales_Tax_ID "
    "JOIN tblSalesTax s ON s.ID = l.Current_Sales_Tax_ID "
    "WHERE l.Location_ID <> 'NA'");

// One location from its joined row; a Null column keeps the field's
// initial value.
std::shared_ptr<qevClsDealer> locationOf(const Recordset& row)
{
    auto location = std::make_shared<qevClsDealer>();
    qevClsDealer& l = *location;
    const auto text = [&row](const char* column, const std::function<void(const QString&)>& set) {
        const QString name = QString::fromLatin1(column);
        if (!row.isNull(name))
            set(row.text(name));
    };
    const auto number = [&row](const char* column, const std::function<void(qint32)>& set) {
        const QString name = QString::fromLatin1(column);
        if (!row.isNull(name))
            set(row.toInt(name));
    };
    const auto rate = [&row](const char* column, qevClsTax& tax) {
        const QString name = QString::fromLatin1(column);
        if (!row.isNull(name))
            tax.setTaxRate(row.toDouble(name));
    };
    text("Location_ID", [&](const QString& v) { l.setId(v); });
    text("Location_Name", [&](const QString& v) { l.setLocationName(v); });
    text("Name_of_Company", [&](const QString& v) { l.setCompanyName(v); });
    text("Street", [&](const QString& v) { l.address().setStreet(v); });
    text("City", [&](const QString& v) { l.address().setCity(v); });
    text("State", [&](const QString& v) { l.address().setState(v); });
    text("Zip", [&](const QString& v) { l.address().setZip(v); });
    text("Phone_1", [&](const QString& v) { l.Phone1().setNumber(v); });
    text("Phone_2", [&](const QString& v) { l.Phone2().setNumber(v); });
    text("Fax", [&](const QString& v) { l.Fax().setNumber(v); });
    text("Dealer_Number", [&](const QString& v) { l.setDealerNumber(v); });
    text("Tax_Number", [&](const QString& v) { l.setTaxNumber(v); });
    number("Port", [&](qint32 v) { l.setPort(v); });
    text("LocationPassword", [&](const QString& v) { l.setPassword(v); });
    if (!row.isNull(QStringLiteral("isActiveLocation")))
        l.setIsActiveLocation(row.toBool(QStringLiteral("isActiveLocation")));

    qevClsCounty& county = l.county();
    number("county_id", [&](qint32 v) { county.setId(v); });
    text("County", [&](const QString& v) { county.setCountyName(v); });
    text("Tax_Assessor", [&](const QString& v) { county.setTaxAssesor(v); });
    text("Tax_Office_Phone", [&](const QString& v) { county.TaxOfficePhone().setNumber(v); });
    text("Tax_Assessor_Street", [&](const QString& v) { county.assessorAddress().setStreet(v); });
    text("Tax_Assessor_City", [&](const QString& v) { county.assessorAddress().setCity(v); });
    text("Tax_Assessor_State", [&](const QString& v) { county.assessorAddress().setState(v); });
    text("Tax_Assessor_Zip", [&](const QString& v) { county.assessorAddress().setZip(v); });
    text("Appraisal_District_Name", [&](const QString& v) { county.setAppraisalDistrict(v); });
    text("Appraisal_District_Account_Number",
         [&](const QString& v) { county.setAppraisalDistrictAccountNumber(v); });
    text("Appraisal_District_Phone",
         [&](const QString& v) { county.AppraisalDistrictPhone().setNumber(v); });
    text("Tax_Appraiser_Street", [&](const QString& v) { county.appraisalAddress().setStreet(v); });
    text("Tax_Appraiser_City", [&](const QString& v) { county.appraisalAddress().setCity(v); });
    text("Tax_Appraiser_State", [&](const QString& v) { county.appraisalAddress().setState(v); });
    text("Tax_Appraiser_Zip", [&](const QString& v) { county.appraisalAddress().setZip(v); });

    qevClsTaxJurisdiction& jurisdiction = l.taxJurisdiction();
    number("jurisdiction_id", [&](qint32 v) { jurisdiction.setId(v); });
    text("Tax_Jurisdiction", [&](const QString& v) { jurisdiction.setJurisdictionName(v); });
    number("inventory_tax_id", [&](qint32 v) { jurisdiction.invTax().setTaxID(v); });
    rate("inventory_tax_rate", jurisdiction.invTax());
    number("car_tax_id", [&](qint32 v) { l.currentCarSalesTax().setTaxID(v); });
    rate("car_tax_rate", l.currentCarSalesTax());
    number("sales_tax_id", [&](qint32 v) { l.CurrentSalesTax().setTaxID(v); });
    rate("Sales_Tax_Rate", l.CurrentSalesTax());
    return location;
}

} // namespace qevClsLocationListRead

namespace {

RaisedError missingLocation()
{
    return RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                       QStringLiteral("qevClsLocationList"));
}

} // namespace

void qevClsLocationList::fillList()
{
    Clear();
    const auto db = Module1::getDatabase();
    {
        Recordset rows(db, qevClsLocationListRead::statement, {}, Recordset::Access::ReadOnly);
        if (rows.isEmpty())
            return;
        for (; !rows.eof(); rows.moveNext()) {
            const auto location = qevClsLocationListRead::locationOf(rows);
            if (!contains(location->id()))
                addLocation(*location);
        }
    }
    Recordset initial(db, QStringLiteral("SELECT company_owner FROM tblInitialValues ORDER BY ID"),
                      {}, Recordset::Access::ReadOnly);
    if (initial.eof() || initial.isNull(QStringLiteral("company_owner")))
        return;
    const QString owner = initial.text(QStringLiteral("company_owner"));
    for (const Item& location : m_items)
        location->setCompanyOwner(owner);
}

void qevClsLocationList::append(std::shared_ptr<qevClsDealer> location)
{
    if (contains(location->id()))
        throw RaisedError(RaisedError::DuplicateKey,
                          QStringLiteral("This key is already associated with an element of "
                                         "this collection"));
    m_items.append(std::move(location));
}

qevClsLocationList::Item qevClsLocationList::Add(
    const QString& locationName, const QString& id, const QString& dealerNumber,
    const QString& password, qint32 port, const QString& taxNumber, const QString& companyName,
    bool isActive, std::shared_ptr<qevClsTaxJurisdiction> taxJurisdiction,
    std::shared_ptr<qevClsTax> currentSalesTax, std::shared_ptr<qevClsTax> currentCarSalesTax,
    std::shared_ptr<qevClsCounty> county, std::shared_ptr<qevClsPhoneNumbers> phone2,
    std::shared_ptr<qevClsPhoneNumbers> phone1, std::shared_ptr<qevClsPhoneNumbers> fax,
    std::shared_ptr<qevClsAddress> address, const QString& companyOwner)
{
    auto location = std::make_shared<qevClsDealer>();
    location->setLocationName(locationName);
    location->setId(id);
    location->setDealerNumber(dealerNumber);
    location->setPassword(password);
    location->setPort(port);
    location->setTaxNumber(taxNumber);
    location->setCompanyName(companyName);
    location->setIsActiveLocation(isActive);
    location->setParts({std::move(taxJurisdiction), std::move(currentSalesTax),
                        std::move(currentCarSalesTax), std::move(county), std::move(phone2),
                        std::move(phone1), std::move(fax), std::move(address)});
    location->setCompanyOwner(companyOwner);
    append(location);
    return location;
}

void qevClsLocationList::addLocation(const qevClsDealer& location)
{
    const qevClsDealer::Parts shared = location.parts();
    Add(location.locationName(), location.id(), location.DealerNumber(), location.Password(),
        location.Port(), location.TaxNumber(), location.companyName(), location.isActiveLocation(),
        shared.taxJurisdiction, shared.currentSalesTax, shared.currentCarSalesTax, shared.county,
        shared.phone2, shared.phone1, shared.fax, shared.address, location.companyOwner());
}

qevClsLocationList::Item qevClsLocationList::find(const QString& id) const
{
    for (const Item& location : m_items)
        if (location->id().compare(id, Qt::CaseInsensitive) == 0)
            return location;
    return {};
}

qevClsLocationList::Item qevClsLocationList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        throw missingLocation();
    return m_items.at(position - 1);
}

qevClsLocationList::Item qevClsLocationList::item(const QString& id) const
{
    Item location = find(id);
    if (!location)
        throw missingLocation();
    return location;
}

void qevClsLocationList::Remove(qint32 position)
{
    if (position < 1 || position > Count())
        throw missingLocation();
    m_items.removeAt(position - 1);
}

void qevClsLocationList::Remove(const QString& id)
{
    const Item location = item(id);
    m_items.removeOne(location);
}

QString qevClsLocationList::ToString() const
{
    QStringList texts;
    for (const Item& location : m_items)
        texts.append(location->ToString());
    return TextForm::join(texts, TextForm::separator(kSeparatorCode));
}

void qevClsLocationList::FromString(const QString& text)
{
    Clear();
    for (const QString& piece : TextForm::split(text, TextForm::separator(kSeparatorCode))) {
        qevClsDealer location;
        location.FromString(piece);
        addLocation(location);
    }
}

void qevClsLocationList::fillCombo(ComboSink& combo) const
{
    combo.clear();
    for (const Item& location : m_items)
        combo.addItem(location->id());
}
