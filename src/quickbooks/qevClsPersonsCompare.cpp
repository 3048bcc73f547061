#include "quickbooks/qevClsPersonsCompare.h"

#include "common/RaisedError.h"
#include "common/fuvModString.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/CompareGrid.h"
#include "quickbooks/CompareText.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The compared fields in the order of the difference grid.
QList<CompareGrid::Difference> fieldsOf(const qevClsPerson& a, const qevClsPerson& b)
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
        field(u"Home Phone"_s, a.HomePhone()->Number(), b.HomePhone()->Number()),
        field(u"Work Phone"_s, a.WorkPhone()->Number(), b.WorkPhone()->Number()),
        field(u"Other Phone"_s, a.OtherPhone()->Number(), b.OtherPhone()->Number()),
    };
}

} // namespace

qevClsPersonsCompare::qevClsPersonsCompare() = default;

QString qevClsPersonsCompare::separator()
{
    return fuvModString::chrOf(130);
}

const std::shared_ptr<qevClsPerson>& qevClsPersonsCompare::dbPerson() const
{
    if (!m_dbPerson)
        m_dbPerson = std::make_shared<qevClsPerson>();
    return m_dbPerson;
}

const std::shared_ptr<qevClsPerson>& qevClsPersonsCompare::qbPerson() const
{
    if (!m_qbPerson)
        m_qbPerson = std::make_shared<qevClsPerson>();
    return m_qbPerson;
}

qint16 qevClsPersonsCompare::unEqualCount() const
{
    // The flags themselves, without the texts of the difference grid.
    const bool flags[] = {companyNameEqual(), FirstNameEqual(), LastNameEqual(), streetEqual(),
                          cityEqual(),        stateEqual(),     zipEqual(),      HomePhoneEqual(),
                          WorkPhoneEqual(),   OtherPhoneEqual()};
    qint16 count = 0;
    for (const bool equal : flags)
        if (!equal)
            ++count;
    return count;
}

bool qevClsPersonsCompare::companyNameEqual() const
{
    return CompareText::sameIgnoringCase(dbPerson()->companyName(), qbPerson()->companyName());
}

bool qevClsPersonsCompare::FirstNameEqual() const
{
    return CompareText::sameIgnoringCase(dbPerson()->FirstName(), qbPerson()->FirstName());
}

bool qevClsPersonsCompare::LastNameEqual() const
{
    return CompareText::sameIgnoringCase(dbPerson()->LastName(), qbPerson()->LastName());
}

bool qevClsPersonsCompare::WorkPhoneEqual() const
{
    return CompareText::sameIgnoringCase(dbPerson()->WorkPhone()->Number(),
                                         qbPerson()->WorkPhone()->Number());
}

bool qevClsPersonsCompare::OtherPhoneEqual() const
{
    return CompareText::sameIgnoringCase(dbPerson()->OtherPhone()->Number(),
                                         qbPerson()->OtherPhone()->Number());
}

bool qevClsPersonsCompare::HomePhoneEqual() const
{
    return CompareText::sameIgnoringCase(dbPerson()->HomePhone()->Number(),
                                         qbPerson()->HomePhone()->Number());
}

bool qevClsPersonsCompare::zipEqual() const
{
    return CompareText::sameIgnoringCase(dbPerson()->address()->zip(),
                                         qbPerson()->address()->zip());
}

bool qevClsPersonsCompare::streetEqual() const
{
    return CompareText::sameIgnoringCase(dbPerson()->address()->Street(),
                                         qbPerson()->address()->Street());
}

bool qevClsPersonsCompare::stateEqual() const
{
    return CompareText::sameIgnoringCase(dbPerson()->address()->State(),
                                         qbPerson()->address()->State());
}

bool qevClsPersonsCompare::cityEqual() const
{
    return CompareText::sameIgnoringCase(dbPerson()->address()->City(),
                                         qbPerson()->address()->City());
}

bool qevClsPersonsCompare::equal() const
{
    return companyNameEqual() && FirstNameEqual() && LastNameEqual() && streetEqual() &&
           cityEqual() && stateEqual() && zipEqual() && HomePhoneEqual() && WorkPhoneEqual() &&
           OtherPhoneEqual();
}

void qevClsPersonsCompare::addToGrid(GridSink& grid) const
{
    CompareGrid::differences(grid, u"TrevalinDXM Data"_s, u"Quickbooks Data"_s,
                             fieldsOf(*dbPerson(), *qbPerson()));
}

QString qevClsPersonsCompare::ToString() const
{
    return dbPerson()->ToString() + separator() + qbPerson()->ToString();
}

void qevClsPersonsCompare::FromString(const QString& text)
{
    const QStringList parts = text.split(separator());
    dbPerson()->FromString(parts.at(0));
    if (parts.size() < 2)
        throw RaisedError(RaisedError::SubscriptOutOfRange, u"Subscript out of range"_s);
    qbPerson()->FromString(parts.at(1));
}

qint16 qevClsPersonsCompare::compareTo(const qevClsPersonsCompare& other, qint32 sideCode) const
{
    return compareKeys(sortKey(sideCode), other.sortKey(sideCode));
}

qevClsPersonsCompare::SortKey qevClsPersonsCompare::sortKey(qint32 sideCode) const
{
    if (sideCode == 11)
        return PartyCompareOrder::keyOf(*dbPerson());
    if (sideCode == 13)
        return PartyCompareOrder::keyOf(*qbPerson());
    return {};
}
