// Writing a vehicle record: the car row, the stay row, colours, features and
// the title entry, moving a stay and ending it.

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsStatus.h"
#include "inventory/SaveRace.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int maxDisplayText = 255;
constexpr int depositPayType = 7;

// A failure that another workstation's simultaneous save can cause (the
// same new stock number or the same new VIN); the save is tried once more.
bool isRace(const DbException& e)
{
    return e.number() == DbException::DuplicateKey;
}

} // namespace

bool qevClsCar::addToDB(qevClsErrorMsgs& errors, bool edit, const QString& typedPreviousVin)
{
    // VINs are kept in upper case, so a VIN typed in lower case finds the
    // stored car and the same car never gets a second row.
    m_vin = m_vin.toUpper();
    const QString previousVin = typedPreviousVin.toUpper();
    color().loadColors();
    Features().loadFeatures();

    const qint64 stockBefore = m_stocknum;
    const qint64 pairBefore = m_makemodelid;
    const qint32 sourceBefore = IndividualSource().id();
    const qint32 messagesBefore = errors.Count();
    // Inside a larger operation a lost race is that operation's to retry.
    const bool nested = SaveRace::nested();
    for (int attempt = 1;; ++attempt) {
        try {
            if (saveOnce(errors, edit, previousVin))
                return true;
        } catch (const DbException& e) {
            if (isRace(e) && (nested || attempt == 1)) {
                m_stocknum = stockBefore;
                m_makemodelid = pairBefore;
                IndividualSource().setId(sourceBefore);
                while (errors.Count() > messagesBefore)
                    errors.Remove(errors.Count());
                if (nested)
                    throw;
                continue;
            }
            errors.Add(e.message());
        }
        // Nothing was stored: a stock number or person id claimed by this
        // save is free again. A car refused for being in stock names that stay.
        m_stocknum = m_refusedStock != -1 ? m_refusedStock : stockBefore;
        m_makemodelid = pairBefore;
        IndividualSource().setId(sourceBefore);
        return false;
    }
}

bool qevClsCar::saveOnce(qevClsErrorMsgs& errors, bool edit, const QString& previousVin)
{
    m_refusedStock = -1;
    // The refusals come before anything is written; nothing this save writes
    // before the stay row can change their answer. They and the make and
    // model are read before the database's writer lock is taken, so other
    // workstations wait only for this save's writes. Under the lock the
    // refusals are asked again: a stay another workstation stored meanwhile
    // is seen there, so one car never gets two stays in stock.
    TransactionScope tx(TransactionScope::WriteLock::WhenAsked);
    const bool refusable = !edit && !m_clientInfoOnly;
    if (refusable && !stayRefusals(errors))
        return false;
    const qint64 pair = makeModelIdOf(m_make, m_model);
    tx.takeWriteLock();
    if (refusable && !stayRefusals(errors))
        return false;
    // The seller is stored (or found by SSN) in the same unit of work, so a
    // later failure takes the person row back with the rest.
    if (!IndividualSource().addToDB(errors, false, false))
        return false;
    if (!saveCarRow(errors, previousVin, pair))
        return false;
    if (!Features().addToDB(m_vin, errors))
        return false;
    if (!color().addToDB(m_vin, errors))
        return false;
    if (!saveDealRow(errors, edit))
        return false;
    if (!m_clientInfoOnly && !Title().addToDB(m_stocknum, errors))
        return false;
    tx.commit();
    return true;
}

bool qevClsCar::stayRefusals(qevClsErrorMsgs& errors)
{
    const StayFacts facts = stayFacts();
    const qint64 inStock = facts.inStock;
    if (inStock != -1) {
        errors.Add(u"The car with Vin "_s + m_vin + u" is already in inventory in the database."_s);
        m_refusedStock = inStock;
        m_stocknum = inStock;
        return false;
    }
    const QString& activeVin = facts.activeVin;
    if (!activeVin.isNull()) {
        errors.Add(u"This car is currently involved in an active account.\r\n"
                   u"Please Close Account with Vin: "_s +
                   activeVin);
        return false;
    }
    return true;
}

bool qevClsCar::saveCarRow(qevClsErrorMsgs& errors, const QString& previousVin, qint64 pair)
{
    auto db = Module1::getDatabase();
    QString targetVin = m_vin;
    bool repointStay = false;
    try {
        const QString readVin = previousVin.isEmpty() ? m_vin : previousVin;
        if (!carRowOfVin(readVin)) {
            if (!previousVin.isEmpty()) {
                errors.Add(u"Car with Vin "_s + previousVin + u" does not exist."_s);
                return false;
            }
            db->execute(u"INSERT INTO tblCar (Vehicle_Identification_Number) VALUES (?)"_s,
                        {m_vin});
        }
        if (!previousVin.isEmpty() && previousVin != m_vin) {
            if (carRowOfVin(m_vin)) {
                const qint64 newest = maxStockOfVin(m_vin);
                if (newest > 0) {
                    qevClsStatus status;
                    status.fromStock(newest);
                    if (status.Active()) {
                        errors.Add(m_vin + u" is involved in an active deal, "_s +
                                   u"the car with Vin "_s + previousVin + u" cannot be changed."_s);
                        return false;
                    }
                }
                repointStay = true;
            } else {
                // The stored car keeps its row and takes the new VIN.
                targetVin = previousVin;
            }
        }
    } catch (const DbException& e) {
        if (isRace(e))
            throw;
        errors.Add(u"There was an error opening tblCar"_s);
        return false;
    }

    const clsQevDBLocker& locker = clsQevDBLocker::instance();
    try {
        Recordset row(db,
                      u"SELECT ID, Vehicle_Identification_Number, Year_of_Vehicle, Make_Model_ID, "
                      u"Body_ID, Colors, Features, \"surcharge rate\", Locked_By FROM tblCar "
                      u"WHERE Vehicle_Identification_Number = ?"_s,
                      {targetVin});
        m_makemodelid = pair;
        row.edit();
        row.setValue(u"Vehicle_Identification_Number"_s, m_vin);
        row.setValue(u"Year_of_Vehicle"_s, m_year);
        row.setValue(u"Make_Model_ID"_s, pair);
        row.setValue(u"Body_ID"_s, m_bodyid);
        row.setValue(u"Colors"_s, color().Colors().left(maxDisplayText));
        row.setValue(u"Features"_s, Features().Features().left(maxDisplayText));
        row.setValue(u"surcharge rate"_s, SurchargeRate);
        if (!locker.updateLockedRecord(row, errors))
            return false;
        if (repointStay)
            db->execute(u"UPDATE tblDeal SET Vehicle_Identification_Number = ? "
                        u"WHERE Stock_Number = ?"_s,
                        {m_vin, m_stocknum});
    } catch (const DbException& e) {
        if (isRace(e))
            throw;
        errors.Add(u"You are attempting to add bad values to tblCar."_s);
        return false;
    }
    return true;
}

bool qevClsCar::saveDealRow(qevClsErrorMsgs& errors, bool edit)
{
    auto db = Module1::getDatabase();
    std::unique_ptr<Recordset> row;
    const QString rowStatement =
        u"SELECT Stock_Number, Vehicle_Identification_Number, Mileage, Old_System_ID, Sale_Type, "
        u"Buyer_1, Buyer_2, License_Plate_Number, Location_ID, Title_Type, auction_buyer, "
        u"License_Plate_Expiration_Date, Inspection_Expiration_Date, Our_Buy_Date, "
        u"Our_Buy_Amount, Dealer_Source, acv, Auction_Source, Individual_Source, Car_Bought_By, "
        u"Locked_By FROM tblDeal WHERE Stock_Number = ?"_s;
    try {
        // A client-side save of a car in stock rewrites that stay; a full
        // save was refused before anything was written (stayRefusals).
        const qint64 stayInStock = !edit && m_clientInfoOnly ? inventoryStockOfVin() : -1;
        if (stayInStock != -1) {
            row = std::make_unique<Recordset>(db, rowStatement, QVariantList{stayInStock});
        } else {
            // A new stay's bare row is inserted as its number is claimed. An
            // edit rewrites a stored stay only: it names the next number and
            // finds no row there.
            if (m_stocknum == -1)
                m_stocknum = edit
                                 ? NextId::of(*db, u"tblDeal"_s, u"Stock_Number"_s)
                                 : NextId::insertNext(*db, u"tblDeal"_s, u"Stock_Number"_s, {}, {});
            row = std::make_unique<Recordset>(db, rowStatement, QVariantList{m_stocknum});
            if (row->eof()) {
                if (edit) {
                    errors.Add(u"Vehicle with Vin "_s + m_vin + u" does not exist "_s);
                    return false;
                }
                // Inserting the bare row claims the number under the table's key.
                row->addNew();
                row->setValue(u"Stock_Number"_s, m_stocknum);
                row->update();
            }
        }
    } catch (const DbException& e) {
        if (isRace(e))
            throw;
        errors.Add(u"Table tblDeal is open in design mode and must be closed to continue. "_s);
        return false;
    }

    const clsQevDBLocker& locker = clsQevDBLocker::instance();
    try {
        row->edit();
        writeDealColumns(*row, edit);
        if (!locker.updateLockedRecord(*row, errors))
            return false;
    } catch (const DbException& e) {
        if (isRace(e))
            throw;
        errors.Add(e.description());
        return false;
    }
    return true;
}

void qevClsCar::writeDealColumns(Recordset& row, bool edit)
{
    row.setValue(u"Vehicle_Identification_Number"_s, m_vin);
    row.setValue(u"Mileage"_s, m_mileage);
    if (!m_stockId.isEmpty())
        row.setValue(u"Old_System_ID"_s, m_stockId);
    if (!edit)
        row.setValue(u"Sale_Type"_s, 0);
    row.setValue(u"Buyer_1"_s, QVariant());
    row.setValue(u"Buyer_2"_s, QVariant());
    if (!m_licensePlateNumber.isEmpty())
        row.setValue(u"License_Plate_Number"_s, m_licensePlateNumber);
    row.setValue(u"Location_ID"_s, m_location);
    if (m_clientInfoOnly) {
        row.setValue(u"Title_Type"_s, Title().Title_ID());
        return;
    }
    row.setValue(u"auction_buyer"_s, QVariant());
    row.setValue(u"License_Plate_Expiration_Date"_s, m_plateExpiration);
    row.setValue(u"Inspection_Expiration_Date"_s, m_inspectionExpiration);
    row.setValue(u"Our_Buy_Date"_s, m_buyDate);
    row.setValue(u"Our_Buy_Amount"_s, m_buyAmount);
    row.setValue(u"Dealer_Source"_s, DealerSource().companyid);
    row.setValue(u"acv"_s, m_acv);
    // "No auction" is company 0, on the record as in the row.
    if (auctionSource().companyid == -1)
        auctionSource().companyid = 0;
    row.setValue(u"Auction_Source"_s, auctionSource().companyid);
    const qint32 individual = IndividualSource().id();
    row.setValue(u"Individual_Source"_s, individual == -1 ? QVariant() : QVariant(individual));
    if (boughtBy().id() != -1)
        row.setValue(u"Car_Bought_By"_s, boughtBy().id());
}

bool qevClsCar::ChangeLocation(const QString& newLocation, qevClsErrorMsgs& errors)
{
    // A database failure is the caller's to report.
    TransactionScope tx;
    Recordset row(tx.connection(),
                  u"SELECT Stock_Number, Location_ID, Locked_By FROM tblDeal "
                  u"WHERE Stock_Number = ?"_s,
                  {m_stocknum});
    if (row.eof())
        return false;
    const clsQevDBLocker& locker = clsQevDBLocker::instance();
    if (!locker.lockCurrentRecord(row, errors))
        return false;
    row.edit();
    row.setValue(u"Location_ID"_s, newLocation);
    row.update();
    locker.unLockCurrentRecord(row, errors, true);
    tx.commit();
    return true;
}

bool qevClsCar::removeFromDB(qevClsErrorMsgs& errors)
{
    // A database failure is the caller's to report.
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    Recordset stay(tx.connection(),
                   u"SELECT Stock_Number, Sale_Type FROM tblDeal WHERE Stock_Number = ?"_s,
                   {m_stocknum});
    if (!stay.eof() && !stay.isNull(u"Sale_Type"_s) && stay.toInt(u"Sale_Type"_s) != 0) {
        errors.Add(u"This car is involved in a deal, it cannot be removed."_s);
        return false;
    }
    // Customer deposits are money held for a buyer: they are given back or
    // moved to another car first, never deleted with the stay.
    const qint64 deposits = DbValue::toLong(
        db.scalar(u"SELECT COUNT(*) FROM tblPaymentGroup WHERE stocknum = ? AND payType = ? "
                  u"AND (removed IS NULL OR removed = FALSE)"_s,
                  {m_stocknum, depositPayType}));
    if (deposits > 0) {
        errors.Add(u"This car holds customer deposits, it cannot be removed. "
                   u"Refund the deposits or move them to another car first."_s);
        return false;
    }
    if (stay.eof()) {
        tx.commit();
        return true;
    }
    if (!Title().removeFromDB(m_stocknum, errors))
        return false;
    db.execute(u"DELETE FROM tblDeal WHERE Stock_Number = ?"_s, {m_stocknum});
    tx.commit();
    return true;
}
