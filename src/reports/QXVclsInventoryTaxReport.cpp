#include "reports/QXVclsInventoryTaxReport.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "platform/Recordset.h"

#include <QStringList>

namespace QXVclsInventoryTaxReportQuery {

QString location()
{
    return QStringLiteral(
        "SELECT l.Dealer_Number, l.Street, l.City, l.State, l.Zip, l.Phone_1, "
        "l.Name_of_Company, i.Tax_Rate, c.Appraisal_District_Account_Number, "
        "c.Tax_Assessor, c.Tax_Assessor_Street, c.Tax_Assessor_City, c.Tax_Assessor_State, "
        "c.Tax_Assessor_Zip, c.Tax_Office_Phone, c.Appraisal_District_Name, "
        "c.Tax_Appraiser_Street, c.Tax_Appraiser_City, c.Tax_Appraiser_State, "
        "c.Tax_Appraiser_Zip, c.Appraisal_District_Phone "
        "FROM tblLocation l "
        "LEFT OUTER JOIN tblTaxJurisdictions j ON l.Tax_Jurisdiction_ID = j.ID "
        "LEFT OUTER JOIN tblInventoryTax i ON j.Current_Inv_Tax_ID = i.ID "
        "LEFT OUTER JOIN tblCounties c ON l.County = c.ID "
        "WHERE l.Location_ID = ?");
}

QString sales()
{
    return QStringLiteral(
        "SELECT d.Our_Sell_Day, c.Year_of_Vehicle, mk.Make_Type, "
        "d.Vehicle_Identification_Number, p.Last_Name, p.First_Name, p.CompanyName, "
        "dt.Deal_Type, d.Price, i.Tax_Rate, d.SubsequentDeal "
        "FROM tblDeal d "
        "LEFT OUTER JOIN tblCar c ON d.Vehicle_Identification_Number = "
        "c.Vehicle_Identification_Number "
        "LEFT OUTER JOIN tblMakeModel mm ON c.Make_Model_ID = mm.ID "
        "LEFT OUTER JOIN tblMakes mk ON mm.Make_ID = mk.Make_ID "
        "LEFT OUTER JOIN tblPerson p ON d.Buyer_1 = p.ID "
        "LEFT OUTER JOIN tblDealTypes dt ON d.Sale_Type = dt.ID "
        "LEFT OUTER JOIN tblInventoryTax i ON d.Inventory_Tax_Rate_ID = i.ID "
        "WHERE d.Location_ID = ? AND d.Our_Sell_Day >= ? AND d.Our_Sell_Day <= ? "
        // Stock order makes the order of the types the same on every engine.
        "ORDER BY d.Stock_Number");
}

double number(const Recordset& row, const QString& name)
{
    return row.isNull(name) ? 0.0 : row.toDouble(name);
}

// Name, then ", " and the address line; empty parts leave the separators.
QString officeLine(const Recordset& row, const QString& name, const QString& prefix)
{
    return row.text(name) + QStringLiteral(", ") + row.text(prefix + QStringLiteral("_Street")) +
           QStringLiteral(" ") + row.text(prefix + QStringLiteral("_City")) + QStringLiteral(", ") +
           row.text(prefix + QStringLiteral("_State")) + QStringLiteral(" ") +
           row.text(prefix + QStringLiteral("_Zip"));
}

QString purchaser(const Recordset& row)
{
    const QString company = row.text(QStringLiteral("CompanyName"));
    if (!company.isEmpty())
        return company;
    return row.text(QStringLiteral("Last_Name")) + QStringLiteral(", ") +
           row.text(QStringLiteral("First_Name"));
}

QString separator()
{
    return TextForm::separator(QXVclsInventoryTaxReport::kSeparatorCode);
}

QString escaped(const QString& text)
{
    return TextForm::escape(text, {separator()});
}

QString dateText(const QDate& date)
{
    return ValueText::fromDate(date.isValid() ? date : ValueText::zeroDate());
}

bool isZero(const QDate& date)
{
    return !date.isValid() || date == ValueText::zeroDate();
}

} // namespace QXVclsInventoryTaxReportQuery

QDate QXVclsInventoryTaxReport::periodStart() const
{
    const QDate date = m_reportDate.isValid() ? m_reportDate : ValueText::zeroDate();
    return QDate(date.year(), date.month(), 1);
}

QDate QXVclsInventoryTaxReport::periodEnd() const
{
    if (!QXVclsInventoryTaxReportQuery::isZero(m_endReportDate))
        return m_endReportDate;
    return periodStart().addMonths(1).addDays(-1);
}

void QXVclsInventoryTaxReport::CalculateAll()
{
    using namespace QXVclsInventoryTaxReportQuery;
    const auto connection = Module1::getDatabase();
    Recordset place(connection, location(), {m_locID}, Recordset::Access::ReadOnly);
    if (!place.eof()) {
        m_generalDistinguishingNumber = place.text(QStringLiteral("Dealer_Number"));
        m_unitPropertyTaxFactor = number(place, QStringLiteral("Tax_Rate"));
        m_ownersMailingAddress = place.text(QStringLiteral("Street"));
        m_invLocationStreetAddress = m_ownersMailingAddress;
        m_ownersCityStateZip = place.text(QStringLiteral("City")) + QStringLiteral(", ") +
                               place.text(QStringLiteral("State")) + QStringLiteral(" ") +
                               place.text(QStringLiteral("Zip"));
        m_invLocationCityStateZip = m_ownersCityStateZip;
        m_ownersPhone = place.text(QStringLiteral("Phone_1"));
        m_personCompletingStatement.clear();
        m_personCompletingTitle.clear();
        m_accountNumber = place.text(QStringLiteral("Appraisal_District_Account_Number"));
        m_nameOfBusiness = place.text(QStringLiteral("Name_of_Company"));
        m_countyTaxOfficeNameAddress =
            officeLine(place, QStringLiteral("Tax_Assessor"), QStringLiteral("Tax_Assessor"));
        m_countyTaxOfficePhone = place.text(QStringLiteral("Tax_Office_Phone"));
        m_appraisalDistrictNameAddress = officeLine(
            place, QStringLiteral("Appraisal_District_Name"), QStringLiteral("Tax_Appraiser"));
        m_appraisalDistrictPhone = place.text(QStringLiteral("Appraisal_District_Phone"));

        {
            Recordset initial(connection, QStringLiteral("SELECT * FROM tblInitialValues"), {},
                              Recordset::Access::ReadOnly);
            m_ownersName =
                initial.eof() ? QString() : initial.text(QStringLiteral("Company_Owner"));
        }

        m_vehiclesSold = ::VehiclesSold();
        Recordset rows(connection, sales(), {m_locID, periodStart(), periodEnd()},
                       Recordset::Access::ReadOnly);
        for (int number = 0; !rows.eof(); rows.moveNext(), ++number) {
            const QString type = rows.text(QStringLiteral("Deal_Type"));
            const double price =
                QXVclsInventoryTaxReportQuery::number(rows, QStringLiteral("Price"));
            QString typeOfSale;
            double unitTax = 0;
            if (!rows.isNull(QStringLiteral("SubsequentDeal")) &&
                rows.toBool(QStringLiteral("SubsequentDeal"))) {
                typeOfSale = QStringLiteral("SS");
            } else if (type == QStringLiteral("Note") || type == QStringLiteral("Retail")) {
                typeOfSale = QStringLiteral("MV");
                unitTax =
                    price * QXVclsInventoryTaxReportQuery::number(rows, QStringLiteral("Tax_Rate"));
            } else if (type == QStringLiteral("Wholesale")) {
                typeOfSale = QStringLiteral("DL");
            } else {
                continue;
            }
            const QString key = QString::number(number);
            m_vehiclesSold.Add(rows.isNull(QStringLiteral("Our_Sell_Day"))
                                   ? QDate()
                                   : rows.toDate(QStringLiteral("Our_Sell_Day")),
                               qint16(rows.isNull(QStringLiteral("Year_of_Vehicle"))
                                          ? 0
                                          : rows.toInt(QStringLiteral("Year_of_Vehicle"))),
                               rows.text(QStringLiteral("Make_Type")),
                               rows.text(QStringLiteral("Vehicle_Identification_Number")),
                               purchaser(rows), typeOfSale, price, unitTax, key, key);
        }
        m_vehiclesSold.SortBySaleTypeAndLastName();
        for (int i = 0; i < m_vehiclesSold.Count(); ++i)
            addSale(m_vehiclesSold.item(QString::number(i)));
    }
    const int n = m_vehiclesSold.Count();
    m_numPages = qint16(2 + (n + kLinesPerPage - 1) / kLinesPerPage);
}

void QXVclsInventoryTaxReport::addSale(const VehicleSold& sale)
{
    m_totalUnitPropertyTax += sale.UnitPropertyTax();
    const QString& type = sale.TypeOfSale();
    if (type == QStringLiteral("DL")) {
        ++m_unitsDealer;
        m_amountDealer += sale.SalePrice();
    } else if (type == QStringLiteral("FL")) {
        ++m_unitsFleet;
        m_amountFleet += sale.SalePrice();
    } else if (type == QStringLiteral("SS")) {
        ++m_unitsSubsequent;
        m_amountSubsequent += sale.SalePrice();
    } else if (type == QStringLiteral("MV")) {
        ++m_unitsNet;
        m_amountNet += sale.SalePrice();
    }
}

QString QXVclsInventoryTaxReport::ToString() const
{
    using namespace QXVclsInventoryTaxReportQuery;
    const QStringList fields{
        m_vehiclesSold.ToString(),
        escaped(m_locID),
        escaped(m_ownersName),
        dateText(m_reportDate),
        dateText(m_endReportDate),
        escaped(m_countyTaxOfficeNameAddress),
        escaped(m_countyTaxOfficePhone),
        escaped(m_appraisalDistrictNameAddress),
        escaped(m_appraisalDistrictPhone),
        escaped(m_ownersPhone),
        escaped(m_ownersMailingAddress),
        escaped(m_ownersCityStateZip),
        escaped(m_personCompletingStatement),
        escaped(m_personCompletingTitle),
        escaped(m_nameOfBusiness),
        escaped(m_accountNumber),
        escaped(m_invLocationStreetAddress),
        escaped(m_invLocationCityStateZip),
        ValueText::fromDouble(m_unitPropertyTaxFactor),
        escaped(m_generalDistinguishingNumber),
        ValueText::fromDouble(m_totalUnitPropertyTax),
        ValueText::fromLong(m_unitsNet),
        ValueText::fromLong(m_unitsFleet),
        ValueText::fromLong(m_unitsDealer),
        ValueText::fromLong(m_unitsSubsequent),
        ValueText::fromDouble(m_amountNet),
        ValueText::fromDouble(m_amountFleet),
        ValueText::fromDouble(m_amountDealer),
        ValueText::fromDouble(m_amountSubsequent),
        ValueText::fromLong(m_numPages),
    };
    QString text;
    for (const QString& field : fields)
        text += field + separator();
    return text;
}

void QXVclsInventoryTaxReport::FromString(const QString& text)
{
    using namespace QXVclsInventoryTaxReportQuery;
    const QStringList parts = TextForm::split(text, separator());
    TextForm::field(parts, kFieldCount - 1);
    // Everything is read before anything is kept.
    QXVclsInventoryTaxReport read;
    read.m_vehiclesSold.FromString(parts.at(0));
    const auto textAt = [&parts](int i) {
        return TextForm::unescape(parts.at(i));
    };
    read.m_locID = textAt(1);
    read.m_ownersName = textAt(2);
    read.m_reportDate = ValueText::toDate(parts.at(3));
    read.m_endReportDate = ValueText::toDate(parts.at(4));
    read.m_countyTaxOfficeNameAddress = textAt(5);
    read.m_countyTaxOfficePhone = textAt(6);
    read.m_appraisalDistrictNameAddress = textAt(7);
    read.m_appraisalDistrictPhone = textAt(8);
    read.m_ownersPhone = textAt(9);
    read.m_ownersMailingAddress = textAt(10);
    read.m_ownersCityStateZip = textAt(11);
    read.m_personCompletingStatement = textAt(12);
    read.m_personCompletingTitle = textAt(13);
    read.m_nameOfBusiness = textAt(14);
    read.m_accountNumber = textAt(15);
    read.m_invLocationStreetAddress = textAt(16);
    read.m_invLocationCityStateZip = textAt(17);
    read.m_unitPropertyTaxFactor = ValueText::toDouble(parts.at(18));
    read.m_generalDistinguishingNumber = textAt(19);
    read.m_totalUnitPropertyTax = ValueText::toDouble(parts.at(20));
    read.m_unitsNet = ValueText::toLong(parts.at(21));
    read.m_unitsFleet = ValueText::toLong(parts.at(22));
    read.m_unitsDealer = ValueText::toLong(parts.at(23));
    read.m_unitsSubsequent = ValueText::toLong(parts.at(24));
    read.m_amountNet = ValueText::toDouble(parts.at(25));
    read.m_amountFleet = ValueText::toDouble(parts.at(26));
    read.m_amountDealer = ValueText::toDouble(parts.at(27));
    read.m_amountSubsequent = ValueText::toDouble(parts.at(28));
    read.m_numPages = ValueText::toInteger(parts.at(29));
    read.m_onMainDB = m_onMainDB;
    *this = read;
}
