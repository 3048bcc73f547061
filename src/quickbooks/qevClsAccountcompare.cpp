#include "quickbooks/qevClsAccountcompare.h"

#include "accounting/qevClsAccount.h"
#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "quickbooks/CompareGrid.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<CompareGrid::Difference> fieldsOf(const qevClsAccount& qb, const qevClsAccount& dxm)
{
    const auto field = [](const QString& label, const QString& x, const QString& y) {
        return CompareGrid::Difference{x == y, label, x, y};
    };
    return {
        field(u"Account Name"_s, qb.acctName, dxm.acctName),
        field(u"Number"_s, qb.Number, dxm.Number),
        field(u"Account Number"_s, qb.AccountNumber, dxm.AccountNumber),
        field(u"Description"_s, qb.description, dxm.description),
    };
}

QDomElement accountChild(const QDomElement& element, const QString& name)
{
    const QDomElement child = fuvModXml::childNode(element, name).toElement();
    if (child.isNull())
        throw RaisedError(RaisedError::ObjectNotSet, u"Object variable not set"_s);
    return child;
}

} // namespace

const std::shared_ptr<qevClsAccount>& qevClsAccountcompare::qbAccount() const
{
    if (!m_qb)
        m_qb = std::make_shared<qevClsAccount>();
    return m_qb;
}

const std::shared_ptr<qevClsAccount>& qevClsAccountcompare::dxmAccount() const
{
    if (!m_dxm)
        m_dxm = std::make_shared<qevClsAccount>();
    return m_dxm;
}

void qevClsAccountcompare::addToGrid(GridSink& grid) const
{
    CompareGrid::differences(grid, u"QuickBooks Data"_s, u"TrevalinDXM Data"_s,
                             fieldsOf(*qbAccount(), *dxmAccount()));
}

qint16 qevClsAccountcompare::unEqualCount() const
{
    qint16 count = 0;
    for (const CompareGrid::Difference& field : fieldsOf(*qbAccount(), *dxmAccount()))
        if (!field.equal)
            ++count;
    return count;
}

bool qevClsAccountcompare::acctNameEqual() const
{
    return qbAccount()->acctName == dxmAccount()->acctName;
}

bool qevClsAccountcompare::NumberEqual() const
{
    return qbAccount()->Number == dxmAccount()->Number;
}

bool qevClsAccountcompare::acctNumberEqual() const
{
    return qbAccount()->AccountNumber == dxmAccount()->AccountNumber;
}

bool qevClsAccountcompare::descEqual() const
{
    return qbAccount()->description == dxmAccount()->description;
}

QDomElement qevClsAccountcompare::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(dxmAccount()->ExportElement(u"dxmAccount"_s));
    element.appendChild(qbAccount()->ExportElement(u"qbAccount"_s));
    return element;
}

void qevClsAccountcompare::ImportElement(const QDomElement& element)
{
    dxmAccount()->ImportElement(accountChild(element, u"dxmAccount"_s));
    qbAccount()->ImportElement(accountChild(element, u"qbAccount"_s));
}

QString qevClsAccountcompare::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsAccountCompare"_s));
}

void qevClsAccountcompare::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}
