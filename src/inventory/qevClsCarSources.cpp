// The parties a vehicle record owns: the person and the companies the car
// was bought from and the employee who bought it, with their load from the
// stay's row.

#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/Recordset.h"

using namespace Qt::Literals::StringLiterals;

namespace {

template <typename T>
T& madeOnFirstUse(std::shared_ptr<T>& part)
{
    if (!part)
        part = std::make_shared<T>();
    return *part;
}

// Reads the columns of one joined party under its prefix.
class PrefixedColumns {
public:
    PrefixedColumns(const Recordset& row, const QString& prefix) : m_row(row), m_prefix(prefix) {}

    bool isNull(const QString& column) const { return m_row.isNull(m_prefix + column); }
    QString text(const QString& column) const { return m_row.text(m_prefix + column); }
    bool flag(const QString& column) const
    {
        return !isNull(column) && m_row.toBool(m_prefix + column);
    }
    // Sets the value only when the column is not Null.
    template <typename Setter>
    void textIfSet(const QString& column, Setter set) const
    {
        if (!isNull(column))
            set(text(column));
    }
    const Recordset& row() const { return m_row; }
    QString name(const QString& column) const { return m_prefix + column; }

private:
    const Recordset& m_row;
    QString m_prefix;
};

// A source company from its joined columns. A stay that names no company,
// or a company that is gone, leaves the object as it was.
void fillCompany(qevClsCompany& company, const PrefixedColumns& columns)
{
    if (columns.isNull(u"ID"_s))
        return;
    qevClsAddress& address = *company.address();
    columns.textIfSet(u"City"_s, [&](const QString& v) { address.setCity(v); });
    columns.textIfSet(u"State"_s, [&](const QString& v) { address.setState(v); });
    columns.textIfSet(u"Street_Address"_s, [&](const QString& v) { address.setStreet(v); });
    columns.textIfSet(u"Zip"_s, [&](const QString& v) { address.setZip(v); });
    columns.textIfSet(u"Fax"_s, [&](const QString& v) { company.Fax()->setNumber(v); });
    columns.textIfSet(u"Phone"_s, [&](const QString& v) { company.PhoneNumber()->setNumber(v); });
    company.isAuction = columns.flag(u"isAuction"_s);
    company.isInsuranceCompany = columns.flag(u"isInsuranceCompany"_s);
    company.isPayee = columns.flag(u"isPayee"_s);
    company.isDealer = columns.flag(u"isDealer"_s);
    company.isRepairMan = columns.flag(u"isRepairman"_s);
    company.isBank = columns.flag(u"isBank"_s);
    company.isTransferCompany = columns.flag(u"isTransferCompany"_s);
    company.companyName = columns.text(u"Company_Name"_s);
}

void fillPerson(qevClsPerson& person, const PrefixedColumns& columns)
{
    columns.textIfSet(u"Social_Security_Number"_s, [&](const QString& v) { person.setSSN(v); });
    if (!columns.isNull(u"ID"_s))
        person.setId(columns.row().toInt(columns.name(u"ID"_s)));
    columns.textIfSet(u"CompanyName"_s, [&](const QString& v) { person.setCompanyName(v); });
    qevClsAddress& address = *person.address();
    columns.textIfSet(u"City"_s, [&](const QString& v) { address.setCity(v); });
    columns.textIfSet(u"State"_s, [&](const QString& v) { address.setState(v); });
    columns.textIfSet(u"Street_Address"_s, [&](const QString& v) { address.setStreet(v); });
    columns.textIfSet(u"Zip_Code"_s, [&](const QString& v) { address.setZip(v); });
    columns.textIfSet(u"qbid"_s, [&](const QString& v) { person.setQbid(v); });
    if (!columns.isNull(u"EditSequence"_s))
        person.setEditSequence(columns.row().toInt(columns.name(u"EditSequence"_s)));
    if (!columns.isNull(u"Date_of_Birth"_s)) {
        const QDate birthDate = columns.row().toDate(columns.name(u"Date_of_Birth"_s));
        if (birthDate.isValid())
            person.setBirthDate(birthDate);
    }
    columns.textIfSet(u"Texas_Drivers_License_Number"_s,
                      [&](const QString& v) { person.setDriversLicense(v); });
    columns.textIfSet(u"Home_Phone_Number"_s,
                      [&](const QString& v) { person.HomePhone()->setNumber(v); });
    columns.textIfSet(u"Other_Phone_Number"_s,
                      [&](const QString& v) { person.OtherPhone()->setNumber(v); });
    columns.textIfSet(u"Work_Phone_Number"_s,
                      [&](const QString& v) { person.WorkPhone()->setNumber(v); });
    columns.textIfSet(u"First_Name"_s, [&](const QString& v) { person.setFirstName(v); });
    columns.textIfSet(u"Last_Name"_s, [&](const QString& v) { person.setLastName(v); });
}

} // namespace

qevClsPerson& qevClsCar::IndividualSource() const
{
    return madeOnFirstUse(m_individualSource);
}

void qevClsCar::setIndividualSource(std::shared_ptr<qevClsPerson> person)
{
    if (person)
        m_individualSource = std::move(person);
}

qevClsCompany& qevClsCar::auctionSource() const
{
    return madeOnFirstUse(m_auctionSource);
}

void qevClsCar::setAuctionSource(std::shared_ptr<qevClsCompany> company)
{
    if (company)
        m_auctionSource = std::move(company);
}

qevClsCompany& qevClsCar::DealerSource() const
{
    return madeOnFirstUse(m_dealerSource);
}

void qevClsCar::setDealerSource(std::shared_ptr<qevClsCompany> company)
{
    if (company)
        m_dealerSource = std::move(company);
}

qevClsEmployee& qevClsCar::boughtBy() const
{
    return madeOnFirstUse(m_boughtBy);
}

void qevClsCar::setBoughtBy(std::shared_ptr<qevClsEmployee> employee)
{
    if (employee)
        m_boughtBy = std::move(employee);
}

qint64 qevClsCar::individualSourceId() const
{
    return IndividualSource().id();
}

void qevClsCar::setIndividualSourceId(qint64 id)
{
    IndividualSource().setId(qint32(id));
}

const QString& qevClsCar::individualSourceSSN() const
{
    return IndividualSource().SSN();
}

void qevClsCar::setIndividualSourceSSN(const QString& ssn)
{
    IndividualSource().setSSN(ssn);
}

qint64 qevClsCar::auctionSourceId() const
{
    return auctionSource().companyid;
}

void qevClsCar::setAuctionSourceId(qint64 id)
{
    auctionSource().companyid = qint32(id);
}

qint64 qevClsCar::dealerSourceId() const
{
    return DealerSource().companyid;
}

void qevClsCar::setDealerSourceId(qint64 id)
{
    DealerSource().companyid = qint32(id);
}

qint64 qevClsCar::boughtById() const
{
    return boughtBy().id();
}

void qevClsCar::setBoughtById(qint64 id)
{
    boughtBy().setId(qint32(id));
}

const QString& qevClsCar::boughtByDisplay() const
{
    return boughtBy().Display_ID();
}

void qevClsCar::setBoughtByDisplay(const QString& loginName)
{
    boughtBy().setDisplay_ID(loginName);
}

void qevClsCar::loadSources(const Recordset& row)
{
    // The companies are also kept by the ids the stay names, so that a
    // later save writes the same sources back.
    if (m_loadAuctionSource) {
        auctionSource().companyid =
            row.isNull(u"Auction_Source"_s) ? 0 : row.toInt(u"Auction_Source"_s);
        fillCompany(auctionSource(), PrefixedColumns(row, u"auc_"_s));
    }
    if (m_loadDealerSource) {
        DealerSource().companyid =
            row.isNull(u"Dealer_Source"_s) ? -1 : row.toInt(u"Dealer_Source"_s);
        fillCompany(DealerSource(), PrefixedColumns(row, u"dlr_"_s));
    }
    if (m_loadIndividualSource)
        fillPerson(IndividualSource(), PrefixedColumns(row, u"ind_"_s));
}
