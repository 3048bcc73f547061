#include "deal/qevClsMiscRecord.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace qevClsMiscRecordForm {

QDate dateFrom(const QString& text)
{
    return text == u"0"_s ? ValueText::zeroDate() : ValueText::toDate(text);
}

} // namespace qevClsMiscRecordForm

qevClsMiscRecord::qevClsMiscRecord()
    : paymentDate(ValueText::zeroDate()), DatePosted(ValueText::zeroDate()),
      DateDue(ValueText::zeroDate())
{}

QDomElement qevClsMiscRecord::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    const auto child = [&element](const QString& name, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(name, text));
    };
    child(u"Amount"_s, ValueText::fromDouble(amount));
    child(u"dateDue"_s, ValueText::fromDate(DateDue));
    child(u"description"_s, description);
    child(u"number"_s, ValueText::fromLong(Number));
    child(u"forid"_s, ValueText::fromLong(ForID));
    child(u"DatePosted"_s, ValueText::fromDate(DatePosted));
    child(u"id"_s, ValueText::fromLong(id));
    child(u"miscDueSum"_s, ValueText::fromDouble(miscDueSum));
    child(u"paymentDate"_s, ValueText::fromDate(paymentDate));
    return element;
}

void qevClsMiscRecord::ImportElement(const QDomElement& element)
{
    const auto text = [&element](const QString& name) {
        return fuvModXml::nodeText(element, name);
    };
    amount = ValueText::toDouble(text(u"Amount"_s));
    DateDue = qevClsMiscRecordForm::dateFrom(text(u"dateDue"_s));
    description = text(u"description"_s);
    Number = ValueText::toLong(text(u"number"_s));
    ForID = ValueText::toLong(text(u"forid"_s));
    DatePosted = qevClsMiscRecordForm::dateFrom(text(u"DatePosted"_s));
    id = ValueText::toLong(text(u"id"_s));
    miscDueSum = ValueText::toDouble(text(u"miscDueSum"_s));
    paymentDate = qevClsMiscRecordForm::dateFrom(text(u"paymentDate"_s));
}

QString qevClsMiscRecord::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsMiscRecord"_s));
}

void qevClsMiscRecord::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
