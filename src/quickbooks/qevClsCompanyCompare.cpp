#include "quickbooks/qevClsCompanyCompare.h"

#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/CompareGrid.h"
#include "quickbooks/CompareText.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<CompareGrid::Difference> fieldsOf(const qevClsCompany& a, const qevClsCompany& b)
{
    const auto field = [](const QString& label, const QString& x, const QString& y) {
        return CompareGrid::Difference{CompareText::sameIgnoringCase(x, y), label, x, y};
    };
    return {
        field(u"Company Name"_s, a.companyName, b.companyName),
        field(u"Street"_s, a.address()->Street(), b.address()->Street()),
        field(u"City"_s, a.address()->City(), b.address()->City()),
        field(u"State"_s, a.address()->State(), b.address()->State()),
        field(u"Zip Code"_s, a.address()->zip(), b.address()->zip()),
        field(u"Phone"_s, a.PhoneNumber()->Number(), b.PhoneNumber()->Number()),
        field(u"Fax"_s, a.Fax()->Number(), b.Fax()->Number()),
    };
}

QDomElement companyChild(const QDomElement& element, const QString& name)
{
    const QDomElement child = fuvModXml::childNode(element, name).toElement();
    if (child.isNull())
        throw RaisedError(RaisedError::ObjectNotSet, u"Object variable not set"_s);
    return child;
}

} // namespace

const std::shared_ptr<qevClsCompany>& qevClsCompanyCompare::dbCompany() const
{
    if (!m_db)
        m_db = std::make_shared<qevClsCompany>();
    return m_db;
}

const std::shared_ptr<qevClsCompany>& qevClsCompanyCompare::qbCompany() const
{
    if (!m_qb)
        m_qb = std::make_shared<qevClsCompany>();
    return m_qb;
}

qint16 qevClsCompanyCompare::unEqualCount() const
{
    qint16 count = 0;
    for (const CompareGrid::Difference& field : fieldsOf(*dbCompany(), *qbCompany()))
        if (!field.equal)
            ++count;
    return count;
}

bool qevClsCompanyCompare::nameEqual() const
{
    return CompareText::sameIgnoringCase(dbCompany()->companyName, qbCompany()->companyName);
}

bool qevClsCompanyCompare::stateEqual() const
{
    return CompareText::sameIgnoringCase(dbCompany()->address()->State(),
                                         qbCompany()->address()->State());
}

bool qevClsCompanyCompare::streetEqual() const
{
    return CompareText::sameIgnoringCase(dbCompany()->address()->Street(),
                                         qbCompany()->address()->Street());
}

bool qevClsCompanyCompare::cityEqual() const
{
    return CompareText::sameIgnoringCase(dbCompany()->address()->City(),
                                         qbCompany()->address()->City());
}

bool qevClsCompanyCompare::zipEqual() const
{
    return CompareText::sameIgnoringCase(dbCompany()->address()->zip(),
                                         qbCompany()->address()->zip());
}

bool qevClsCompanyCompare::phoneEqual() const
{
    return CompareText::sameIgnoringCase(dbCompany()->PhoneNumber()->Number(),
                                         qbCompany()->PhoneNumber()->Number());
}

bool qevClsCompanyCompare::faxEqual() const
{
    return CompareText::sameIgnoringCase(dbCompany()->Fax()->Number(),
                                         qbCompany()->Fax()->Number());
}

bool qevClsCompanyCompare::equal() const
{
    return unEqualCount() == 0;
}

void qevClsCompanyCompare::addToGrid(GridSink& grid) const
{
    CompareGrid::differences(grid, u"TrevalinDXM Data"_s, u"Quickbooks Data"_s,
                             fieldsOf(*dbCompany(), *qbCompany()));
}

qint16 qevClsCompanyCompare::compareTo(const qevClsCompanyCompare& other, qint32 sideCode) const
{
    return compareKeys(sortKey(sideCode), other.sortKey(sideCode));
}

qevClsCompanyCompare::SortKey qevClsCompanyCompare::sortKey(qint32 sideCode) const
{
    if (sideCode == 11)
        return SortKey{true, dbCompany()->companyName};
    if (sideCode == 13)
        return SortKey{true, qbCompany()->companyName};
    return {};
}

qint16 qevClsCompanyCompare::compareKeys(const SortKey& a, const SortKey& b)
{
    if (!a.ranked || !b.ranked)
        return 0;
    return CompareText::order(a.name, b.name);
}

QDomElement qevClsCompanyCompare::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(dbCompany()->ExportElement(u"db"_s));
    element.appendChild(qbCompany()->ExportElement(u"qb"_s));
    return element;
}

void qevClsCompanyCompare::ImportElement(const QDomElement& element)
{
    qbCompany()->ImportElement(companyChild(element, u"qb"_s));
    dbCompany()->ImportElement(companyChild(element, u"db"_s));
}

QString qevClsCompanyCompare::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsCompanyCompare"_s));
}

void qevClsCompanyCompare::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}
