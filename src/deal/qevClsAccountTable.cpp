#include "deal/qevClsAccountTable.h"

#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/LegacyStockTable.h"
#include "db/Module1.h"
#include "db/SchemaColumns.h"
#include "db/clsQevDBLocker.h"
#include "deal/NoteDealFigures.h"
#include "deal/NotePaymentPosting.h"
#include "deal/NotePayoff.h"
#include "deal/NoteRows.h"
#include "deal/QXVclsNoteDealFigures.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace qevClsAccountTableFile {

QDate readDate(const QDomElement& element, const QString& name)
{
    const QString text = fuvModXml::nodeText(element, name);
    // A missing child reads as "0", which the old form took as the zero day.
    if (text == u"0"_s || text.isEmpty())
        return ValueText::zeroDate();
    return ValueText::toDate(text);
}

QString dateText(const QDate& date)
{
    return date.isValid() ? ValueText::fromDate(date) : ValueText::fromDate(ValueText::zeroDate());
}

} // namespace qevClsAccountTableFile

void qevClsAccountTable::setClientInfoOnly(bool value)
{
    m_clientInfoOnly = value;
    m_status.setClientInfoOnly(value);
    m_insurance.setClientInfoOnly(value);
}

void qevClsAccountTable::setStocknum(qint32 value)
{
    m_stocknum = value;
    m_lateHandler.setStocknum(value);
}

void qevClsAccountTable::setDealFigures(std::shared_ptr<const NoteDealFigures> figures)
{
    m_figures = std::move(figures);
}

const NoteDealFigures& qevClsAccountTable::dealFigures() const
{
    // A note made on its own (not through a deal) asks the account figure
    // queries themselves.
    static const QXVclsNoteDealFigures queries;
    return m_figures ? *m_figures : queries;
}

bool qevClsAccountTable::chargesTaxOnPayments() const
{
    return std::fabs(m_paymentPT - m_payment) > 0.005;
}

void qevClsAccountTable::copy(const qevClsAccountTable& newAcct)
{
    m_addOn = newAcct.m_addOn;
    m_amountFinanced = newAcct.m_amountFinanced;
    m_apr = newAcct.m_apr;
    m_aprPT = newAcct.m_aprPT;
    setClientInfoOnly(newAcct.m_clientInfoOnly);
    m_contractDate = newAcct.m_contractDate;
    m_firstPaymentDate = newAcct.m_firstPaymentDate;
    m_insurance.copy(newAcct.m_insurance);
    m_loadAcct = newAcct.m_loadAcct;
    m_numberOfPayments = newAcct.m_numberOfPayments;
    m_payment = newAcct.m_payment;
    m_paymentPT = newAcct.m_paymentPT;
    m_paymentsPerYear = newAcct.m_paymentsPerYear;
    m_secondPaymentDate = newAcct.m_secondPaymentDate;
    m_status.copy(newAcct.m_status);
    setStocknum(newAcct.m_stocknum);
    m_figures = newAcct.m_figures;
}

void qevClsAccountTable::fromStock(qint32 tStockNum)
{
    m_insurance.fromStock(tStockNum);
    if (m_clientInfoOnly)
        return;
    // A note whose frequency id names no frequency row is not found: it
    // changes nothing but the insurance.
    const Recordset row(Module1::getDatabase(), termsStatement(), {tStockNum},
                        Recordset::Access::ReadOnly);
    if (row.eof() || row.isNull(u"Frequency_Row"_s))
        return;
    // Every term but the second due date must hold a value: an empty one is
    // an error to the caller, not a 0 or an empty date.
    const auto term = [&row](const QString& column) {
        if (row.isNull(column))
            throw RaisedError(94, u"Invalid use of Null"_s, column);
        return column;
    };
    setStocknum(tStockNum);
    m_aprPT = row.toDouble(term(u"Annual_Percentage_Rate_of_Interest_Plus_Tax"_s));
    m_status.fromStock(tStockNum);
    m_payment = row.toDouble(term(u"Car_Payment_Due_Amount"_s));
    m_paymentPT = row.toDouble(term(u"Car_Payment_Plus_Tax_Payment"_s));
    m_addOn = row.toDouble(term(u"Add_On_Interest_Percentage_Rate"_s));
    m_apr = row.toDouble(term(u"Annual_Percentage_Rate_of_Interest"_s));
    m_amountFinanced = row.toDouble(term(u"Initial_Principal"_s));
    m_firstPaymentDate = row.toDate(term(u"First_Payment_Date"_s));
    m_paymentsPerYear = qint16(row.toInt(term(u"Frequency"_s)));
    m_numberOfPayments = qint16(row.toInt(term(u"Contracted_Number_of_Payments"_s)));
    if (!row.isNull(u"Second_Payment_Date"_s))
        m_secondPaymentDate = row.toDate(u"Second_Payment_Date"_s);
}

QString qevClsAccountTable::termsStatement()
{
    // The frequency row is joined to the side so that the figures reading
    // the rate still see a note whose frequency has no row.
    return u"SELECT n.Stock_Number, n.Car_Payment_Due_Amount, n.First_Payment_Date, "
           u"n.Second_Payment_Date, n.Car_Payment_Plus_Tax_Payment, n.Initial_Principal, "
           u"n.Annual_Percentage_Rate_of_Interest, n.Annual_Percentage_Rate_of_Interest_Plus_Tax, "
           u"n.Add_On_Interest_Percentage_Rate, n.Contracted_Number_of_Payments, pf.Frequency, "
           u"pf.ID AS Frequency_Row "
           u"FROM tblNote n LEFT JOIN tblPaymentFrequency pf ON pf.ID = n.Frequency_ID "
           u"WHERE n.Stock_Number = ?"_s;
}

bool qevClsAccountTable::verifyClass(qevClsErrorMsgs& errors, bool verifyLateInfo)
{
    bool result = m_insurance.verifyClass(errors);
    if (!verifyLateInfo)
        return result;
    const double legalRate = m_lateHandler.getleagallaterate();
    const double legalDays = fuvModMath::roundTo(m_lateHandler.getLeagalLateDays(), 0);
    if (m_lateRate > legalRate) {
        errors.Add(u"Late rate must be less than "_s + ValueText::fromDouble(legalRate));
        result = false;
    }
    if (m_minLateDays < legalDays) {
        errors.Add(u"Late fees cannot accrue until "_s + ValueText::fromDouble(legalDays) +
                   u" days late."_s);
        return false;
    }
    return result;
}

QDomElement qevClsAccountTable::ExportElement(const QString& elementName) const
{
    using qevClsAccountTableFile::dateText;
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    const auto add = [&element](const QString& name, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(name, text));
    };
    element.appendChild(m_insurance.ExportElement(u"qevClsInsuranceInfo"_s));
    element.appendChild(m_status.ExportElement(u"qevClsStatus"_s));
    add(u"addON"_s, ValueText::fromDouble(m_addOn));
    add(u"amountFinanced"_s, ValueText::fromDouble(m_amountFinanced));
    add(u"apr"_s, ValueText::fromDouble(m_apr));
    add(u"aprPT"_s, ValueText::fromDouble(m_aprPT));
    add(u"contractDate"_s, dateText(m_contractDate));
    add(u"firstPaymentDate"_s, dateText(m_firstPaymentDate));
    add(u"numberofpayments"_s, ValueText::fromLong(m_numberOfPayments));
    add(u"payment"_s, ValueText::fromDouble(m_payment));
    add(u"paymentPT"_s, ValueText::fromDouble(m_paymentPT));
    add(u"secondPaymentDate"_s, dateText(m_secondPaymentDate));
    add(u"paymentsPerYear"_s, ValueText::fromLong(m_paymentsPerYear));
    add(u"stockNum"_s, ValueText::fromLong(m_stocknum));
    add(u"remainPrinc"_s, ValueText::fromDouble(m_remainingPrincipal));
    add(u"freqID"_s, ValueText::fromLong(m_frequencyId));
    add(u"lateRate"_s, ValueText::fromDouble(m_lateRate));
    add(u"minLateAmt"_s, ValueText::fromDouble(m_minLateAmount));
    add(u"minLateDays"_s, ValueText::fromLong(m_minLateDays));
    add(u"chargeLateFee"_s, ValueText::fromBool(m_chargeLateFees));
    return element;
}

void qevClsAccountTable::ImportElement(const QDomElement& element)
{
    using qevClsAccountTableFile::readDate;
    const auto number = [&element](const QString& name) {
        return ValueText::toDouble(fuvModXml::nodeText(element, name));
    };
    const auto whole = [&element](const QString& name) {
        return ValueText::toLong(fuvModXml::nodeText(element, name));
    };
    const QDomNode insurance = fuvModXml::childNode(element, u"qevClsInsuranceInfo"_s);
    if (insurance.isElement())
        m_insurance.ImportElement(insurance.toElement());
    const QDomNode status = fuvModXml::childNode(element, u"qevClsStatus"_s);
    if (status.isElement())
        m_status.ImportElement(status.toElement());
    m_addOn = number(u"addON"_s);
    m_amountFinanced = number(u"amountFinanced"_s);
    m_apr = number(u"apr"_s);
    m_aprPT = number(u"aprPT"_s);
    m_contractDate = readDate(element, u"contractDate"_s);
    m_firstPaymentDate = readDate(element, u"firstPaymentDate"_s);
    m_numberOfPayments = qint16(whole(u"numberofpayments"_s));
    m_payment = number(u"payment"_s);
    m_paymentPT = number(u"paymentPT"_s);
    m_secondPaymentDate = readDate(element, u"secondPaymentDate"_s);
    m_paymentsPerYear = qint16(whole(u"paymentsPerYear"_s));
    setStocknum(whole(u"stockNum"_s));
    m_remainingPrincipal = number(u"remainPrinc"_s);
    m_frequencyId = whole(u"freqID"_s);
    m_lateRate = number(u"lateRate"_s);
    m_minLateAmount = number(u"minLateAmt"_s);
    m_minLateDays = qint16(whole(u"minLateDays"_s));
    const QString charge = fuvModXml::nodeText(element, u"chargeLateFee"_s);
    m_chargeLateFees = charge != u"0"_s && ValueText::toBool(charge);
}

QString qevClsAccountTable::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsAcctTable"_s));
}

void qevClsAccountTable::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

bool qevClsAccountTable::addToDB(double down, double totalDeferred, double totalItemized,
                                 double salesTax, qevClsErrorMsgs& errors, bool editOnly)
{
    if (editOnly) {
        // An edit's database errors reach the caller, whose own handling
        // reports them.
        TransactionScope tx;
        if (!saveEdit(errors))
            return false;
        tx.commit();
        return true;
    }
    try {
        TransactionScope tx;
        if (!saveNewNote(down, totalDeferred, totalItemized, salesTax, errors))
            return false;
        if (!saveEdit(errors))
            return false;
        tx.commit();
        return true;
    } catch (const DbException&) {
        errors.Add(u"Error updating Note information, please check the values and try again."_s);
        return false;
    }
}

bool qevClsAccountTable::saveNewNote(double down, double totalDeferred, double totalItemized,
                                     double salesTax, qevClsErrorMsgs& errors)
{
    if (!addAccountTable(down, totalDeferred, totalItemized, salesTax, errors))
        return false;
    const auto db = Module1::getDatabase();
    const clsQevDBLocker& locker = clsQevDBLocker::instance();
    std::unique_ptr<Recordset> row;
    try {
        Recordset old(db, u"SELECT Stock_Number, Locked_By FROM tblNote WHERE Stock_Number = ?"_s,
                      {m_stocknum});
        if (!old.eof()) {
            if (locker.isRecordLocked(old, errors))
                return false;
            old.deleteCurrent();
        }
        // Installments a year that no frequency row carries are stored as -1.
        const qint32 frequencyId = lookupFrequencyID(m_paymentsPerYear);
        db->execute(u"INSERT INTO tblNote (Stock_Number, Frequency_ID) VALUES (?, ?)"_s,
                    {m_stocknum, frequencyId});
        row = std::make_unique<Recordset>(
            db,
            u"SELECT Stock_Number, Car_Payment_Due_Amount, First_Payment_Date, "
            u"Second_Payment_Date, Car_Payment_Plus_Tax_Payment, Initial_Principal, "
            u"Annual_Percentage_Rate_of_Interest, Annual_Percentage_Rate_of_Interest_Plus_Tax, "
            u"Add_On_Interest_Percentage_Rate, Contracted_Number_of_Payments, Locked_By "
            u"FROM tblNote WHERE Stock_Number = ?"_s,
            QVariantList{m_stocknum});
        if (!locker.lockCurrentRecord(*row, errors))
            return false;
    } catch (const DbException&) {
        errors.Add(u"Table tblNote is Open in design mode.  Please close it."_s);
        return false;
    }
    const auto dateOrNull = [](const QDate& date) {
        return date.isValid() ? QVariant(date) : QVariant();
    };
    row->edit();
    row->setValue(u"Car_Payment_Due_Amount"_s, m_payment);
    row->setValue(u"First_Payment_Date"_s, dateOrNull(m_firstPaymentDate));
    row->setValue(u"Second_Payment_Date"_s, dateOrNull(m_secondPaymentDate));
    row->setValue(u"Car_Payment_Plus_Tax_Payment"_s, m_paymentPT);
    row->setValue(u"Initial_Principal"_s, m_amountFinanced);
    row->setValue(u"Annual_Percentage_Rate_of_Interest"_s, m_apr);
    row->setValue(u"Annual_Percentage_Rate_of_Interest_Plus_Tax"_s, m_aprPT);
    row->setValue(u"Add_On_Interest_Percentage_Rate"_s, m_addOn);
    row->setValue(u"Contracted_Number_of_Payments"_s, m_numberOfPayments);
    row->update();
    locker.unLockCurrentRecord(*row, errors, true);
    return true;
}

bool qevClsAccountTable::saveEdit(qevClsErrorMsgs& errors)
{
    if (!m_clientInfoOnly) {
        const int changed = Module1::getDatabase()->execute(
            u"UPDATE tblNote SET Min_Due_Late_Amt = ?, Late_Day_Count = ?, Late_rate = ?, "
            u"Charge_Late_fees = ? WHERE Stock_Number = ?"_s,
            {m_minLateAmount, m_minLateDays, m_lateRate, m_chargeLateFees, m_stocknum});
        if (changed == 0) {
            errors.Add(u"There is no note stored for stock number "_s +
                       ValueText::fromLong(m_stocknum) + u"."_s);
            return false;
        }
    }
    return m_insurance.addToDB(m_stocknum, errors);
}

// ---- installment table and its queries ----

bool qevClsAccountTable::DoesTableExist() const
{
    if (m_stocknum == -1)
        return false;
    // The rows themselves: the routines that ask go on to read them, and
    // within one operation they are read once.
    return !NoteRows(Module1::getDatabase(), m_stocknum).isEmpty();
}

bool qevClsAccountTable::deleteTable(qint16& numOfDeleteAttempts)
{
    ++numOfDeleteAttempts;
    Module1::getDatabase()->execute(u"DELETE FROM tblcustaccts WHERE stocknum = ?"_s, {m_stocknum});
    return !DoesTableExist();
}

bool qevClsAccountTable::CreateAccountTable(qevClsErrorMsgs& /*errmsgs*/)
{
    LegacyStockTable::create(*Module1::getDatabase(), m_stocknum);
    return DoesTableExist();
}

void qevClsAccountTable::addNumberIndex()
{
    LegacyStockTable::addNumberIndex(*Module1::getDatabase(), m_stocknum);
}

void qevClsAccountTable::addTableField(const QString& fieldName, ColumnType fieldType,
                                       bool allowZeroLength)
{
    LegacyStockTable::addField(*Module1::getDatabase(), m_stocknum,
                               SchemaColumns::column(fieldName, fieldType), allowZeroLength);
}

QDate qevClsAccountTable::getlastPaymentDate() const
{
    if (!DoesTableExist())
        return EmptyDates::notSet();
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    return notes.rows().last().pmtDate;
}

namespace qevClsAccountTableFile {

// The paid row with the highest number: row 0 before any payment; an empty
// row when the note has no table.
NoteRow lastRowPaid(const qevClsAccountTable& note)
{
    NoteRow none;
    none.pmtDate = none.actualPmtDate = EmptyDates::noDate();
    if (!note.DoesTableExist())
        return none;
    const NoteRows notes(Module1::getDatabase(), note.stocknum());
    const QList<NoteRow>& rows = notes.rows();
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        if (rows[i].paid())
            return rows[i];
    return none;
}

} // namespace qevClsAccountTableFile

QDate qevClsAccountTable::getlastpaymentDateMade() const
{
    return qevClsAccountTableFile::lastRowPaid(*this).pmtDate;
}

QDate qevClsAccountTable::getlastActualpaymentDate() const
{
    return qevClsAccountTableFile::lastRowPaid(*this).actualPmtDate;
}

double qevClsAccountTable::getIntTaxCar() const
{
    return qevClsAccountTableFile::lastRowPaid(*this).intTaxCar;
}

QDate qevClsAccountTable::getNextPaymentDateAfterToday(QDate& date) const
{
    if (date == EmptyDates::noDate())
        date = QDate::currentDate();
    if (!DoesTableExist())
        return EmptyDates::noDate();
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    // A note paid off has nothing more to fall due.
    if (notes.paidOff())
        return EmptyDates::noDate();
    for (const NoteRow& row : notes.rows())
        if (row.pmtDate > date && row.unpaid())
            return row.pmtDate;
    return EmptyDates::noDate();
}

double qevClsAccountTable::calculateLateFee(QDate& paymentDate, bool charge, bool save)
{
    if (!DoesTableExist())
        return 0;
    m_lateHandler.chargeLateFees = m_chargeLateFees;
    m_lateHandler.lateRate = m_lateRate;
    m_lateHandler.minlateAmout = m_minLateAmount;
    m_lateHandler.minLateDays = m_minLateDays;
    return m_lateHandler.calculateLateFee(m_paymentPT, paymentDate, charge, save);
}

double qevClsAccountTable::getAmountBehindAhead(QDate& date, bool lastPayment) const
{
    if (!DoesTableExist())
        return 0;
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    // A note paid off is neither behind nor ahead of a schedule it no
    // longer has.
    if (notes.paidOff())
        return 0;
    const QList<NoteRow>& rows = notes.rows();
    int reference = int(rows.size()) - 1;
    bool lastInstallmentPaid = false;
    for (const NoteRow& row : rows)
        if (row.number == m_numberOfPayments && row.pmtAmt > 0)
            lastInstallmentPaid = true;
    if (!(lastPayment && lastInstallmentPaid)) {
        if (date == EmptyDates::noDate())
            date = QDate::currentDate();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].pmtDate >= date) {
                reference = i == 0 ? 0 : i - 1;
                break;
            }
    }
    const double due = rows[reference].installment() * m_paymentPT;
    double made = 0;
    for (const NoteRow& row : rows)
        if (row.number > 0 && row.paid())
            made += row.pmtAmt;
    return made - due;
}

double qevClsAccountTable::calcNotePayment(const QDate& date) const
{
    if (!DoesTableExist())
        return 0;
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    const NoteRow* last = nullptr;
    double paid = 0;
    for (const NoteRow& row : notes.rows())
        if (row.number != 0 && row.pmtDate <= date) {
            last = &row;
            paid += row.pmtAmt;
        }
    if (!last)
        return 0;
    return last->installment() * m_paymentPT - paid;
}

qint32 qevClsAccountTable::getNextToLastStatus() const
{
    Recordset rows(Module1::getDatabase(),
                   u"SELECT c.ID FROM tblStatusChange sc JOIN tblCodes c ON c.ID = "
                   u"sc.New_Status_Type WHERE sc.Stock_Number = ? ORDER BY sc.Status_ID DESC"_s,
                   {m_stocknum}, Recordset::Access::ReadOnly);
    if (rows.eof())
        return 0;
    rows.moveNext();
    if (rows.eof())
        return 0;
    return qint32(rows.toLong(u"ID"_s));
}

QDate qevClsAccountTable::getNextAllowablePaymentDate() const
{
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    if (notes.isEmpty())
        return EmptyDates::noDate();
    // An opening row that reads as unpaid has no row before it: the opening
    // row's own date bounds the payment then.
    return notes.rows()[std::max(notes.lastPaid(), 0)].actualPmtDate;
}

QDate qevClsAccountTable::getFirstPaymentPaidDate() const
{
    const QVariant first = Module1::getDatabase()->scalar(
        u"SELECT MIN(Paid) FROM tblcustaccts WHERE stocknum = ?"_s, {m_stocknum});
    return DbValue::isNull(first) ? EmptyDates::noDate() : DbValue::toDate(first);
}

QDate qevClsAccountTable::getSecondPaymentDate() const
{
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    if (notes.rows().size() < 3)
        return EmptyDates::noDate();
    return notes.rows()[2].pmtDate;
}

double qevClsAccountTable::getRemainingPrincipal() const
{
    if (m_stocknum == -1)
        return 0;
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    const QList<NoteRow>& rows = notes.rows();
    if (rows.isEmpty())
        return 0;
    for (int i = 0; i < rows.size(); ++i)
        if (!rows[i].paid())
            return i == 0 ? 0 : rows[i - 1].principal;
    return rows.last().principal;
}

QDate qevClsAccountTable::getlastDueDate(const QDate& compareDate) const
{
    QDate last;
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    for (const NoteRow& row : notes.rows())
        if (row.pmtDate.isValid() && row.pmtDate <= compareDate &&
            (!last.isValid() || row.pmtDate > last))
            last = row.pmtDate;
    return last.isValid() ? last : EmptyDates::noDate();
}

double qevClsAccountTable::getRemainingInterest(const QDate&) const
{
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    if (notes.isEmpty())
        return 0;
    double ideal = 0;
    double paid = 0;
    for (const NoteRow& row : notes.rows()) {
        if (row.number == m_numberOfPayments)
            ideal = row.idealCumlativeInterest;
        paid += row.intPmt;
    }
    return fuvModMath::roundTo(ideal - paid, 2);
}

double qevClsAccountTable::getAmountFinanced() const
{
    return DbValue::toDouble(Module1::getDatabase()->scalar(
        u"SELECT Initial_Principal FROM tblNote WHERE Stock_Number = ?"_s, {m_stocknum}));
}

QString qevClsAccountTable::getOldID() const
{
    return DbValue::toText(Module1::getDatabase()->scalar(
        u"SELECT Old_System_ID FROM tblDeal WHERE Stock_Number = ?"_s, {m_stocknum}));
}

void qevClsAccountTable::removeLastStatus()
{
    Module1::getDatabase()->execute(
        u"DELETE FROM tblStatusChange WHERE Stock_Number = ? AND Status_ID = "
        u"(SELECT MAX(s2.Status_ID) FROM tblStatusChange s2 WHERE s2.Stock_Number = ?)"_s,
        {m_stocknum, m_stocknum});
}

void qevClsAccountTable::AddPaymentToAcct(qint16 x, double shortAmount)
{
    const auto db = Module1::getDatabase();
    const NoteRows notes(db, m_stocknum);
    const NoteRow* last = nullptr;
    for (const NoteRow& row : notes.rows())
        if (row.installment() == x)
            last = &row;
    if (!last)
        return;
    const QVariant date =
        db->scalar(u"SELECT Date FROM tblcustaccts WHERE stocknum = ? AND Number = ?"_s,
                   {m_stocknum, double(x)});
    db->execute(u"INSERT INTO tblcustaccts (stocknum, Number, Date, Payments, "
                u"Short, \"ideal interest\") VALUES (?, ?, ?, 0, ?, 0)"_s,
                {m_stocknum, NoteRows::extraRowNumber(last->number), date,
                 QString::number(fuvModMath::roundTo(shortAmount, 2), 'f', 2)});
}

double qevClsAccountTable::getBallance() const
{
    Recordset rows(Module1::getDatabase(),
                   u"SELECT Payments, \"loan ballance plus tax\", IntTaxCar FROM "
                   u"tblcustaccts WHERE stocknum = ? ORDER BY Number"_s,
                   {m_stocknum}, Recordset::Access::ReadOnly);
    if (rows.eof())
        return 0;
    double balance = 0;
    double intTaxCar = 0;
    // A row stops the walk only when its Payments holds a stored 0: an
    // empty one (every row not paid yet) does not.
    for (; !rows.eof(); rows.moveNext()) {
        if (!rows.isNull(u"Payments"_s) && rows.toDouble(u"Payments"_s) == 0)
            break;
        balance = rows.toDouble(u"Loan Ballance Plus Tax"_s);
        intTaxCar = rows.toDouble(u"IntTaxCar"_s);
    }
    if (rows.eof()) {
        rows.moveLast();
        balance = rows.toDouble(u"Loan Ballance Plus Tax"_s);
        intTaxCar = rows.toDouble(u"IntTaxCar"_s);
    }
    return fuvModMath::minOf(balance, intTaxCar);
}

// ---- opening balances ----

double qevClsAccountTable::itemizedStartOrZero() const
{
    return dealFigures().itemizedPrincStart(m_stocknum);
}

double qevClsAccountTable::GetCarPrincBalStart() const
{
    if (!DoesTableExist())
        return 0;
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    const double p = notes.rows().first().principal;
    const double s = itemizedStartOrZero();
    if (s > 0)
        return p * (p - fuvModMath::roundTo(s, 2)) / p;
    return p;
}

double qevClsAccountTable::GetItemPrincBalStart() const
{
    if (!DoesTableExist())
        return 0;
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    const double p = notes.rows().first().principal;
    const double s = itemizedStartOrZero();
    return s > 0 ? (s / p) * p : 0;
}

double qevClsAccountTable::GetInvTaxBalStart() const
{
    return dealFigures().invTaxBalStart(m_stocknum);
}

double qevClsAccountTable::GetIntBalStart() const
{
    if (!DoesTableExist())
        return 0;
    return NoteRows(Module1::getDatabase(), m_stocknum).rows().first().financeChargeRemaining;
}

double qevClsAccountTable::GetTaxBalStart() const
{
    if (!DoesTableExist())
        return 0;
    return NoteRows(Module1::getDatabase(), m_stocknum).rows().first().totalTax;
}

void qevClsAccountTable::getAccountsRecAmt(bool isClosed, double& tax, double& interest,
                                           double& princ, double& item) const
{
    if (isClosed || !DoesTableExist())
        return;
    interest = GetIntBalStart();
    princ = GetCarPrincBalStart();
    item = GetItemPrincBalStart();
    tax = GetTaxBalStart();
}

void qevClsAccountTable::BeakdownDownPAyment(double thePmtAmt, double& CarPrincAmt,
                                             double& ItemPrincAmt, double, double& taxAmt,
                                             double SalesTaxRate) const
{
    Recordset sums(Module1::getDatabase(),
                   u"SELECT SUM(Itemized_Amount) AS amount FROM tblMiscContractCharges "
                   u"WHERE Stock_Number = ? AND ((Itemized_Code >= 1 AND Itemized_Code <= 13) "
                   u"OR Itemized_Code = 17) GROUP BY Itemized_Code "
                   u"UNION ALL SELECT SUM(Deferred_Amount) AS amount FROM tblDeferred "
                   u"WHERE Stock_Number = ? AND ((Deferred_Code >= 3 AND Deferred_Code <= 13) "
                   u"OR Deferred_Code = 17) GROUP BY Deferred_Code"_s,
                   {m_stocknum, m_stocknum}, Recordset::Access::ReadOnly);
    if (sums.eof()) {
        CarPrincAmt = thePmtAmt / (SalesTaxRate + 1);
        taxAmt = CarPrincAmt * SalesTaxRate;
        return;
    }
    double itemized = 0;
    for (; !sums.eof(); sums.moveNext())
        itemized += sums.toDouble(u"amount"_s);
    if (itemized > thePmtAmt) {
        ItemPrincAmt = thePmtAmt;
        return;
    }
    ItemPrincAmt = itemized;
    CarPrincAmt = (thePmtAmt - itemized) / (SalesTaxRate + 1);
    taxAmt = CarPrincAmt * SalesTaxRate;
}

// ---- payments and payoff ----

double qevClsAccountTable::calculatePayoff(QDate& payoffDate, bool fullAmount,
                                           bool specialCredit) const
{
    return NotePayoff::payoff(*this, payoffDate, fullAmount, specialCredit);
}

bool qevClsAccountTable::UndoPayment(double amount, qevClsErrorMsgs& errors)
{
    try {
        return NotePayoff::undo(*this, amount, errors);
    } catch (const DbException& e) {
        errors.Add(e.message());
        return false;
    }
}

bool qevClsAccountTable::makePayment(double noteAmount, QDate& paymentDate, double deferredFeesPaid,
                                     double otherDeferredPaid, double& carPrincipalPaid,
                                     double& itemizedPrincipalPaid, double& interestPaid,
                                     double& taxPaid, bool specialCredit, double& deferredTax,
                                     qevClsErrorMsgs& errors)
{
    return postPayment(true, noteAmount, paymentDate, deferredFeesPaid, otherDeferredPaid,
                       carPrincipalPaid, itemizedPrincipalPaid, interestPaid, taxPaid,
                       specialCredit, deferredTax, errors);
}

bool qevClsAccountTable::makePaymentWithformat(double noteAmount, QDate paymentDate,
                                               double deferredFeesPaid, double otherDeferredPaid,
                                               double& carPrincipalPaid,
                                               double& itemizedPrincipalPaid, double& interestPaid,
                                               double& taxPaid, bool specialCredit,
                                               double& deferredTax, qevClsErrorMsgs& errors)
{
    return postPayment(false, noteAmount, paymentDate, deferredFeesPaid, otherDeferredPaid,
                       carPrincipalPaid, itemizedPrincipalPaid, interestPaid, taxPaid,
                       specialCredit, deferredTax, errors);
}

bool qevClsAccountTable::postPayment(bool moveLateCounter, double noteAmount, QDate& paymentDate,
                                     double deferredFeesPaid, double otherDeferredPaid,
                                     double& carPrincipalPaid, double& itemizedPrincipalPaid,
                                     double& interestPaid, double& taxPaid, bool specialCredit,
                                     double& deferredTax, qevClsErrorMsgs& errors)
{
    NotePaymentFigures figures{carPrincipalPaid, itemizedPrincipalPaid, interestPaid, taxPaid,
                               deferredTax};
    bool applied = false;
    try {
        NotePaymentPosting posting(*this, specialCredit);
        applied = posting.post(noteAmount, paymentDate, deferredFeesPaid, otherDeferredPaid,
                               figures, errors, moveLateCounter);
    } catch (const DbException& e) {
        errors.Add(e.message());
    }
    carPrincipalPaid = figures.carPrincipalPaid;
    itemizedPrincipalPaid = figures.itemizedPrincipalPaid;
    interestPaid = figures.interestPaid;
    taxPaid = figures.taxPaid;
    deferredTax = figures.deferredTax;
    return applied;
}
