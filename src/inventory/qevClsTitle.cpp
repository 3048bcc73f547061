#include "inventory/qevClsTitle.h"

#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "inventory/SaveRace.h"
#include "inventory/VehicleDates.h"
#include "platform/ComboSink.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int maxRemarks = 255;
}

qevClsTitle::qevClsTitle()
    : m_dateEntered(EmptyDates::noDate()), m_completeDate(EmptyDates::notSet())
{}

QDomElement qevClsTitle::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(fuvModXml::newTextElement(u"id"_s, ValueText::fromLong(m_titleId)));
    element.appendChild(
        fuvModXml::newTextElement(u"dateEntered"_s, ValueText::fromDate(m_dateEntered)));
    element.appendChild(fuvModXml::newTextElement(u"remarks"_s, m_remarks));
    element.appendChild(
        fuvModXml::newTextElement(u"completeDate"_s, ValueText::fromDate(m_completeDate)));
    element.appendChild(fuvModXml::newTextElement(u"transaction"_s, m_transaction));
    element.appendChild(
        fuvModXml::newTextElement(u"transactionID"_s, ValueText::fromLong(m_transactionID)));
    element.appendChild(fuvModXml::newTextElement(u"title"_s, m_titleType));
    return element;
}

void qevClsTitle::ImportElement(const QDomElement& element)
{
    m_titleId = ValueText::toLong(fuvModXml::nodeText(element, u"id"_s));
    // A missing date reads as "0": it becomes the matching empty date.
    m_dateEntered = VehicleDates::fromText(fuvModXml::nodeText(element, u"dateEntered"_s),
                                           EmptyDates::noDate());
    m_remarks = fuvModXml::nodeText(element, u"remarks"_s);
    m_completeDate = VehicleDates::fromText(fuvModXml::nodeText(element, u"completeDate"_s),
                                            EmptyDates::notSet());
    m_transaction = fuvModXml::nodeText(element, u"transaction"_s);
    m_transactionID = ValueText::toLong(fuvModXml::nodeText(element, u"transactionID"_s));
    m_titleType = fuvModXml::nodeText(element, u"title"_s);
}

QString qevClsTitle::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsTitle"_s));
}

void qevClsTitle::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}

void qevClsTitle::fromStock(qint64 stockNumber)
{
    Recordset row(
        Module1::getDatabase(),
        u"SELECT tp.Date_Entered, tp.Remarks, tp.Title_Type_ID, tp.Date_to_be_Completed, "
        u"tp.Title_Transaction_ID, tt.Description, tx.\"transaction\" AS TransactionText "
        u"FROM tblTitleProgress tp "
        u"JOIN tblTitleTypes tt ON tt.Title_ID = tp.Title_Type_ID "
        u"JOIN tblTitleTransactions tx ON tx.Title_Transactions_ID = tp.Title_Transaction_ID "
        u"WHERE tp.Stock_Number = ? ORDER BY tp.ID DESC"_s,
        {stockNumber});
    if (row.eof())
        return;
    // A Null column leaves only its own field as it was.
    if (!row.isNull(u"Date_Entered"_s))
        m_dateEntered = row.toDate(u"Date_Entered"_s);
    if (!row.isNull(u"Remarks"_s))
        m_remarks = row.text(u"Remarks"_s);
    if (!row.isNull(u"Title_Type_ID"_s))
        m_titleId = row.toLong(u"Title_Type_ID"_s);
    if (!row.isNull(u"Date_to_be_Completed"_s))
        m_completeDate = row.toDate(u"Date_to_be_Completed"_s);
    if (!row.isNull(u"Title_Transaction_ID"_s))
        m_transactionID = row.toLong(u"Title_Transaction_ID"_s);
    if (!row.isNull(u"Description"_s))
        m_titleType = row.text(u"Description"_s);
    if (!row.isNull(u"TransactionText"_s))
        m_transaction = row.text(u"TransactionText"_s);
}

bool qevClsTitle::verifyClass(qevClsErrorMsgs& errors) const
{
    bool valid = true;
    const auto fail = [&](const QString& message) {
        errors.Add(message);
        valid = false;
    };
    if (m_dateEntered == EmptyDates::noDate())
        fail(qevModMessages::missingMessage(u"Date Entered"_s, u"Title"_s));
    if (m_completeDate == EmptyDates::notSet())
        fail(qevModMessages::missingMessage(u"Complete Date"_s, u"Title"_s));
    if (m_titleId == -1)
        fail(qevModMessages::missingMessage(u"Title Type"_s, QString()));
    if (m_transactionID == -1)
        fail(qevModMessages::missingMessage(u"Title Transaction"_s, QString()));
    if (m_remarks.size() > maxRemarks)
        fail(qevModMessages::tooLongMessage(u"Title Remarks"_s, QString::number(maxRemarks)));
    return valid;
}

bool qevClsTitle::removeFromDB(qint64 stockNumber, qevClsErrorMsgs& /*errors*/) const
{
    if (m_clientInfoOnly)
        return true;
    Module1::getDatabase()->execute(u"DELETE FROM tblTitleProgress WHERE Stock_Number = ?"_s,
                                    {stockNumber});
    return true;
}

namespace {

// The entry is written in one statement, so the engine's error number tells
// how far it got: reaching the database, its write lock and a free id come
// before the values; a value the columns cannot hold is the values' fault.
bool titleFailedAtTheValues(const DbException& failure)
{
    switch (failure.number()) {
    case DbException::FieldTooSmall:
    case DbException::MissingColumn:
    case DbException::OtherEngineFailure:
        return true;
    default:
        return false;
    }
}

} // namespace

bool qevClsTitle::addToDB(qint64 stockNumber, qevClsErrorMsgs& errors) const
{
    const bool nested = SaveRace::nested();
    try {
        TransactionScope tx;
        // The new row is not visible to anyone before the commit: it is written
        // whole instead of being locked and filled in two steps. The history's
        // first entry is numbered 0.
        NextId::insertNext(*tx.connection(), u"tblTitleProgress"_s, u"ID"_s,
                           {u"Stock_Number"_s, u"Date_Entered"_s, u"Date_to_be_Completed"_s,
                            u"Title_Transaction_ID"_s, u"Title_Type_ID"_s, u"Remarks"_s},
                           {stockNumber, m_dateEntered, m_completeDate, m_transactionID, m_titleId,
                            m_remarks.isEmpty() ? QVariant() : QVariant(m_remarks)},
                           0);
        tx.commit();
        return true;
    } catch (const DbException& e) {
        SaveRace::passUp(e, nested);
        errors.Add(titleFailedAtTheValues(e) ? u"Bad values were passed to tlbTitleProgress"_s
                                             : u"Error opening tblTitleProgress"_s);
        return false;
    }
}

void qevClsTitle::fillTitleCombo(ComboSink& combo)
{
    combo.clear();
    Recordset rows(
        Module1::getDatabase(),
        u"SELECT Title_ID, Description FROM tblTitleTypes ORDER BY lower(Description)"_s);
    for (; !rows.eof(); rows.moveNext())
        combo.addItem(rows.text(u"Description"_s), rows.toLong(u"Title_ID"_s));
}

void qevClsTitle::fillTransactionCombo(ComboSink& combo)
{
    combo.clear();
    Recordset rows(Module1::getDatabase(),
                   u"SELECT Title_Transactions_ID, \"transaction\" AS TransactionText "
                   u"FROM tblTitleTransactions ORDER BY lower(\"transaction\")"_s);
    for (; !rows.eof(); rows.moveNext())
        combo.addItem(rows.text(u"TransactionText"_s), rows.toLong(u"Title_Transactions_ID"_s));
}

void qevClsTitle::copy(const qevClsTitle& other)
{
    m_dateEntered = other.m_dateEntered;
    m_remarks = other.m_remarks;
    m_titleId = other.m_titleId;
    m_completeDate = other.m_completeDate;
    m_titleType = other.m_titleType;
    m_transaction = other.m_transaction;
    m_transactionID = other.m_transactionID;
}

namespace {

// The first value of a look-up, or none when it found no row or a Null.
QVariant firstValue(const QString& statement, const QVariantList& values)
{
    const QVariant value = Module1::getDatabase()->scalar(statement, values);
    return value.isValid() && !DbValue::isNull(value) ? value : QVariant();
}

QString textOr(const QVariant& value)
{
    return value.isValid() ? DbValue::toText(value) : QString();
}

QDate dateOr(const QVariant& value, const QDate& empty)
{
    return value.isValid() ? DbValue::toDate(value) : empty;
}

// The stock number's entries whose type is listed, newest first.
const QString kEntriesWithType = u"FROM tblTitleProgress tp "
                                 u"JOIN tblTitleTypes tt ON tt.Title_ID = tp.Title_Type_ID "
                                 u"WHERE tp.Stock_Number = ? ORDER BY tp.ID DESC"_s;

} // namespace

qint64 qevClsTitle::transactionIdOf(const QString& transaction)
{
    const QVariant id = firstValue(
        u"SELECT Title_Transactions_ID FROM tblTitleTransactions "
        u"WHERE \"transaction\" ILIKE ?"_s + LikePattern::escapeClause() +
            u" ORDER BY Title_Transactions_ID"_s,
        {LikePattern::fromWildcards(transaction)});
    return id.isValid() ? DbValue::toLong(id) : -1;
}

qint16 qevClsTitle::titleIdOf(const QString& description)
{
    const QVariant id = firstValue(u"SELECT Title_ID FROM tblTitleTypes WHERE Description ILIKE ?"_s +
                                       LikePattern::escapeClause() + u" ORDER BY Title_ID"_s,
                                   {LikePattern::fromWildcards(description)});
    return id.isValid() ? qint16(DbValue::toLong(id)) : qint16(-1);
}

QString qevClsTitle::titleDescriptionOf(qint64 titleId)
{
    return textOr(
        firstValue(u"SELECT Description FROM tblTitleTypes WHERE Title_ID = ?"_s, {titleId}));
}

QString qevClsTitle::remarksOf(qint64 stockNumber)
{
    // The current entry's Null remarks read as none, not as an older entry's.
    Recordset row(Module1::getDatabase(), u"SELECT tp.Remarks "_s + kEntriesWithType,
                  {stockNumber});
    return row.eof() || row.isNull(u"Remarks"_s) ? QString() : row.text(u"Remarks"_s);
}

QString qevClsTitle::titleTypeOf(qint64 stockNumber)
{
    return textOr(firstValue(u"SELECT tt.Description "_s + kEntriesWithType, {stockNumber}));
}

QString qevClsTitle::transactionOf(qint64 stockNumber)
{
    return textOr(firstValue(
        u"SELECT tx.\"transaction\" FROM tblTitleProgress tp "
        u"JOIN tblTitleTransactions tx ON tx.Title_Transactions_ID = tp.Title_Transaction_ID "
        u"WHERE tp.Stock_Number = ? ORDER BY tp.ID DESC"_s,
        {stockNumber}));
}

QString qevClsTitle::titleTypeRowOf(qint64 stockNumber)
{
    return titleTypeOf(stockNumber);
}

QDate qevClsTitle::completeDateOf(qint64 stockNumber)
{
    Recordset row(Module1::getDatabase(),
                  u"SELECT Date_to_be_Completed FROM tblTitleProgress WHERE Stock_Number = ? "
                  u"ORDER BY ID DESC"_s,
                  {stockNumber});
    return row.eof() || row.isNull(u"Date_to_be_Completed"_s)
               ? EmptyDates::notSet()
               : row.toDate(u"Date_to_be_Completed"_s);
}

QDate qevClsTitle::dateEnteredOf(qint64 stockNumber)
{
    Recordset row(Module1::getDatabase(),
                  u"SELECT Date_Entered FROM tblTitleProgress WHERE Stock_Number = ? "
                  u"ORDER BY ID DESC"_s,
                  {stockNumber});
    return row.eof() || row.isNull(u"Date_Entered"_s) ? EmptyDates::noDate()
                                                     : row.toDate(u"Date_Entered"_s);
}

QDate qevClsTitle::titleInDate(qint64 stockNumber)
{
    // Transaction 4 is "All Paperwork For Title Present".
    return dateOr(firstValue(u"SELECT Date_Entered FROM tblTitleProgress "
                             u"WHERE Stock_Number = ? AND Title_Transaction_ID = 4 ORDER BY ID"_s,
                             {stockNumber}),
                  EmptyDates::noDate());
}
