#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"

#include <QDomElement>

namespace qevClsTransactionText {

void addText(QDomElement& element, const QString& name, const QString& text)
{
    element.appendChild(fuvModXml::newTextElement(name, text));
}

// A split line names its vehicle through the deal of the stock number; the
// check writer only needs the number to find the deal again.
QDomElement lineElement(const qevClsTransactionLine& line)
{
    QDomElement element =
        fuvModXml::newTextElement(QStringLiteral("qevClsTransactionLine"), QString());
    element.appendChild(line.account->ExportElement(QStringLiteral("qevClsAccount")));
    QDomElement deal = fuvModXml::newTextElement(QStringLiteral("qevClsDeal"), QString());
    addText(deal, QStringLiteral("stockNum"), ValueText::fromLong(line.stockNum));
    element.appendChild(deal);
    addText(element, QStringLiteral("amount"), ValueText::fromDouble(line.amount));
    addText(element, QStringLiteral("memo"), line.memo);
    return element;
}

} // namespace qevClsTransactionText

qevClsCompany& qevClsTransaction::PaymentTo() const
{
    if (!m_company)
        m_company = std::make_shared<qevClsCompany>();
    return *m_company;
}

void qevClsTransaction::setPaymentTo(std::shared_ptr<qevClsCompany> company)
{
    m_company = std::move(company);
}

qevClsTransactionLineList& qevClsTransaction::list() const
{
    if (!m_lines)
        m_lines = std::make_shared<qevClsTransactionLineList>();
    return *m_lines;
}

QString qevClsTransaction::ToString() const
{
    using qevClsTransactionText::addText;
    QDomElement element = fuvModXml::newTextElement(QStringLiteral("qevClsTransaction"), QString());
    element.appendChild(account().ExportElement(QStringLiteral("qevClsAccount")));
    QDomElement lines =
        fuvModXml::newTextElement(QStringLiteral("qevClsTransactionLineList"), QString());
    for (qint32 index = 1; index <= list().Count(); ++index)
        lines.appendChild(qevClsTransactionText::lineElement(*list().item(index)));
    element.appendChild(lines);
    element.appendChild(PaymentTo().ExportElement(QStringLiteral("qevClsCompany")));
    element.appendChild(paymenttoCust().ExportElement(QStringLiteral("qevClsPerson")));
    // Not cleared, no check number, not voided, never sent to QuickBooks
    // and not written from a queued check.
    addText(element, QStringLiteral("clearDate"), ValueText::fromDate(EmptyDates::noDate()));
    addText(element, QStringLiteral("date"), ValueText::fromDate(transactionDate));
    addText(element, QStringLiteral("checkNumber"), QString());
    addText(element, QStringLiteral("id"), ValueText::fromLong(id));
    addText(element, QStringLiteral("void"), ValueText::fromBool(false));
    addText(element, QStringLiteral("qbid"), QString());
    addText(element, QStringLiteral("editSequence"), ValueText::fromLong(0));
    addText(element, QStringLiteral("changeJournalID"), QString());
    addText(element, QStringLiteral("noQB"), ValueText::fromBool(false));
    addText(element, QStringLiteral("memo"), memo);
    addText(element, QStringLiteral("toPrint"), ValueText::fromBool(toPrint));
    addText(element, QStringLiteral("pendingID"), ValueText::fromLong(-1));
    return fuvModXml::nodeToXml(element);
}
