#include "accounting/qevClsBankDepositLineList.h"

#include "accounting/qevClsBankDepositLine.h"
#include "common/RaisedError.h"
#include "common/fuvModXml.h"

#include <QDomElement>

qevClsBankDepositLineList::Item
qevClsBankDepositLineList::addLine(const qevClsBankDepositLine& line)
{
    return Add(line.amount, line.account, line.other, line.vend, line.cust);
}

qevClsBankDepositLineList::Item qevClsBankDepositLineList::Add(
    double amount, std::shared_ptr<qevClsAccount> account, std::shared_ptr<qevClsOtherName> other,
    std::shared_ptr<qevClsCompany> company, std::shared_ptr<qevClsPerson> customer)
{
    auto line = std::make_shared<qevClsBankDepositLine>();
    line->amount = amount;
    line->account = std::move(account);
    line->other = std::move(other);
    line->vend = std::move(company);
    line->cust = std::move(customer);
    m_lines.append(line);
    return line;
}

namespace {

// A position the list does not hold reaches the caller as the collection's
// error.
[[noreturn]] void noSuchLine()
{
    throw RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                      QStringLiteral("qevClsBankDepositLineList"));
}

} // namespace

qevClsBankDepositLineList::Item qevClsBankDepositLineList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        noSuchLine();
    return m_lines.at(position - 1);
}

void qevClsBankDepositLineList::Remove(qint32 position)
{
    if (position < 1 || position > Count())
        noSuchLine();
    m_lines.removeAt(position - 1);
}

double qevClsBankDepositLineList::total() const
{
    double sum = 0;
    for (const auto& line : m_lines)
        sum += line->amount;
    return sum;
}

void qevClsBankDepositLineList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsBankDepositLine line;
        line.ImportElement(child);
        addLine(line);
    }
}

QDomElement qevClsBankDepositLineList::ExportElements(const QString& elementName,
                                                      const QString& childName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    for (const auto& line : m_lines)
        element.appendChild(line->ExportElement(childName));
    return element;
}

QString qevClsBankDepositLineList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(QStringLiteral("qevClsBankDepositLineList"),
                                               QStringLiteral("qevClsBankDepositLine")));
}

void qevClsBankDepositLineList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}
