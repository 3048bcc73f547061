#include "quickbooks/qevClsOtherNameCompare.h"

#include "common/RaisedError.h"
#include "common/fuvModString.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/CompareGrid.h"
#include "quickbooks/CompareText.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The compared fields in the order of the difference grid.
QList<CompareGrid::Difference> fieldsOf(const qevClsOtherName& a, const qevClsOtherName& b)
{
    const auto field = [](const QString& label, const QString& x, const QString& y) {
        return CompareGrid::Difference{CompareText::sameIgnoringCase(x, y), label, x, y};
    };
    return {
        field(u"Company Name"_s, a.companyName(), b.companyName()),
        field(u"First Name"_s, a.FirstName(), b.FirstName()),
        field(u"Last Name"_s, a.LastName(), b.LastName()),
        field(u"Street"_s, a.address()->Street(), b.address()->Street()),
        field(u"City"_s, a.address()->City(), b.address()->City()),
        field(u"State"_s, a.address()->State(), b.address()->State()),
        field(u"Zip Code"_s, a.address()->zip(), b.address()->zip()),
        field(u"Phone"_s, a.Phone()->Number(), b.Phone()->Number()),
        field(u"Other Phone"_s, a.OtherPhone()->Number(), b.OtherPhone()->Number()),
    };
}

} // namespace

qevClsOtherNameCompare::qevClsOtherNameCompare() = default;

QString qevClsOtherNameCompare::separator()
{
    return fuvModString::chrOf(130);
}

const std::shared_ptr<qevClsOtherName>& qevClsOtherNameCompare::dbOther() const
{
    if (!m_dbOther)
        m_dbOther = std::make_shared<qevClsOtherName>();
    return m_dbOther;
}

const std::shared_ptr<qevClsOtherName>& qevClsOtherNameCompare::qbOther() const
{
    if (!m_qbOther)
        m_qbOther = std::make_shared<qevClsOtherName>();
    return m_qbOther;
}

qint16 qevClsOtherNameCompare::unEqualCount() const
{
    qint16 count = 0;
    for (const CompareGrid::Difference& field : fieldsOf(*dbOther(), *qbOther()))
        if (!field.equal)
            ++count;
    return count;
}

bool qevClsOtherNameCompare::companyNameEqual() const
{
    return CompareText::sameIgnoringCase(dbOther()->companyName(), qbOther()->companyName());
}

bool qevClsOtherNameCompare::FirstNameEqual() const
{
    return CompareText::sameIgnoringCase(dbOther()->FirstName(), qbOther()->FirstName());
}

bool qevClsOtherNameCompare::LastNameEqual() const
{
    return CompareText::sameIgnoringCase(dbOther()->LastName(), qbOther()->LastName());
}

bool qevClsOtherNameCompare::OtherPhoneEqual() const
{
    return CompareText::sameIgnoringCase(dbOther()->OtherPhone()->Number(),
                                         qbOther()->OtherPhone()->Number());
}

bool qevClsOtherNameCompare::phoneEqual() const
{
    return CompareText::sameIgnoringCase(dbOther()->Phone()->Number(),
                                         qbOther()->Phone()->Number());
}

bool qevClsOtherNameCompare::zipEqual() const
{
    return CompareText::sameIgnoringCase(dbOther()->address()->zip(), qbOther()->address()->zip());
}

bool qevClsOtherNameCompare::streetEqual() const
{
    return CompareText::sameIgnoringCase(dbOther()->address()->Street(),
                                         qbOther()->address()->Street());
}

bool qevClsOtherNameCompare::stateEqual() const
{
    return CompareText::sameIgnoringCase(dbOther()->address()->State(),
                                         qbOther()->address()->State());
}

bool qevClsOtherNameCompare::cityEqual() const
{
    return CompareText::sameIgnoringCase(dbOther()->address()->City(),
                                         qbOther()->address()->City());
}

bool qevClsOtherNameCompare::equal() const
{
    return unEqualCount() == 0;
}

void qevClsOtherNameCompare::addToGrid(GridSink& grid) const
{
    CompareGrid::differences(grid, u"TrevalinDXM Data"_s, u"Quickbooks Data"_s,
                             fieldsOf(*dbOther(), *qbOther()));
}

QString qevClsOtherNameCompare::ToString() const
{
    return dbOther()->ToString() + separator() + qbOther()->ToString();
}

void qevClsOtherNameCompare::FromString(const QString& text)
{
    const QStringList parts = text.split(separator());
    dbOther()->FromString(parts.at(0));
    if (parts.size() < 2)
        throw RaisedError(RaisedError::SubscriptOutOfRange, u"Subscript out of range"_s);
    qbOther()->FromString(parts.at(1));
}

qint16 qevClsOtherNameCompare::compareTo(const qevClsOtherNameCompare& other, qint32 sideCode) const
{
    return compareKeys(sortKey(sideCode), other.sortKey(sideCode));
}

qevClsOtherNameCompare::SortKey qevClsOtherNameCompare::sortKey(qint32 sideCode) const
{
    if (sideCode == 11)
        return PartyCompareOrder::keyOf(*dbOther());
    if (sideCode == 13)
        return PartyCompareOrder::keyOf(*qbOther());
    return {};
}
