#include "payments/qevClsRefundLineList.h"

#include "accounting/qevClsAccount.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "payments/qevClsRefundLine.h"
#include "payments/qevClsWayPaid.h"

#include <QDomElement>

qevClsRefundLineList::qevClsRefundLineList() = default;
qevClsRefundLineList::~qevClsRefundLineList() = default;

void qevClsRefundLineList::Clear()
{
    while (!m_lines.isEmpty())
        m_lines.removeLast();
}

std::shared_ptr<qevClsRefundLine> qevClsRefundLineList::addLine(const qevClsRefundLine& line)
{
    return Add(line.id, line.amount, line.fromAccount, line.wayPaid);
}

std::shared_ptr<qevClsRefundLine>
qevClsRefundLineList::Add(qint32 id, double amount, std::shared_ptr<qevClsAccount> fromAccount,
                          std::shared_ptr<qevClsWayPaid> wayPaid)
{
    auto line = std::make_shared<qevClsRefundLine>();
    line->id = id;
    line->amount = amount;
    if (fromAccount)
        line->fromAccount = std::move(fromAccount);
    if (wayPaid)
        line->wayPaid = std::move(wayPaid);
    m_lines.append(line);
    return line;
}

std::shared_ptr<qevClsRefundLine> qevClsRefundLineList::item(qint32 index) const
{
    if (index < 1 || index > Count())
        return {};
    return m_lines.at(index - 1);
}

void qevClsRefundLineList::Remove(qint32 index)
{
    if (index >= 1 && index <= Count())
        m_lines.removeAt(index - 1);
}

void qevClsRefundLineList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsRefundLine line;
        line.ImportElement(child);
        addLine(line);
    }
}

QDomElement qevClsRefundLineList::ExportElements(const QString& elementName,
                                                 const QString& childName) const
{
    return XmlListForm::listElement(elementName, childName, m_lines);
}

QString qevClsRefundLineList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(QStringLiteral("qevClsRefundLineList"), QStringLiteral("qevClsRefundLine")));
}

void qevClsRefundLineList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}
