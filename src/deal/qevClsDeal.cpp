#include "deal/qevClsDeal.h"

#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsJournalEntry.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvClsCollectionList.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "deal/QXVclsNoteDealFigures.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsStatus.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "payments/qevClsClosedAmountList.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/ComboSink.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

namespace qevClsDealRecord {

// The wholesale type: no taxes and none of the retail fees.
constexpr qint32 kWholesale = 2;
bool g_hidePrices = false;

QString badStatusValues()
{
    return QStringLiteral("You are attempting to enter bad values into the database.  Check your "
                          "values and try again.");
}

} // namespace qevClsDealRecord

qevClsDeal::qevClsDeal(QObject* parent)
    : QObject(parent), m_miscTable(std::make_shared<qevClsMiscTable>()),
      m_tradeIn(std::make_shared<qevClsTradeInList>()),
      m_itemized(std::make_shared<qevClsItemizedCharges>()), m_closedDate(EmptyDates::notSet()),
      m_sellDate(EmptyDates::notSet())
{
    setCar(std::make_shared<qevClsCar>());
    m_tradeIn->setLoadtradeIn(true);
    m_itemized->setLoadItemized(true);
    m_miscTable->setLoadmisc(true);
    m_miscTable->setStocknum(-1);
    followParts();
}

void qevClsDeal::followParts()
{
    connect(m_itemized.get(), &qevClsItemizedCharges::Change, this, &qevClsDeal::raiseNumberChange,
            Qt::UniqueConnection);
    connect(m_tradeIn.get(), &qevClsTradeInList::Change, this, &qevClsDeal::raiseNumberChange,
            Qt::UniqueConnection);
    connect(m_miscTable.get(), &qevClsMiscTable::Change, this, &qevClsDeal::raiseNumberChange,
            Qt::UniqueConnection);
}

qevClsDeal::~qevClsDeal() = default;

fuvClsCollectionList& qevClsDeal::CollectionList() const
{
    if (!m_collectionList)
        m_collectionList = std::make_unique<fuvClsCollectionList>();
    return *m_collectionList;
}

void qevClsDeal::setCar(std::shared_ptr<qevClsCar> car)
{
    if (!car)
        return;
    if (m_car)
        disconnect(m_car.get(), nullptr, this, nullptr);
    m_car = std::move(car);
    connect(m_car.get(), &qevClsCar::chargeInvTaxChange, this,
            &qevClsDeal::onCarChargeInvTaxChange);
}

void qevClsDeal::onCarChargeInvTaxChange()
{
    if (!m_car->chargeInvTax()) {
        m_invTaxRate = 0;
        setInventoryTaxID(0);
    }
}

void qevClsDeal::raiseNumberChange()
{
    emit NumberChange();
}

// --- properties

void qevClsDeal::setIsOutOfStateSale(bool value)
{
    m_isOutOfStateSale = value;
    if (value) {
        m_salesTaxRate = 0;
        m_salesTaxId = 0;
    }
    emit Change();
    emit NumberChange();
}

void qevClsDeal::setChargeInvTaxToCust(bool value)
{
    m_chargeInvTaxToCust = value;
    emit Change();
    emit NumberChange();
}

void qevClsDeal::setSelectedTarget(quint8 value)
{
    m_selectedTarget = value;
    emit Change();
}

void qevClsDeal::setTargetValue(double value)
{
    m_targetValue = value;
    emit Change();
}

void qevClsDeal::setTaxAdvanced(bool value)
{
    m_taxAdvanced = value;
    emit Change();
}

void qevClsDeal::setBuyer2OnTitle(bool value)
{
    m_buyer2OnTitle = value;
    emit Change();
}

void qevClsDeal::setInventoryTaxID(qint32 value)
{
    if (m_dealTypeId != qevClsDealRecord::kWholesale && m_car->chargeInvTax()) {
        m_inventoryTaxId = value;
        emit Change();
    } else {
        m_inventoryTaxId = 0;
    }
}

void qevClsDeal::setSalestaxid(qint32 value)
{
    if (!m_isOutOfStateSale && m_dealTypeId != qevClsDealRecord::kWholesale) {
        m_salesTaxId = value;
        emit Change();
    } else {
        m_salesTaxId = 0;
    }
}

void qevClsDeal::setSalesTaxRate(double value)
{
    if (!m_isOutOfStateSale && m_dealTypeId != qevClsDealRecord::kWholesale) {
        m_salesTaxRate = value;
        emit Change();
        emit NumberChange();
    } else {
        m_salesTaxRate = 0;
    }
}

void qevClsDeal::setInvTaxRate(double value)
{
    if (m_dealTypeId != qevClsDealRecord::kWholesale && m_car->chargeInvTax()) {
        m_invTaxRate = value;
        emit Change();
        emit NumberChange();
    } else {
        m_invTaxRate = 0;
    }
}

void qevClsDeal::setDebtAtPurchaseTime(double value)
{
    m_debtAtPurchaseTime = value;
    emit Change();
}

void qevClsDeal::setTotalDeposits(double value)
{
    m_totalDeposits = value;
    emit Change();
    emit NumberChange();
}

void qevClsDeal::setLoadtradeIn(bool value)
{
    m_loadtradeIn = value;
    m_tradeIn->setLoadtradeIn(value);
    emit Change();
}

void qevClsDeal::setLoadAmount(bool value)
{
    m_loadAmount = value;
    emit Change();
}

void qevClsDeal::setLoadItemized(bool value)
{
    m_loadItemized = value;
    m_itemized->setLoadItemized(value);
    emit Change();
}

void qevClsDeal::setLoadmisc(bool value)
{
    m_loadmisc = value;
    m_miscTable->setLoadmisc(value);
    emit Change();
}

void qevClsDeal::setLocation(const QString& value)
{
    m_location = value;
    emit Change();
}

void qevClsDeal::setPrice(double value)
{
    m_price = value;
    emit Change();
    emit NumberChange();
}

void qevClsDeal::setSellDate(const QDate& value)
{
    m_sellDate = value;
    acctTable().setContractDate(value);
    emit Change();
}

void qevClsDeal::setClientInfoOnly(bool value)
{
    m_clientInfoOnly = value;
    buyer().setClientInfoOnly(value);
    m_tradeIn->setClientInfoOnly(value);
    m_car->setClientInfoOnly(value);
    acctTable().setClientInfoOnly(value);
}

void qevClsDeal::setDealTypeID(qint32 value)
{
    m_dealTypeId = value;
    if (value == qevClsDealRecord::kWholesale) {
        m_salesTaxRate = 0;
        m_invTaxRate = 0;
        m_salesTaxId = 0;
        m_inventoryTaxId = 0;
        m_itemized->setAmount(qevClsItemizedCharges::LicenseFeeCode, 0);
        m_itemized->setAmount(qevClsItemizedCharges::DocumentaryFeeCode, 0);
        m_itemized->setAmount(qevClsItemizedCharges::TitleFeeCode, 0);
        m_itemized->setAmount(qevClsItemizedCharges::LienCode, 0);
        m_miscTable->setCashDealPayment(0);
        m_itemized->setAmount(qevClsItemizedCharges::OptionalEquipmentCode, 0);
    }
    emit Change();
    emit NumberChange();
}

qint32 qevClsDeal::salespersonID() const
{
    return salespersonEmployee().id();
}

void qevClsDeal::setSalespersonID(qint32 value)
{
    salespersonEmployee().setId(value);
    emit Change();
}

QString qevClsDeal::SalesPerson() const
{
    return salespersonEmployee().Display_ID();
}

void qevClsDeal::setSalesPerson(const QString& value)
{
    salespersonEmployee().setDisplay_ID(value);
    emit Change();
}

QString qevClsDeal::enteredBy() const
{
    return enteredByEmployee().Display_ID();
}

void qevClsDeal::setEnteredBy(const QString& value)
{
    enteredByEmployee().setDisplay_ID(value);
}

qint32 qevClsDeal::enteredByID() const
{
    return enteredByEmployee().id();
}

void qevClsDeal::setEnteredByID(qint32 value)
{
    enteredByEmployee().setId(value);
    emit Change();
}

void qevClsDeal::setLoadBuyer(bool value)
{
    m_loadBuyer = value;
    buyer().setLoadBuyer(value);
}

void qevClsDeal::setLoadAcct(bool value)
{
    m_loadAcct = value;
    acctTable().setLoadAcct(value);
}

void qevClsDeal::setDealType(const QString& value)
{
    m_dealType = value;
    emit Change();
    emit NumberChange();
}

void qevClsDeal::setStocknum(qint32 value)
{
    m_stocknum = value;
    acctTable().setStocknum(value);
    m_miscTable->setStocknum(value);
    m_car->setStocknum(value);
}

bool qevClsDeal::hidePrices()
{
    return qevClsDealRecord::g_hidePrices;
}

void qevClsDeal::setHidePrices(bool hide)
{
    qevClsDealRecord::g_hidePrices = hide;
}

// --- look-ups

qint32 qevClsDeal::getStockFromOldID(const QString& stockId)
{
    // The dealer's text is the pattern as typed: no wildcard is added, its
    // own "*" and "?" keep their meaning and letter case is ignored.
    const Recordset row(Module1::getDatabase(),
                        QStringLiteral("SELECT Stock_Number FROM tblDeal WHERE Old_System_ID "
                                       "ILIKE ?") +
                            LikePattern::escapeClause(),
                        {LikePattern::fromWildcards(stockId)}, Recordset::Access::ReadOnly);
    return row.eof() ? 0 : row.toInt(QStringLiteral("Stock_Number"));
}

bool qevClsDeal::updateSalesman(qint32 employeeId, qevClsErrorMsgs& errmsgs)
{
    try {
        TransactionScope tx;
        const int changed = tx.connection()->execute(
            QStringLiteral("UPDATE tblDeal SET Salesman = ? WHERE Stock_Number = ?"),
            {employeeId, m_stocknum});
        if (changed == 0) {
            errmsgs.Add(QStringLiteral("Deal ") + ValueText::fromLong(m_stocknum) +
                        QStringLiteral(" does not exist"));
            return false;
        }
        tx.commit();
    } catch (const DbException& error) {
        errmsgs.Add(error.description());
        return false;
    }
    return true;
}

qint32 qevClsDeal::getDealTypeID(const QString& typeName) const
{
    const auto db = Module1::getDatabase();
    if (typeName.isEmpty()) {
        const QVariant type = db->scalar(
            QStringLiteral("SELECT Sale_Type FROM tblDeal WHERE Stock_Number = ?"), {m_stocknum});
        return type.isValid() && !type.isNull() ? type.toInt() : -1;
    }
    const QVariant id =
        db->scalar(QStringLiteral("SELECT ID FROM tblDealTypes WHERE Deal_Type = ?"), {typeName});
    return id.isValid() && !id.isNull() ? id.toInt() : -1;
}

bool qevClsDeal::isNoteDeal() const
{
    return m_dealTypeId == getDealTypeID(QStringLiteral("Note"));
}

bool qevClsDeal::isRetailDeal() const
{
    return m_dealTypeId == getDealTypeID(QStringLiteral("Retail"));
}

bool qevClsDeal::isWholesaleDeal() const
{
    return m_dealTypeId == getDealTypeID(QStringLiteral("Wholesale"));
}

QDate qevClsDeal::getNextPaymentDateAfterToday(QDate& referenceDate) const
{
    if (referenceDate == EmptyDates::noDate())
        referenceDate = QDate::currentDate();
    QDate noteReference = referenceDate;
    QDate miscReference = referenceDate;
    const QDate note = acctTable().getNextPaymentDateAfterToday(noteReference);
    const QDate misc = m_miscTable->getNextPaymentDateAfterToday(miscReference);
    if (note == EmptyDates::noDate())
        return misc;
    if (misc == EmptyDates::noDate())
        return note;
    return note < misc ? note : misc;
}

bool qevClsDeal::setDefaultFee(const QString& column, double amount)
{
    // The column comes from the four setters below, never from input.
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    const QVariant first = db.scalar(QStringLiteral("SELECT MIN(ID) FROM tblInitialValues"));
    db.execute(QStringLiteral("UPDATE tblInitialValues SET ") + column +
                   QStringLiteral(" = ? WHERE ID = ?"),
               {amount, first});
    tx.commit();
    return true;
}

bool qevClsDeal::setDefaultTitleFee(double amount, qevClsErrorMsgs& /*errmsgs*/)
{
    return setDefaultFee(QStringLiteral("Title_Fee"), amount);
}

bool qevClsDeal::setDefaultRepoFee(double amount, qevClsErrorMsgs& /*errmsgs*/)
{
    return setDefaultFee(QStringLiteral("Repo_Fee"), amount);
}

bool qevClsDeal::setDefaultlicenseFee(double amount, qevClsErrorMsgs& /*errmsgs*/)
{
    return setDefaultFee(QStringLiteral("license_Fee"), amount);
}

bool qevClsDeal::setDefaultDocumentFee(double amount, qevClsErrorMsgs& /*errmsgs*/)
{
    return setDefaultFee(QStringLiteral("Document_Fee"), amount);
}

double qevClsDeal::getDebtAtPurchaseTime() const
{
    const Recordset row(Module1::getDatabase(),
                        QStringLiteral("SELECT Trade_In_Payoff FROM tblTradeIns "
                                       "WHERE Trade_Stock_Number = ?"),
                        {m_stocknum}, Recordset::Access::ReadOnly);
    if (row.eof() || row.isNull(QStringLiteral("Trade_In_Payoff")))
        return 0;
    return row.toDouble(QStringLiteral("Trade_In_Payoff"));
}

bool qevClsDeal::getDefaultChargeInvTaxCash()
{
    const Recordset row(Module1::getDatabase(),
                        QStringLiteral("SELECT chargeInvTaxToCustCash FROM tblInitialValues"), {},
                        Recordset::Access::ReadOnly);
    return !row.eof() && row.toBool(QStringLiteral("chargeInvTaxToCustCash"));
}

void qevClsDeal::fillDealTypeCombo(ComboSink& combo)
{
    combo.clear();
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT ID, Deal_Type FROM tblDealTypes ORDER BY ID"), {},
                   Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        combo.addItem(rows.text(QStringLiteral("Deal_Type")), rows.toInt(QStringLiteral("ID")));
}

// --- the status change this record writes

bool qevClsDeal::addANewStatusChange(const QDateTime& entryDate, const QDate& changeDate,
                                     qint32 newStatus, qint32 employeeId, qevClsErrorMsgs& errmsgs)
{
    qevClsStatus target;
    target.fromID(newStatus);
    // Reading the history and claiming the new row's id is the first stage,
    // writing the row and the deal's row the second; each reports its own
    // message.
    bool writing = false;
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        if (!m_clientInfoOnly) {
            const QVariant current = db.scalar(
                QStringLiteral(
                    "SELECT New_Status_Type FROM tblStatusChange WHERE Status_ID = "
                    "(SELECT MAX(Status_ID) FROM tblStatusChange WHERE Stock_Number = ?)"),
                {m_stocknum});
            if (current.isValid() && !current.isNull() && current.toInt() == newStatus) {
                tx.commit();
                return true;
            }
            const qint64 id =
                NextId::of(db, QStringLiteral("tblStatusChange"), QStringLiteral("Status_ID"));
            writing = true;
            db.execute(QStringLiteral("INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                                      "Entry_Date, Date_of_Status_Change, New_Status_Type, "
                                      "Status_Changed_By) VALUES (?, ?, ?, ?, ?, ?)"),
                       {id, m_stocknum, entryDate, changeDate, newStatus, employeeId});
        }
        writing = true;
        // The deal's row follows its status: closed on the date of a closed
        // status, open again (not set for a note) for an active one.
        Recordset row(tx.connection(),
                      QStringLiteral("SELECT Stock_Number, Note_Status, closed_date, Locked_By "
                                     "FROM tblDeal WHERE Stock_Number = ?"),
                      {m_stocknum});
        if (row.eof())
            return false;
        const bool closed = !target.Active();
        row.edit();
        if (m_clientInfoOnly)
            row.setValue(QStringLiteral("Note_Status"), newStatus);
        row.setValue(QStringLiteral("closed_date"),
                     closed ? QVariant(changeDate)
                            : (isNoteDeal() ? QVariant(EmptyDates::notSet())
                                            : QVariant(QMetaType(QMetaType::QDate))));
        if (!clsQevDBLocker::instance().updateLockedRecord(row, errmsgs))
            return false;
        tx.commit();
        if (closed)
            m_closedDate = changeDate;
    } catch (const DbException&) {
        // A deal loaded as client information only traps nothing: its
        // caller reports the engine's error.
        if (m_clientInfoOnly)
            throw;
        // The dealer is told which stage failed, in one line; the engine's
        // own text is of no use at the error box.
        errmsgs.Add(writing ? qevClsDealRecord::badStatusValues()
                            : QStringLiteral("Table tblStatusChange is open in design mode.  "
                                             "Please close it and try again."));
        return false;
    }
    return true;
}
