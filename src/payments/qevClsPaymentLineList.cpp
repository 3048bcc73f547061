#include "payments/qevClsPaymentLineList.h"

#include "accounting/qevClsInvoice.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "payments/qevClsPaymentLine.h"
#include "platform/DbConnection.h"

#include <QDomElement>

namespace qevClsPaymentLineListText {

RaisedError missingLine()
{
    return RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                       QStringLiteral("qevClsPaymentLineList"));
}

} // namespace qevClsPaymentLineListText

void qevClsPaymentLineList::Clear()
{
    while (!m_lines.isEmpty())
        m_lines.removeLast();
}

qevClsPaymentLineList::Line qevClsPaymentLineList::Add(qint32 id, double amount,
                                                       std::shared_ptr<qevClsInvoice> invoice,
                                                       bool noKey)
{
    auto line = std::make_shared<qevClsPaymentLine>();
    line->id = id;
    line->amount = amount;
    line->setInvoice(std::move(invoice));
    const qint32 invoiceId = line->invoice()->id;
    const QString key = (!noKey && invoiceId != -1) ? ValueText::fromLong(invoiceId) : QString();
    if (!key.isEmpty()) {
        if (const Line existing = itemByKey(key)) {
            existing->amount += amount;
            return nullptr;
        }
    }
    m_lines.append({line, key});
    return line;
}

void qevClsPaymentLineList::addLine(const qevClsPaymentLine& line)
{
    Add(line.id, line.amount, line.invoice(), false);
}

qevClsPaymentLineList::Line qevClsPaymentLineList::item(qint32 position) const
{
    if (position < 1 || position > m_lines.size())
        throw qevClsPaymentLineListText::missingLine();
    return m_lines.at(position - 1).line;
}

qevClsPaymentLineList::Line qevClsPaymentLineList::first() const
{
    return m_lines.isEmpty() ? nullptr : m_lines.first().line;
}

qevClsPaymentLineList::Line qevClsPaymentLineList::itemByKey(const QString& key) const
{
    for (const Entry& entry : m_lines) {
        if (!entry.key.isEmpty() && entry.key == key)
            return entry.line;
    }
    return nullptr;
}

qevClsPaymentLineList::Line qevClsPaymentLineList::item(const QString& key) const
{
    if (Line line = itemByKey(key))
        return line;
    throw qevClsPaymentLineListText::missingLine();
}

void qevClsPaymentLineList::Remove(qint32 position)
{
    if (position < 1 || position > m_lines.size())
        throw qevClsPaymentLineListText::missingLine();
    m_lines.removeAt(position - 1);
}

void qevClsPaymentLineList::Remove(const QString& key)
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (!m_lines[i].key.isEmpty() && m_lines[i].key == key) {
            m_lines.removeAt(i);
            return;
        }
    }
    throw qevClsPaymentLineListText::missingLine();
}

QList<qevClsPaymentLineList::Line> qevClsPaymentLineList::NewEnum() const
{
    QList<Line> lines;
    for (const Entry& entry : m_lines)
        lines.append(entry.line);
    return lines;
}

double qevClsPaymentLineList::sum() const
{
    double total = 0;
    for (const Entry& entry : m_lines)
        total += entry.line->amount;
    return total;
}

void qevClsPaymentLineList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsPaymentLine line;
        line.ImportElement(child);
        addLine(line);
    }
}

QDomElement qevClsPaymentLineList::ExportElements(const QString& ElementName,
                                                  const QString& ChildName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    for (const Entry& entry : m_lines)
        element.appendChild(entry.line->ExportElement(ChildName));
    return element;
}

QString qevClsPaymentLineList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(QStringLiteral("qevClsPaymentLineList"),
                                               QStringLiteral("qevClsPaymentLine")));
}

void qevClsPaymentLineList::FromString(const QString& tStr)
{
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}

bool qevClsPaymentLineList::addToDB(qint32 payID)
{
    if (m_lines.isEmpty())
        return true;
    const auto db = Module1::getDatabase();
    // Each row claims its id in its own INSERT.
    for (const Entry& entry : m_lines)
        entry.line->id = qint32(NextId::insertNext(
            *db, QStringLiteral("tblPaymentLines"), QStringLiteral("id"),
            {QStringLiteral("invoiceID"), QStringLiteral("amount"), QStringLiteral("paymentID")},
            {entry.line->invoice()->id, entry.line->amount, payID}));
    return true;
}
