#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsJournalEntry.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealListStatement.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"

// Every column of the row is read with its Null rule written out. A Null in
// one of the vehicle keys is an error that the load reports; past them a
// Null column leaves its field as the deal held it (ifSet), and a few give a
// named default.
namespace qevClsDealLoad {

// One read of a deal's own load past the vehicle keys. When reads are passed
// over, a read that fails (a Null where a value is needed, a missing column,
// a part that cannot be loaded) leaves its field as the deal held it and the
// load goes on with the next one; otherwise the failure reaches the caller.
template <typename Read>
void attempt(bool passOver, const Read& read)
{
    if (!passOver) {
        read();
        return;
    }
    try {
        read();
    } catch (const DbException&) {
        // passed over: the field keeps its value
    } catch (const RaisedError&) {
        // passed over: the field keeps its value
    }
}

// A Null where the row must hold a value.
[[noreturn]] void missingValue(const QString& column)
{
    throw DbException(DbException::OtherEngineFailure,
                      QStringLiteral("The deal row has no value in ") + column + QLatin1Char('.'));
}

// The column read by the given reader; a Null is reported.
template <typename T>
T required(const Recordset& row, const QString& column, T (Recordset::*read)(const QString&) const)
{
    if (row.isNull(column))
        missingValue(column);
    return (row.*read)(column);
}

QString requiredText(const Recordset& row, const QString& column)
{
    return required(row, column, &Recordset::text);
}

qint32 requiredInt(const Recordset& row, const QString& column)
{
    return required(row, column, &Recordset::toInt);
}

// A Null gives the stated default.
bool boolOr(const Recordset& row, const QString& column, bool nullValue)
{
    return row.isNull(column) ? nullValue : row.toBool(column);
}

QString textOrEmpty(const Recordset& row, const QString& column)
{
    return row.isNull(column) ? QString() : row.text(column);
}

qint32 idOrMinusOne(const Recordset& row, const QString& column)
{
    return row.isNull(column) ? -1 : row.toInt(column);
}

// Whether the field reads below are each an attempt of their own: so in a
// deal's own full load past the vehicle keys, where a column the row lacks
// is passed over and the next field still loads.
thread_local bool eachReadPassedOver = false;

class PassEachReadOver {
public:
    explicit PassEachReadOver(bool on) : m_before(eachReadPassedOver) { eachReadPassedOver = on; }
    ~PassEachReadOver() { eachReadPassedOver = m_before; }
    PassEachReadOver(const PassEachReadOver&) = delete;
    PassEachReadOver& operator=(const PassEachReadOver&) = delete;

private:
    bool m_before;
};

// A column read that sets its field unless the column is Null.
template <typename Setter, typename Reader>
void ifSet(const Recordset& row, const QString& column, Setter set, Reader read)
{
    attempt(eachReadPassedOver, [&] {
        if (!row.isNull(column))
            set((row.*read)(column));
    });
}

template <typename Setter>
void ifSetText(const Recordset& row, const QString& column, Setter set)
{
    ifSet(row, column, set, &Recordset::text);
}

template <typename Setter>
void ifSetDate(const Recordset& row, const QString& column, Setter set)
{
    ifSet(row, column, set, &Recordset::toDate);
}

template <typename Setter>
void ifSetBool(const Recordset& row, const QString& column, Setter set)
{
    ifSet(row, column, set, &Recordset::toBool);
}

template <typename Setter>
void ifSetInt(const Recordset& row, const QString& column, Setter set)
{
    ifSet(row, column, set, &Recordset::toInt);
}

template <typename Setter>
void ifSetDouble(const Recordset& row, const QString& column, Setter set)
{
    ifSet(row, column, set, &Recordset::toDouble);
}

void setPhone(const std::shared_ptr<qevClsPhoneNumbers>& phone, const QString& number)
{
    if (phone)
        phone->setNumber(number);
}

// Buyer 1 or 2 from the columns that begin with its prefix.
void loadPerson(const Recordset& row, bool second, qevClsPerson& person, bool clientInfoOnly)
{
// Each column a literal, which the row finds by its address alone.
#define DXM_BUYER_COLUMN(name)                                                                     \
    (second ? QStringLiteral("tblbuyer2" name) : QStringLiteral("tblbuyer1" name))
    if (row.isNull(DXM_BUYER_COLUMN(".id")))
        return;
    ifSetText(row, DXM_BUYER_COLUMN(".companyname"),
              [&](const QString& v) { person.setCompanyName(v); });
    person.setId(row.toInt(DXM_BUYER_COLUMN(".id")));
    ifSetText(row, DXM_BUYER_COLUMN(".social_security_number"),
              [&](const QString& v) { person.setSSN(v); });
    ifSetText(row, DXM_BUYER_COLUMN(".last_name"),
              [&](const QString& v) { person.setLastName(v); });
    ifSetText(row, DXM_BUYER_COLUMN(".first_name"),
              [&](const QString& v) { person.setFirstName(v); });
    ifSetText(row, DXM_BUYER_COLUMN(".street_address"),
              [&](const QString& v) { person.address()->setStreet(v); });
    ifSetText(row, DXM_BUYER_COLUMN(".state"),
              [&](const QString& v) { person.address()->setState(v); });
    ifSetText(row, DXM_BUYER_COLUMN(".city"),
              [&](const QString& v) { person.address()->setCity(v); });
    ifSetText(row, DXM_BUYER_COLUMN(".zip_code"),
              [&](const QString& v) { person.address()->setZip(v); });
    ifSetDate(row, DXM_BUYER_COLUMN(".date_of_birth"),
              [&](const QDate& v) { person.setBirthDate(v); });
    ifSetText(row, DXM_BUYER_COLUMN(".texas_drivers_license_number"),
              [&](const QString& v) { person.setDriversLicense(v); });
    ifSetText(row, DXM_BUYER_COLUMN(".home_phone_number"),
              [&](const QString& v) { setPhone(person.HomePhone(), v); });
    ifSetText(row, DXM_BUYER_COLUMN(".work_phone_number"),
              [&](const QString& v) { setPhone(person.WorkPhone(), v); });
    ifSetText(row, DXM_BUYER_COLUMN(".other_phone_number"),
              [&](const QString& v) { setPhone(person.OtherPhone(), v); });
    ifSetText(row, DXM_BUYER_COLUMN(".phone"),
              [&](const QString& v) { setPhone(person.Phone(), v); });
    ifSetText(row, DXM_BUYER_COLUMN(".fax"), [&](const QString& v) { setPhone(person.Fax(), v); });
    if (!clientInfoOnly) {
        ifSetText(row, DXM_BUYER_COLUMN(".qbid"), [&](const QString& v) { person.setQbid(v); });
        if (!row.isNull(DXM_BUYER_COLUMN(".editsequence")))
            person.setEditSequence(row.toInt(DXM_BUYER_COLUMN(".editsequence")));
    }
#undef DXM_BUYER_COLUMN
}

} // namespace qevClsDealLoad

void qevClsDeal::fromStock(qint32 stockNumber, qevClsErrorMsgs& errmsgs, bool loadDetails)
{
    // The load tells nothing through the list: the caller judges it by the
    // stock number it leaves, and a failure that ends it is raised.
    Q_UNUSED(errmsgs);
    using qevClsDealLoad::attempt;
    if (stockNumber == 0) {
        setStocknum(0);
        return;
    }
    Recordset row(Module1::getDatabase(),
                  QStringLiteral("SELECT * FROM MainAllColors WHERE Stock_Number = ?"),
                  {stockNumber}, Recordset::Access::ReadOnly);
    setStocknum(-1);
    if (row.eof())
        return;
    setStocknum(stockNumber);
    // The vehicle keys must all be there; past them a full load passes a
    // failing read over, while a load of client information only ends at
    // the first one.
    loadVehicleKeys(row, RowSource::Deal);
    const bool passOver = !m_clientInfoOnly;
    const qevClsDealLoad::PassEachReadOver eachRead(passOver);
    if (!m_clientInfoOnly) {
        attempt(passOver, [&] { loadClosingAndSources(row, RowSource::Deal); });
        attempt(passOver, [&] { loadSalesperson(row); });
    }
    loadDealTitleAndType(row, passOver);
    if (m_dealType == QStringLiteral("No Deal"))
        return;
    attempt(passOver, [&] { loadCoverageAndStatus(row, RowSource::Deal); });
    if (!m_clientInfoOnly)
        attempt(passOver, [&] { loadSaleTerms(row, RowSource::Deal); });
    attempt(passOver, [&] { loadBuyers(row); });
    if (!m_clientInfoOnly)
        attempt(passOver, [&] { loadAuctionBuyer(row); });
    if (loadDetails) {
        attempt(passOver, [&] { acctTable().fromStock(m_stocknum); });
        attempt(passOver, [&] { m_itemized->fromStock(m_stocknum); });
        attempt(passOver, [&] { m_tradeIn->fromStock(m_stocknum); });
        attempt(passOver, [&] {
            qevClsDealLoad::ifSetBool(row, QStringLiteral("taxAdvanced"),
                                      [&](bool v) { setTaxAdvanced(v); });
        });
    }
    attempt(passOver, [&] { loadColorsAndFeatures(row); });
}

void qevClsDeal::loadVehicleKeys(const Recordset& row, RowSource source)
{
    using namespace qevClsDealLoad;
    qevClsCar& vehicle = *m_car;
    vehicle.setYear(qint16(requiredInt(row, QStringLiteral("year_of_vehicle"))));
    ifSetText(row, QStringLiteral("License_Plate_Number"),
              [&](const QString& v) { vehicle.setLicensePlateNumber(v); });
    vehicle.setStocknum(requiredInt(row, QStringLiteral("Stock_Number")));
    vehicle.setBody(requiredText(row, QStringLiteral("body")));
    vehicle.setBodyid(requiredInt(row, QStringLiteral("bodyid")));
    vehicle.setMake(requiredText(row, QStringLiteral("make")));
    vehicle.setMakeid(requiredInt(row, QStringLiteral("makeid")));
    vehicle.setModel(requiredText(row, QStringLiteral("Model")));
    vehicle.setModelid(requiredInt(row, QStringLiteral("Modelid")));
    // The sale price alone may be missing from a view of another layout:
    // the deal then keeps a price of 0 and the row loads on.
    if (row.hasField(QStringLiteral("sellprice")))
        ifSetDouble(row, QStringLiteral("sellprice"), [&](double v) { setSellPrice(v); });
    vehicle.setMakemodelid(requiredInt(row, QStringLiteral("MakeModelID")));
    vehicle.color().setColors(textOrEmpty(row, QStringLiteral("Colors")));
    vehicle.Features().setFeatures(textOrEmpty(row, QStringLiteral("Features")));
    vehicle.setVin(requiredText(row, QStringLiteral("Vehicle_Identification_Number")));
    if (source == RowSource::Search) {
        // A listed stay whose lot or mileage was never entered keeps the
        // defaults ("NA", 0).
        ifSetText(row, QStringLiteral("Location_ID"), [&](const QString& v) {
            vehicle.setLocation(v);
            setLocation(v);
        });
        if (!row.isNull(QStringLiteral("Mileage")))
            vehicle.setMileage(row.toInt(QStringLiteral("Mileage")));
    } else {
        vehicle.setLocation(requiredText(row, QStringLiteral("Location_ID")));
        vehicle.setMileage(requiredInt(row, QStringLiteral("Mileage")));
        setLocation(requiredText(row, QStringLiteral("Location_ID")));
    }
    vehicle.setIsSold(requiredInt(row, QStringLiteral("Dealid")) != 0);
    ifSetText(row, QStringLiteral("Old_System_ID"),
              [&](const QString& v) { vehicle.setStockId(v); });
    // A search row sets the deal's stock number after its other columns.
    if (source == RowSource::Deal)
        setStocknum(requiredInt(row, QStringLiteral("Stock_Number")));
}

void qevClsDeal::loadClosingAndSources(const Recordset& row, RowSource source)
{
    using namespace qevClsDealLoad;
    qevClsCar& vehicle = *m_car;
    // A search row leaves the closing payment and the tax flags to the
    // deal's own load.
    const bool ownLoad = source == RowSource::Deal;
    if (ownLoad && !row.isNull(QStringLiteral("closedpaymentid")))
        setClosedPaymentID(row.toInt(QStringLiteral("closedpaymentid")));
    if (ownLoad)
        ifSetBool(row, QStringLiteral("restocked"), [&](bool v) { setRestocked(v); });
    else
        setRestocked(boolOr(row, QStringLiteral("restocked"), false));
    ifSetDouble(row, QStringLiteral("acv"), [&](double v) { vehicle.setAcv(v); });
    depositJE().id = idOrMinusOne(row, QStringLiteral("depositJEID"));
    closedJEnote().id = idOrMinusOne(row, QStringLiteral("closedJEnoteID"));
    closedjear().id = idOrMinusOne(row, QStringLiteral("closedjearid"));
    BlueBook().id = idOrMinusOne(row, QStringLiteral("bluebookid"));
    cogsJE().id = idOrMinusOne(row, QStringLiteral("cogsJEID"));
    invoice().id = idOrMinusOne(row, QStringLiteral("invoiceID"));
    tradeJE().id = idOrMinusOne(row, QStringLiteral("tradeinid"));
    tradeBad().id = idOrMinusOne(row, QStringLiteral("tradebadid"));
    if (ownLoad)
        ifSetBool(row, QStringLiteral("buyer2Ontitle"), [&](bool v) { setBuyer2OnTitle(v); });
    else
        setBuyer2OnTitle(boolOr(row, QStringLiteral("buyer2Ontitle"), false));
    ifSetDate(row, QStringLiteral("our_sell_day"), [&](const QDate& v) { setSellDate(v); });
    if (!row.isNull(QStringLiteral("Dealer_source"))) {
        vehicle.DealerSource().companyName = row.text(QStringLiteral("Dealer_source"));
        ifSetInt(row, QStringLiteral("DealerSourceID"),
                 [&](qint32 v) { vehicle.DealerSource().companyid = v; });
    }
    if (!row.isNull(QStringLiteral("Auction_Source"))) {
        vehicle.auctionSource().companyName = row.text(QStringLiteral("Auction_Source"));
        ifSetInt(row, QStringLiteral("AuctionSourceID"),
                 [&](qint32 v) { vehicle.auctionSource().companyid = v; });
    }
    if (!row.isNull(QStringLiteral("tblIndividualSource.id"))) {
        qevClsPerson& source = vehicle.IndividualSource();
        source.setId(row.toInt(QStringLiteral("tblindividualsource.id")));
        source.setFirstName(textOrEmpty(row, QStringLiteral("tblindividualsource.first_name")));
        source.setLastName(textOrEmpty(row, QStringLiteral("tblindividualsource.last_name")));
        source.address()->setCity(textOrEmpty(row, QStringLiteral("tblindividualsource.city")));
        source.address()->setState(textOrEmpty(row, QStringLiteral("tblindividualsource.state")));
        source.address()->setStreet(
            textOrEmpty(row, QStringLiteral("tblindividualsource.street_address")));
        source.address()->setZip(textOrEmpty(row, QStringLiteral("tblindividualsource.zip_code")));
        setPhone(source.HomePhone(),
                 textOrEmpty(row, QStringLiteral("tblindividualsource.home_phone_number")));
        setPhone(source.WorkPhone(),
                 textOrEmpty(row, QStringLiteral("tblindividualsource.work_phone_number")));
        setPhone(source.OtherPhone(),
                 textOrEmpty(row, QStringLiteral("tblindividualsource.other_phone_number")));
        source.setDriversLicense(
            textOrEmpty(row, QStringLiteral("tblindividualsource.texas_drivers_license_number")));
        ifSetDate(row, QStringLiteral("tblindividualsource.date_of_birth"),
                  [&](const QDate& v) { source.setBirthDate(v); });
        ifSetText(row, QStringLiteral("tblindividualsource.social_security_number"),
                  [&](const QString& v) { source.setSSN(v); });
        source.setCompanyName(textOrEmpty(row, QStringLiteral("tblindividualsource.companyname")));
    }
    // A stay without title progress has no title row yet: its dates and
    // texts keep their defaults rather than failing the load.
    ifSetDate(row, QStringLiteral("Date_to_be_completed"),
              [&](const QDate& v) { vehicle.Title().setTitleCompleteDate(v); });
    if (!row.isNull(QStringLiteral("Transactionid")))
        vehicle.Title().setTransactionID(row.toInt(QStringLiteral("Transactionid")));
    vehicle.Title().setRemarks(textOrEmpty(row, QStringLiteral("remarks")));
    ifSetText(row, QStringLiteral("Transaction"),
              [&](const QString& v) { vehicle.Title().setTransaction(v); });
    if (!ownLoad)
        return;
    ifSetBool(row, QStringLiteral("Outofstatesale"), [&](bool v) { setIsOutOfStateSale(v); });
    ifSetBool(row, QStringLiteral("invtaxchargedtocust"),
              [&](bool v) { setChargeInvTaxToCust(v); });
}

void qevClsDeal::loadSalesperson(const Recordset& row)
{
    if (row.isNull(QStringLiteral("Salesperson")))
        return;
    setSalesPerson(row.text(QStringLiteral("Salesperson")));
    qevClsDealLoad::ifSetInt(row, QStringLiteral("EmployeeID"),
                             [&](qint32 v) { setSalespersonID(v); });
}

// The columns a search row fills beyond a deal's own load: the employee
// who bought the car and the individual source's QuickBooks link.
void qevClsDeal::loadSearchPeople(const Recordset& row)
{
    using namespace qevClsDealLoad;
    if (!row.isNull(QStringLiteral("boughtByID"))) {
        m_car->boughtBy().setId(row.toInt(QStringLiteral("boughtByID")));
        m_car->boughtBy().setDisplay_ID(textOrEmpty(row, QStringLiteral("boughtByDisplay")));
    }
    if (row.isNull(QStringLiteral("tblindividualsource.id")))
        return;
    qevClsPerson& source = m_car->IndividualSource();
    source.setQbid(textOrEmpty(row, QStringLiteral("tblindividualsource.qbid")));
    if (!row.isNull(QStringLiteral("tblindividualsource.editsequence")))
        source.setEditSequence(row.toInt(QStringLiteral("tblindividualsource.editsequence")));
}

void qevClsDeal::loadTitleAndType(const Recordset& row, RowSource source)
{
    using namespace qevClsDealLoad;
    ifSetText(row, QStringLiteral("Title_Type"),
              [&](const QString& v) { m_car->Title().setTitleType(v); });
    // A search takes the title id only behind its title type.
    const bool readId = source == RowSource::Deal || !row.isNull(QStringLiteral("Title_Type"));
    if (readId && !row.isNull(QStringLiteral("TitleID")))
        m_car->Title().setTitle_ID(row.toInt(QStringLiteral("TitleID")));
    setDealType(requiredText(row, QStringLiteral("Deal_Type")));
    setDealTypeID(requiredInt(row, QStringLiteral("Dealid")));
}

void qevClsDeal::loadDealTitleAndType(const Recordset& row, bool passOver)
{
    using namespace qevClsDealLoad;
    attempt(passOver, [&] {
        m_car->Title().setTitleType(requiredText(row, QStringLiteral("Title_Type")));
    });
    attempt(passOver,
            [&] { m_car->Title().setTitle_ID(requiredInt(row, QStringLiteral("TitleID"))); });
    attempt(passOver, [&] { setDealType(requiredText(row, QStringLiteral("Deal_Type"))); });
    attempt(passOver, [&] { setDealTypeID(requiredInt(row, QStringLiteral("Dealid"))); });
}

void qevClsDeal::loadCoverageAndStatus(const Recordset& row, RowSource source)
{
    using namespace qevClsDealLoad;
    qevClsAccountTable& note = acctTable();
    if (!row.isNull(QStringLiteral("Insurance_Status"))) {
        note.insuranceInfo().setCoverage(row.text(QStringLiteral("Insurance_Status")));
        if (source == RowSource::Search)
            note.insuranceInfo().setCoverageID(idOrMinusOne(row, QStringLiteral("Insuranceid")));
        else
            ifSetInt(row, QStringLiteral("Insuranceid"),
                     [&](qint32 v) { note.insuranceInfo().setCoverageID(v); });
    }
    if (source == RowSource::Search) {
        // Description and id each by their own Null test.
        ifSetText(row, QStringLiteral("Note_Status"),
                  [&](const QString& v) { note.Status().setStatus(v); });
        if (!row.isNull(QStringLiteral("statusID")))
            note.Status().setStatusID(row.toInt(QStringLiteral("statusID")));
        return;
    }
    if (!row.isNull(QStringLiteral("statusID"))) {
        ifSetText(row, QStringLiteral("Note_Status"),
                  [&](const QString& v) { note.Status().setStatus(v); });
        note.Status().setStatusID(row.toInt(QStringLiteral("statusID")));
    }
}

void qevClsDeal::loadSaleTerms(const Recordset& row, RowSource source)
{
    using namespace qevClsDealLoad;
    qevClsCar& vehicle = *m_car;
    qevClsAccountTable& note = acctTable();
    if (!row.isNull(QStringLiteral("Selectedtarget"))) {
        setSelectedTarget(quint8(row.toInt(QStringLiteral("SelectedTarget"))));
        ifSetDouble(row, QStringLiteral("TargetValue"), [&](double v) { setTargetValue(v); });
    }
    ifSetDate(row, QStringLiteral("License_Plate_Expiration_Date"),
              [&](const QDate& v) { vehicle.setPlateExirationDate(v); });
    ifSetDate(row, QStringLiteral("Inspection_Expiration_Date"),
              [&](const QDate& v) { vehicle.setInspectionExpirationDate(v); });
    // The deal's own load goes on past a part that cannot be loaded.
    const bool passOver = source == RowSource::Deal;
    if (m_loadtradeIn)
        attempt(passOver, [&] { m_tradeIn->fromStock(m_stocknum); });
    if (m_loadItemized)
        attempt(passOver, [&] { m_itemized->fromStock(m_stocknum); });
    ifSetDate(row, QStringLiteral("Our_Buy_Date"), [&](const QDate& v) { vehicle.setBuyDate(v); });
    ifSetDouble(row, QStringLiteral("Our_Buy_Amount"), [&](double v) { vehicle.setBuyAmount(v); });
    loadStatusCode(row, source);
    // A search row takes no tax rates and no note terms: the listed deal
    // keeps them at nought until the deal itself is loaded.
    const bool ownLoad = source == RowSource::Deal;
    if (ownLoad)
        ifSetDouble(row, QStringLiteral("Price"), [&](double v) { setPrice(v); });
    else
        setPrice(row.isNull(QStringLiteral("Price")) ? 0 : row.toDouble(QStringLiteral("Price")));
    if (ownLoad && !row.isNull(QStringLiteral("Car_Tax_Rate"))) {
        setSalesTaxRate(row.toDouble(QStringLiteral("Car_Tax_Rate")));
        ifSetInt(row, QStringLiteral("cartaxid"), [&](qint32 v) { setSalestaxid(v); });
    }
    if (ownLoad && !row.isNull(QStringLiteral("INV_Tax_Rate"))) {
        setInvTaxRate(row.toDouble(QStringLiteral("INV_Tax_Rate")));
        ifSetInt(row, QStringLiteral("inventoryTaxID"), [&](qint32 v) { setInventoryTaxID(v); });
    }
    if (source == RowSource::Search)
        loadLateSettings(row, source);
    if (ownLoad && m_loadAcct && m_dealType == QStringLiteral("Note")) {
        loadNoteTerms(row);
        loadLateSettings(row, source);
        ifSetDate(row, QStringLiteral("Second_Payment_Date"),
                  [&](const QDate& v) { note.setSecondPaymentDate(v); });
    }
    if (m_loadmisc)
        attempt(passOver, [&] { m_miscTable->fromStock(m_stocknum); });
    qevClsInsuranceInfo& insurance = note.insuranceInfo();
    ifSetText(row, QStringLiteral("Agency"), [&](const QString& v) { insurance.setAgentName(v); });
    ifSetText(row, QStringLiteral("Agency_Phone"),
              [&](const QString& v) { insurance.AgentPhone().setNumber(v); });
    ifSetText(row, QStringLiteral("Insurance_Company"),
              [&](const QString& v) { insurance.setCompanyName(v); });
    ifSetText(row, QStringLiteral("Insurance_Company_Phone"),
              [&](const QString& v) { insurance.CompanyPhone().setNumber(v); });
    ifSetDate(row, QStringLiteral("Insurance_Expiration_Date"),
              [&](const QDate& v) { insurance.setExpirationDate(v); });
    ifSetText(row, QStringLiteral("Policy_Number"),
              [&](const QString& v) { insurance.setPolicyNumber(v); });
    ifSetDate(row, QStringLiteral("Our_Sell_day"), [&](const QDate& v) { setSellDate(v); });
}

void qevClsDeal::loadStatusCode(const Recordset& row, RowSource source)
{
    using namespace qevClsDealLoad;
    qevClsStatus& status = acctTable().Status();
    if (source == RowSource::Search) {
        // Each column by its own Null test: a Null isClosed leaves the
        // status inactive as made.
        ifSetText(row, QStringLiteral("Code"), [&](const QString& v) { status.setStatusCode(v); });
        ifSetDate(row, QStringLiteral("Date_of_Status_Change"),
                  [&](const QDate& v) { status.setStatusDate(v); });
        if (!row.isNull(QStringLiteral("isClosed")))
            status.setActive(!row.toBool(QStringLiteral("isClosed")));
        return;
    }
    if (row.isNull(QStringLiteral("code")))
        return;
    status.setStatusCode(row.text(QStringLiteral("Code")));
    ifSetDate(row, QStringLiteral("Date_of_Status_Change"),
              [&](const QDate& v) { status.setStatusDate(v); });
    ifSetBool(row, QStringLiteral("isClosed"), [&](bool v) { status.setActive(!v); });
}

void qevClsDeal::loadNoteTerms(const Recordset& row)
{
    // A term whose column is Null (no note row yet, or one never entered)
    // keeps its value; the others still load.
    using namespace qevClsDealLoad;
    qevClsAccountTable& note = acctTable();
    note.setStocknum(m_stocknum);
    ifSetDouble(row, QStringLiteral("Annual_Percentage_Rate_of_Interest_Plus_Tax"),
                [&](double v) { note.setAprPT(v); });
    ifSetDouble(row, QStringLiteral("Car_Payment_Due_Amount"),
                [&](double v) { note.setPayment(v); });
    ifSetDouble(row, QStringLiteral("Car_Payment_Plus_Tax_Payment"),
                [&](double v) { note.setPaymentPT(v); });
    ifSetDouble(row, QStringLiteral("Add_On_Interest_Percentage_Rate"),
                [&](double v) { note.setAddOn(v); });
    ifSetDouble(row, QStringLiteral("Annual_Percentage_Rate_of_Interest"),
                [&](double v) { note.setApr(v); });
    ifSetDouble(row, QStringLiteral("Initial_Principal"),
                [&](double v) { note.setAmountFinanced(v); });
    ifSetDate(row, QStringLiteral("First_Payment_Date"),
              [&](const QDate& v) { note.setFirstPaymentDate(v); });
    ifSetInt(row, QStringLiteral("Number_of_Payments_Per_Year"),
             [&](qint32 v) { note.setPaymentsPerYear(qint16(v)); });
    ifSetInt(row, QStringLiteral("Contracted_Number_of_Payments"),
             [&](qint32 v) { note.setNumberOfPayments(qint16(v)); });
}

// A search row takes the late settings of every deal, its late rate to four
// decimals; a deal's own load takes them with its note terms.
void qevClsDeal::loadLateSettings(const Recordset& row, RowSource source)
{
    using namespace qevClsDealLoad;
    qevClsAccountTable& note = acctTable();
    const bool search = source == RowSource::Search;
    ifSetDouble(row, QStringLiteral("late_rate"),
                [&](double v) { note.setLateRate(search ? fuvModMath::roundTo(v, 4) : v); });
    ifSetDouble(row, QStringLiteral("min_due_late_amt"),
                [&](double v) { note.setMinLateAmount(v); });
    if (!row.isNull(QStringLiteral("late_day_count")))
        note.setMinLateDays(qint16(row.toInt(QStringLiteral("late_day_count"))));
    ifSetBool(row, QStringLiteral("charge_late_fees"), [&](bool v) { note.setChargeLateFees(v); });
}

void qevClsDeal::loadBuyers(const Recordset& row)
{
    // A buyer without a row (a car in stock has none) stays unmade until
    // asked for, as it would be empty.
    if (!row.isNull(QStringLiteral("tblbuyer1.id")))
        qevClsDealLoad::loadPerson(row, false, buyer().Buyer1(), m_clientInfoOnly);
    if (!row.isNull(QStringLiteral("tblbuyer2.id")))
        qevClsDealLoad::loadPerson(row, true, buyer().Buyer2(), m_clientInfoOnly);
}

void qevClsDeal::loadAuctionBuyer(const Recordset& row)
{
    using namespace qevClsDealLoad;
    if (row.isNull(QStringLiteral("tblAuctionBuyer.id")))
        return;
    qevClsCompany& auction = buyer().Auction();
    ifSetText(row, QStringLiteral("tblAuctionBuyer.city"),
              [&](const QString& v) { auction.address()->setCity(v); });
    ifSetText(row, QStringLiteral("tblAuctionBuyer.street_address"),
              [&](const QString& v) { auction.address()->setStreet(v); });
    ifSetText(row, QStringLiteral("tblAuctionBuyer.state"),
              [&](const QString& v) { auction.address()->setState(v); });
    ifSetText(row, QStringLiteral("zip"), [&](const QString& v) { auction.address()->setZip(v); });
    ifSetText(row, QStringLiteral("tblAuctionBuyer.Fax"),
              [&](const QString& v) { setPhone(auction.Fax(), v); });
    ifSetText(row, QStringLiteral("tblAuctionBuyer.phone"),
              [&](const QString& v) { setPhone(auction.PhoneNumber(), v); });
    auction.companyid = row.toInt(QStringLiteral("tblAuctionBuyer.id"));
    ifSetText(row, QStringLiteral("company_name"),
              [&](const QString& v) { auction.companyName = v; });
}

void qevClsDeal::loadColorsAndFeatures(Recordset& row)
{
    row.moveFirst();
    loadColorRun(row);
}

// Takes in the colour and feature of every following row of this stock
// number; stops on the first row of another one or past the last row.
void qevClsDeal::loadColorRun(Recordset& row)
{
    for (; !row.eof() && row.toInt(QStringLiteral("Stock_Number")) == m_stocknum; row.moveNext()) {
        if (!row.isNull(QStringLiteral("Color")))
            m_car->color().Add(row.text(QStringLiteral("Color")),
                               qevClsDealLoad::idOrMinusOne(row, QStringLiteral("ColorID")));
        if (!row.isNull(QStringLiteral("Feature")))
            m_car->Features().Add(row.text(QStringLiteral("Feature")),
                                  qevClsDealLoad::idOrMinusOne(row, QStringLiteral("FeatureID")));
    }
}

void qevClsDeal::loadSearchRow(Recordset& row, bool clientInfoOnly, bool allColors,
                               const std::function<void(qevClsDeal&)>& loadOptions)
{
    // The list runs its own load options; the row alone fills the deal.
    m_clientInfoOnly = clientInfoOnly;
    m_loadtradeIn = false;
    m_loadItemized = false;
    m_loadmisc = false;
    loadVehicleKeys(row, RowSource::Search);
    if (qevClsDealLoad::boolOr(row, qevClsDealListStatement::taxPaidColumnName(), false))
        m_car->setChargeInvTax(false);
    if (!m_clientInfoOnly) {
        loadClosingAndSources(row, RowSource::Search);
        loadSearchPeople(row);
    }
    loadSalesperson(row);
    loadTitleAndType(row, RowSource::Search);
    loadCoverageAndStatus(row, RowSource::Search);
    if (!m_clientInfoOnly) {
        loadSaleTerms(row, RowSource::Search);
        setTaxAdvanced(qevClsDealLoad::boolOr(row, QStringLiteral("taxAdvanced"), false));
    }
    loadBuyers(row);
    if (!m_clientInfoOnly)
        loadAuctionBuyer(row);
    // Set last, so that the list's load options work on it; they run before
    // the row set moves on.
    setStocknum(qevClsDealLoad::requiredInt(row, QStringLiteral("Stock_Number")));
    if (loadOptions)
        loadOptions(*this);
    if (allColors)
        loadColorRun(row);
    else
        row.moveNext();
}

void qevClsDeal::loadPrevDeal(qint32 stockNumber)
{
    const auto db = Module1::getDatabase();
    const Recordset deal(db,
                         QStringLiteral("SELECT Vehicle_Identification_Number FROM tblDeal "
                                        "WHERE Stock_Number = ?"),
                         {stockNumber}, Recordset::Access::ReadOnly);
    if (deal.eof())
        return;
    const Recordset earlier(
        db,
        QStringLiteral("SELECT Stock_Number, restocked FROM Main WHERE "
                       "Stock_Number < ? AND Vehicle_Identification_Number = ? "
                       "ORDER BY Stock_Number DESC"),
        {stockNumber, deal.value(QStringLiteral("Vehicle_Identification_Number"))},
        Recordset::Access::ReadOnly);
    if (earlier.eof() || !qevClsDealLoad::boolOr(earlier, QStringLiteral("restocked"), false))
        return;
    qevClsErrorMsgs ignored;
    fromStock(earlier.toInt(QStringLiteral("Stock_Number")), ignored, false);
}

void qevClsDeal::getTradeInDeal(qint32 stockNumber)
{
    const Recordset trade(Module1::getDatabase(),
                          QStringLiteral("SELECT Stock_Number FROM tblTradeIns WHERE "
                                         "Trade_Stock_Number = ? ORDER BY ID"),
                          {stockNumber}, Recordset::Access::ReadOnly);
    if (trade.eof())
        return;
    qevClsErrorMsgs ignored;
    fromStock(trade.toInt(QStringLiteral("Stock_Number")), ignored, false);
}

void qevClsDeal::getPreviousDealOfVin()
{
    const Recordset earlier(
        Module1::getDatabase(),
        QStringLiteral("SELECT Stock_Number, Note_Status, closedjenoteid, "
                       "closedjearid, bluebookid, tradeinid, tradebadid FROM Main "
                       "WHERE Vehicle_Identification_Number = ? AND "
                       "Stock_Number < ? ORDER BY Stock_Number DESC"),
        {m_car->Vin(), m_stocknum}, Recordset::Access::ReadOnly);
    setStocknum(-1);
    if (earlier.eof())
        return;
    const QString status = qevClsDealLoad::textOrEmpty(earlier, QStringLiteral("Note_Status"));
    if (status != QStringLiteral("Repossessed") && status != QStringLiteral("Voluntary Repo") &&
        status != QStringLiteral("Voluntary Trade In"))
        return;
    setStocknum(earlier.toInt(QStringLiteral("Stock_Number")));
    closedJEnote().id = qevClsDealLoad::idOrMinusOne(earlier, QStringLiteral("closedjenoteid"));
    closedjear().id = qevClsDealLoad::idOrMinusOne(earlier, QStringLiteral("closedjearid"));
    BlueBook().id = qevClsDealLoad::idOrMinusOne(earlier, QStringLiteral("bluebookid"));
    tradeJE().id = qevClsDealLoad::idOrMinusOne(earlier, QStringLiteral("tradeinid"));
    tradeBad().id = qevClsDealLoad::idOrMinusOne(earlier, QStringLiteral("tradebadid"));
}
