#include "inventory/qevClsCar.h"

#include "common/EmptyDates.h"
#include "db/Module1.h"
#include "inventory/VehicleDates.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"

#include <QSqlQuery>

using namespace Qt::Literals::StringLiterals;

qevClsCar::qevClsCar(QObject* parent)
    : QObject(parent), m_location(u"NA"_s), m_buyDate(EmptyDates::noDate()), m_body(u"N/A"_s),
      m_model(u"unknown"_s), m_make(u"unknown"_s), m_inspectionExpiration(EmptyDates::noDate()),
      m_plateExpiration(EmptyDates::noDate())
{}

qevClsCar::~qevClsCar() = default;

qevClsColorList& qevClsCar::color() const
{
    return *colorList();
}

QSharedPointer<qevClsColorList> qevClsCar::colorList() const
{
    if (!m_color)
        m_color.reset(new qevClsColorList);
    return m_color;
}

qevClsTitle& qevClsCar::Title() const
{
    if (!m_title) {
        m_title = std::make_shared<qevClsTitle>();
        m_title->setClientInfoOnly(m_clientInfoOnly);
    }
    return *m_title;
}

qevClsVehicleFeatures& qevClsCar::Features() const
{
    if (!m_features)
        m_features = std::make_shared<qevClsVehicleFeatures>();
    return *m_features;
}

void qevClsCar::setTitle(std::shared_ptr<qevClsTitle> title)
{
    if (title)
        m_title = std::move(title);
}

void qevClsCar::setFeatures(std::shared_ptr<qevClsVehicleFeatures> features)
{
    if (features)
        m_features = std::move(features);
}

void qevClsCar::setColor(const QSharedPointer<qevClsColorList>& colors)
{
    if (colors)
        m_color = colors;
}

void qevClsCar::setChargeInvTax(bool charge)
{
    m_chargeInvTax = charge;
    emit chargeInvTaxChange();
}

void qevClsCar::setClientInfoOnly(bool value)
{
    m_clientInfoOnly = value;
    if (m_title)
        m_title->setClientInfoOnly(value);
}

void qevClsCar::setYear(qint16 year)
{
    if (year == 0 || year >= 1900)
        m_year = year;
    else if (year >= 50)
        m_year = qint16(year + 1900);
    else
        m_year = qint16(year + 2000);
}

// --- Loading ---------------------------------------------------------------

namespace {

// The columns of a joined table, each under the prefix: the stay's row joins
// two companies and a person whose column names meet.
QString prefixedColumns(const QString& alias, const QStringList& columns)
{
    QStringList named;
    for (const QString& column : columns)
        named.append(alias + u"."_s + column + u" AS "_s + alias + u"_"_s + column);
    return named.join(u", "_s);
}

QString companyColumns(const QString& alias)
{
    return prefixedColumns(alias, {u"ID"_s, u"City"_s, u"State"_s, u"Street_Address"_s, u"Zip"_s,
                                   u"Fax"_s, u"Phone"_s, u"isAuction"_s, u"isInsuranceCompany"_s,
                                   u"isPayee"_s, u"isDealer"_s, u"isRepairman"_s, u"isBank"_s,
                                   u"isTransferCompany"_s, u"Company_Name"_s});
}

QString personColumns(const QString& alias)
{
    return prefixedColumns(
        alias, {u"ID"_s, u"Social_Security_Number"_s, u"CompanyName"_s, u"City"_s, u"State"_s,
                u"Street_Address"_s, u"Zip_Code"_s, u"qbid"_s, u"EditSequence"_s,
                u"Date_of_Birth"_s, u"Texas_Drivers_License_Number"_s, u"Home_Phone_Number"_s,
                u"Other_Phone_Number"_s, u"Work_Phone_Number"_s, u"First_Name"_s, u"Last_Name"_s});
}

} // namespace

void qevClsCar::fromStock(qint64 stockNumber)
{
    if (stockNumber == -1)
        return;
    if (stockNumber == 0) {
        m_stocknum = 0;
        return;
    }
    const QString statement =
        m_clientInfoOnly
            ? u"SELECT d.*, cd.Year_of_Vehicle, cd.Body, cd.Bodyid, cd.Make, cd.makeid, "
              u"cd.makemodelid, cd.Model, cd.ModelID, cd.Titleid, "
              u"cd.\"currenttitleprogress.title_type\" AS title_type "
              u"FROM carDescription cd "
              u"JOIN tblDeal d ON d.Vehicle_Identification_Number = "
              u"cd.Vehicle_Identification_Number "
              u"WHERE d.Stock_Number = ?"_s
            : u"SELECT d.*, cd.Year_of_Vehicle, cd.Body, cd.Bodyid, cd.Make, cd.makeid, "
              u"cd.makemodelid, cd.Model, cd.ModelID, "
              u"ctp.Titleid, ctp.Date_to_be_completed, ctp.transactionID, ctp.title_type, "
              u"ctp.\"transaction\" AS TransactionText, "_s +
                  companyColumns(u"auc"_s) + u", "_s + companyColumns(u"dlr"_s) + u", "_s +
                  personColumns(u"ind"_s) +
                  u" FROM tblDeal d "
                  u"JOIN tblCar c ON c.Vehicle_Identification_Number = "
                  u"d.Vehicle_Identification_Number "
                  u"JOIN carDescription cd "
                  u"ON cd.Vehicle_Identification_Number = d.Vehicle_Identification_Number "
                  u"LEFT JOIN tblCompanies dlr ON dlr.ID = d.Dealer_Source "
                  u"LEFT JOIN tblCompanies auc ON auc.ID = d.Auction_Source "
                  u"LEFT JOIN tblPerson ind ON ind.ID = d.Individual_Source "
                  u"LEFT JOIN currentTitleProgress ctp ON ctp.Stock_Number = d.Stock_Number "
                  u"WHERE d.Stock_Number = ?"_s;
    Recordset row(Module1::getDatabase(), statement, {stockNumber});
    if (row.eof())
        return;
    loadStay(row);
}

void qevClsCar::loadStay(const Recordset& row)
{
    m_stocknum = row.toLong(u"Stock_Number"_s);
    m_vin = row.text(u"Vehicle_Identification_Number"_s);
    if (row.isNull(u"Car_Bought_By"_s)) {
        boughtBy().setId(-1);
        boughtBy().setDisplay_ID(QString());
    } else {
        boughtBy().fromID(row.toInt(u"Car_Bought_By"_s));
    }

    if (m_loadColor)
        color().fromVin(m_vin);
    Features().fromVin(m_vin);

    setYear(qint16(row.toInt(u"Year_of_Vehicle"_s)));
    if (!row.isNull(u"License_Plate_Number"_s))
        m_licensePlateNumber = row.text(u"License_Plate_Number"_s);
    m_location = row.text(u"Location_ID"_s);
    m_body = row.text(u"Body"_s);
    m_bodyid = row.isNull(u"Bodyid"_s) ? -1 : row.toLong(u"Bodyid"_s);
    m_make = row.text(u"Make"_s);
    m_makeid = row.isNull(u"makeid"_s) ? -1 : row.toLong(u"makeid"_s);
    m_stockId = row.text(u"Old_System_ID"_s);
    m_makemodelid = row.toLong(u"makemodelid"_s);
    if (!row.isNull(u"Mileage"_s))
        m_mileage = row.toLong(u"Mileage"_s);
    m_model = row.text(u"Model"_s);
    m_modelid = row.isNull(u"ModelID"_s) ? -1 : row.toLong(u"ModelID"_s);

    if (m_clientInfoOnly) {
        if (!row.isNull(u"Titleid"_s))
            Title().setTitle_ID(row.toLong(u"Titleid"_s));
        Title().setTitleType(row.text(u"title_type"_s));
        return;
    }

    loadSources(row);

    // The actual cash value is the deal's to load, not the car's: it keeps
    // the value it has.
    m_buyAmount = row.toDouble(u"Our_Buy_Amount"_s);
    const auto dateOr = [&row](const QString& column) {
        return row.isNull(column) ? EmptyDates::noDate() : row.toDate(column);
    };
    m_buyDate = dateOr(u"Our_Buy_Date"_s);
    m_inspectionExpiration = dateOr(u"Inspection_Expiration_Date"_s);
    m_plateExpiration = dateOr(u"License_Plate_Expiration_Date"_s);

    // A stay without a title entry keeps the title as it was.
    if (!row.isNull(u"Titleid"_s)) {
        Title().setTitle_ID(row.toLong(u"Titleid"_s));
        Title().setTitleCompleteDate(row.isNull(u"Date_to_be_completed"_s)
                                         ? EmptyDates::notSet()
                                         : row.toDate(u"Date_to_be_completed"_s));
        Title().setTransactionID(row.toLong(u"transactionID"_s));
        Title().setTitleType(row.text(u"title_type"_s));
        Title().setTransaction(row.text(u"TransactionText"_s));
    }
}

// --- Descriptions ----------------------------------------------------------

namespace {
QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}
} // namespace

QString qevClsCar::xlCarInfo() const
{
    return QString::number(m_year).right(2) + QLatin1Char(' ') + withoutBlanks(m_make) +
           QLatin1Char(' ') + m_body + QLatin1Char(' ') + withoutBlanks(m_model);
}

QString qevClsCar::carInfo() const
{
    return m_stockId + QLatin1Char(' ') + xlCarInfo() + QLatin1Char(' ') + m_vin.right(6);
}

// --- Copy ------------------------------------------------------------------

void qevClsCar::copy(const qevClsCar& other)
{
    if (&other == this)
        return;
    m_make = other.m_make;
    m_model = other.m_model;
    m_body = other.m_body;
    m_year = other.m_year;
    m_licensePlateNumber = other.m_licensePlateNumber;
    m_modelid = other.m_modelid;
    m_makemodelid = other.m_makemodelid;
    m_makeid = other.m_makeid;
    m_bodyid = other.m_bodyid;
    m_stockId = other.m_stockId;
    m_acv = other.m_acv;
    m_buyAmount = other.m_buyAmount;
    m_buyDate = other.m_buyDate;
    setChargeInvTax(other.m_chargeInvTax);
    m_inspectionExpiration = other.m_inspectionExpiration;
    m_isSold = other.isSold();
    m_location = other.m_location;
    m_mileage = other.m_mileage;
    m_plateExpiration = other.m_plateExpiration;
    m_vin = other.m_vin;

    auctionSource().copy(other.auctionSource());
    boughtBy().copy(other.boughtBy());
    color().copy(other.color());
    DealerSource().copy(other.DealerSource());
    Features().copy(other.Features());
    IndividualSource().copy(other.IndividualSource());
    Title().copy(other.Title());
}

// --- Look-ups --------------------------------------------------------------

QString qevClsCar::getCarModel(qint64 makeModelId) const
{
    auto db = Module1::getDatabase();
    if (makeModelId == -1) {
        const QVariant model = db->scalar(u"SELECT COALESCE(mo.Model, mm.Model) FROM tblCar c "
                                          u"JOIN tblMakeModel mm ON mm.ID = c.Make_Model_ID "
                                          u"LEFT JOIN tblModels mo ON mo.ID = mm.Model_ID "
                                          u"WHERE c.Vehicle_Identification_Number = ?"_s,
                                          {m_vin});
        return DbValue::toText(model);
    }
    Recordset row(db,
                  u"SELECT COALESCE(mo.Model, mm.Model) AS Model FROM tblMakeModel mm "
                  u"LEFT JOIN tblModels mo ON mo.ID = mm.Model_ID WHERE mm.ID = ?"_s,
                  {makeModelId});
    return row.eof() ? u"unknown"_s : row.text(u"Model"_s);
}

qint64 qevClsCar::prevStock() const
{
    const QVariant previous = Module1::getDatabase()->scalar(
        u"SELECT MAX(Stock_Number) FROM tblDeal "
        u"WHERE Vehicle_Identification_Number = ? AND Stock_Number < ?"_s,
        {m_vin, m_stocknum});
    return DbValue::isNull(previous) ? -1 : DbValue::toLong(previous);
}

qint64 qevClsCar::makeModelIdOf(const QString& makeName, const QString& modelName) const
{
    auto db = Module1::getDatabase();
    QVariant id;
    if (makeName.isEmpty()) {
        id = db->scalar(
            u"SELECT Make_Model_ID FROM tblCar WHERE Vehicle_Identification_Number = ?"_s, {m_vin});
    } else {
        // The pair of the make's id and the model's id, both found by name
        // (no model text: the model of the record's current pair); the two
        // look-ups run inside the pair's statement, one trip to the server.
        const IdLookup make = makeIdLookup(makeName);
        const IdLookup model = modelIdLookup(modelName);
        id = db->scalar(u"SELECT ID FROM tblMakeModel WHERE Make_ID = ("_s + make.statement +
                            u") AND Model_ID = ("_s + model.statement + u")"_s,
                        make.values + model.values);
    }
    // A pair that is not listed is filed under the catch-all pair 399.
    return DbValue::isNull(id) ? unlistedMakeModel : DbValue::toLong(id);
}

bool qevClsCar::carRowOfVin(const QString& vin) const
{
    return !DbValue::isNull(Module1::getDatabase()->scalar(
        u"SELECT ID FROM tblCar WHERE Vehicle_Identification_Number = ?"_s, {vin}));
}

namespace {

QString qevClsCarInStockStatement()
{
    return u"SELECT Stock_Number FROM tblDeal WHERE Vehicle_Identification_Number = ? "
           u"AND Sale_Type = 0 ORDER BY Stock_Number"_s;
}

} // namespace

qint64 qevClsCar::inventoryStockOfVin() const
{
    const QVariant stock = Module1::getDatabase()->scalar(qevClsCarInStockStatement(), {m_vin});
    return DbValue::isNull(stock) ? -1 : DbValue::toLong(stock);
}

qint64 qevClsCar::maxStockOfVin(const QString& vin) const
{
    const QVariant stock = Module1::getDatabase()->scalar(
        u"SELECT MAX(Stock_Number) FROM tblDeal WHERE Vehicle_Identification_Number = ?"_s, {vin});
    return DbValue::isNull(stock) ? 0 : DbValue::toLong(stock);
}

qevClsCar::StayFacts qevClsCar::stayFacts() const
{
    // The rows are read while the connection they came from is open.
    const auto connection = Module1::getDatabase();
    QSqlQuery row = connection->run(
        u"SELECT ("_s + qevClsCarInStockStatement() +
            u" LIMIT 1) AS InStock, (SELECT d.Vehicle_Identification_Number FROM tblDeal d "
            u"JOIN currentStatus2 cs ON cs.Stock_Number = d.Stock_Number "
            u"JOIN tblCodes codes ON codes.Description = cs.Note_Status "
            u"WHERE d.Vehicle_Identification_Number = ? AND codes.isClosed = FALSE "
            u"LIMIT 1) AS ActiveVin"_s,
        {m_vin, m_vin});
    StayFacts facts;
    if (!row.next())
        return facts;
    if (!DbValue::isNull(row.value(0)))
        facts.inStock = DbValue::toLong(row.value(0));
    if (!DbValue::isNull(row.value(1)))
        facts.activeVin = DbValue::toText(row.value(1));
    return facts;
}
