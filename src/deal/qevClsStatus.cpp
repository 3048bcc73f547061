#include "deal/qevClsStatus.h"

#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "platform/ComboSink.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

qevClsStatus::qevClsStatus() : m_statusDate(EmptyDates::noDate()) {}

void qevClsStatus::copy(const qevClsStatus& other)
{
    m_active = other.m_active;
    m_clientInfoOnly = other.m_clientInfoOnly;
    m_currentStatus = other.m_currentStatus;
    m_statusCode = other.m_statusCode;
    m_statusDate = other.m_statusDate;
    m_statusId = other.m_statusId;
}

QDomElement qevClsStatus::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(
        fuvModXml::newTextElement(u"statusDate"_s, ValueText::fromDate(m_statusDate)));
    element.appendChild(fuvModXml::newTextElement(u"status"_s, m_currentStatus));
    element.appendChild(fuvModXml::newTextElement(u"Code"_s, m_statusCode));
    element.appendChild(fuvModXml::newTextElement(u"id"_s, ValueText::fromLong(m_statusId)));
    return element;
}

void qevClsStatus::ImportElement(const QDomElement& element)
{
    const QString date = fuvModXml::nodeText(element, u"statusDate"_s);
    // A missing date child reads as "0": the zero day, as the old form did.
    m_statusDate =
        date == u"0"_s || date.isEmpty() ? ValueText::zeroDate() : ValueText::toDate(date);
    m_currentStatus = fuvModXml::nodeText(element, u"status"_s);
    m_statusCode = fuvModXml::nodeText(element, u"Code"_s);
    m_statusId = ValueText::toLong(fuvModXml::nodeText(element, u"id"_s));
}

QString qevClsStatus::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsStatus"_s));
}

void qevClsStatus::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}

void qevClsStatus::fromStock(qint64 stockNumber)
{
    // Client-information-only mode reads the status kept on the deal row,
    // which has no date; otherwise the newest change of the history.
    const QString statement =
        m_clientInfoOnly
            ? u"SELECT c.Description, c.ID, c.Code, c.isClosed FROM tblDeal d "
              u"JOIN tblCodes c ON c.ID = d.Note_Status WHERE d.Stock_Number = ?"_s
            : u"SELECT c.Description, c.ID, c.Code, c.isClosed, sc.Date_of_Status_Change "
              u"FROM tblStatusChange sc JOIN tblCodes c ON c.ID = sc.New_Status_Type "
              u"WHERE sc.Stock_Number = ? ORDER BY sc.Status_ID DESC"_s;
    const Recordset row(Module1::getDatabase(), statement, {stockNumber},
                        Recordset::Access::ReadOnly);
    if (row.eof())
        return;
    m_currentStatus = row.text(u"Description"_s);
    m_statusId = row.toLong(u"ID"_s);
    m_statusCode = row.text(u"Code"_s);
    if (!m_clientInfoOnly)
        m_statusDate = row.toDate(u"Date_of_Status_Change"_s);
    m_active = !row.toBool(u"isClosed"_s);
}

qint64 qevClsStatus::getStatusID(const QString& code) const
{
    const Recordset row(Module1::getDatabase(), u"SELECT ID FROM tblCodes WHERE Code = ?"_s, {code},
                        Recordset::Access::ReadOnly);
    return row.eof() ? -1 : row.toLong(u"ID"_s);
}

bool qevClsStatus::isActiveStatus(const QString& description, const QString& code) const
{
    // The texts are matched as the old comparison did (case ignored, its
    // "*" and "?" wildcards kept), but always as bound values.
    const bool byDescription = !description.isEmpty();
    const QString column = byDescription ? u"Description"_s : u"Code"_s;
    const QString pattern = LikePattern::fromWildcards(byDescription ? description : code);
    const Recordset row(Module1::getDatabase(),
                        u"SELECT isClosed FROM tblCodes WHERE "_s + column + u" ILIKE ?"_s +
                            LikePattern::escapeClause() + u" ORDER BY ID"_s,
                        {pattern}, Recordset::Access::ReadOnly);
    if (row.eof())
        return false;
    return row.isNull(u"isClosed"_s) || !row.toBool(u"isClosed"_s);
}

void qevClsStatus::fromID(qint64 id)
{
    const Recordset row(Module1::getDatabase(),
                        u"SELECT Description, Code, isClosed FROM tblCodes WHERE ID = ?"_s, {id},
                        Recordset::Access::ReadOnly);
    if (row.eof())
        return;
    m_active = !row.toBool(u"isClosed"_s);
    setStatus(row.text(u"Description"_s));
    m_statusCode = row.text(u"Code"_s);
}

void qevClsStatus::fillComboBox(ComboSink& control, bool cashOnly) const
{
    control.clear();
    QString statement = u"SELECT ID, Description FROM tblCodes WHERE ID <> 6 "
                        u"AND (noUse IS NULL OR noUse = FALSE)"_s;
    if (cashOnly)
        statement += u" AND useForCash = TRUE"_s;
    statement += u" ORDER BY Description"_s;
    Recordset rows(Module1::getDatabase(), statement, {}, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        control.addItem(rows.text(u"Description"_s), rows.toLong(u"ID"_s));
}
