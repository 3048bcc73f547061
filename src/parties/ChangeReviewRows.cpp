#include "parties/ChangeReviewRows.h"

#include "admin/qevClsCounty.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "common/ValueText.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"

#include <tuple>

namespace ChangeReviewRowsBuild {
// Texts compare exactly: a change of case or of blanks is a change.
void addIfChanged(QList<ChangeReviewRows::Row>& rows, const QString& label, const QString& oldText,
                  const QString& newText)
{
    if (oldText != newText)
        rows.append({label, oldText, newText});
}

// Dates read as the program's short dates everywhere (3/15/2004), so the
// no-date value shows as 1/1/1900, never with a two-digit year.
void addDate(QList<ChangeReviewRows::Row>& rows, const QString& label, const QDate& oldDate,
             const QDate& newDate)
{
    if (oldDate == newDate)
        return;
    rows.append({label, ValueText::fromDate(oldDate), ValueText::fromDate(newDate)});
}

// A linked record is compared by its id and shown by its name or rate, so a
// move to another record of the same name still gets a row.
void addLinked(QList<ChangeReviewRows::Row>& rows, const QString& label, qint64 oldId, qint64 newId,
               const QString& oldText, const QString& newText)
{
    if (oldId != newId)
        rows.append({label, oldText, newText});
}

void addAddress(QList<ChangeReviewRows::Row>& rows, const qevClsAddress& before,
                const qevClsAddress& after)
{
    addIfChanged(rows, QStringLiteral("Street"), before.Street(), after.Street());
    addIfChanged(rows, QStringLiteral("City"), before.City(), after.City());
    addIfChanged(rows, QStringLiteral("State"), before.State(), after.State());
    addIfChanged(rows, QStringLiteral("Zip Code"), before.zip(), after.zip());
}
} // namespace ChangeReviewRowsBuild

QList<ChangeReviewRows::Row> ChangeReviewRows::customerRows(const qevClsPerson& oldCust,
                                                            const qevClsPerson& newCust)
{
    using ChangeReviewRowsBuild::addIfChanged;
    QList<Row> rows;
    addIfChanged(rows, QStringLiteral("Company Name"), oldCust.companyName(),
                 newCust.companyName());
    addIfChanged(rows, QStringLiteral("SSN"), oldCust.SSN(), newCust.SSN());
    addIfChanged(rows, QStringLiteral("First Name"), oldCust.FirstName(), newCust.FirstName());
    addIfChanged(rows, QStringLiteral("Last Name"), oldCust.LastName(), newCust.LastName());
    ChangeReviewRowsBuild::addAddress(rows, *oldCust.address(), *newCust.address());
    ChangeReviewRowsBuild::addDate(rows, QStringLiteral("Birthdate"), oldCust.BirthDate(),
                                   newCust.BirthDate());
    addIfChanged(rows, QStringLiteral("Drivers License"), oldCust.DriversLicense(),
                 newCust.DriversLicense());
    addIfChanged(rows, QStringLiteral("Home Phone"), oldCust.HomePhone()->Number(),
                 newCust.HomePhone()->Number());
    addIfChanged(rows, QStringLiteral("Work Phone"), oldCust.WorkPhone()->Number(),
                 newCust.WorkPhone()->Number());
    addIfChanged(rows, QStringLiteral("Other Phone"), oldCust.OtherPhone()->Number(),
                 newCust.OtherPhone()->Number());
    addIfChanged(rows, QStringLiteral("Phone"), oldCust.Phone()->Number(),
                 newCust.Phone()->Number());
    addIfChanged(rows, QStringLiteral("Fax"), oldCust.Fax()->Number(), newCust.Fax()->Number());
    return rows;
}

QList<ChangeReviewRows::Row> ChangeReviewRows::otherNameRows(const qevClsOtherName& oldOther,
                                                             const qevClsOtherName& newOther)
{
    using ChangeReviewRowsBuild::addIfChanged;
    QList<Row> rows;
    addIfChanged(rows, QStringLiteral("Company Name"), oldOther.companyName(),
                 newOther.companyName());
    addIfChanged(rows, QStringLiteral("First Name"), oldOther.FirstName(), newOther.FirstName());
    addIfChanged(rows, QStringLiteral("Last Name"), oldOther.LastName(), newOther.LastName());
    ChangeReviewRowsBuild::addAddress(rows, *oldOther.address(), *newOther.address());
    addIfChanged(rows, QStringLiteral("Other Phone"), oldOther.OtherPhone()->Number(),
                 newOther.OtherPhone()->Number());
    addIfChanged(rows, QStringLiteral("Phone"), oldOther.Phone()->Number(),
                 newOther.Phone()->Number());
    addIfChanged(rows, QStringLiteral("Fax"), oldOther.Fax()->Number(), newOther.Fax()->Number());
    return rows;
}

QList<ChangeReviewRows::Row> ChangeReviewRows::locationRows(const qevClsDealer& oldLocation,
                                                            const qevClsDealer& newLocation)
{
    using ChangeReviewRowsBuild::addIfChanged;
    using ChangeReviewRowsBuild::addLinked;
    const qevClsDealer& o = oldLocation;
    const qevClsDealer& n = newLocation;
    QList<Row> rows;
    addIfChanged(rows, QStringLiteral("Company Owner"), o.companyOwner(), n.companyOwner());
    // A location lists its address parts city first.
    addIfChanged(rows, QStringLiteral("City"), o.address().City(), n.address().City());
    addIfChanged(rows, QStringLiteral("State"), o.address().State(), n.address().State());
    addIfChanged(rows, QStringLiteral("Street"), o.address().Street(), n.address().Street());
    addIfChanged(rows, QStringLiteral("Zip Code"), o.address().zip(), n.address().zip());
    addIfChanged(rows, QStringLiteral("Company Name"), o.companyName(), n.companyName());
    addLinked(rows, QStringLiteral("County"), o.county().id(), n.county().id(),
              o.county().CountyName(), n.county().CountyName());
    addLinked(rows, QStringLiteral("Current Car Sales Tax"), o.currentCarSalesTax().TaxID(),
              n.currentCarSalesTax().TaxID(),
              ValueText::fromDouble(o.currentCarSalesTax().TaxRate()),
              ValueText::fromDouble(n.currentCarSalesTax().TaxRate()));
    addLinked(rows, QStringLiteral("Current Sales Tax"), o.CurrentSalesTax().TaxID(),
              n.CurrentSalesTax().TaxID(), ValueText::fromDouble(o.CurrentSalesTax().TaxRate()),
              ValueText::fromDouble(n.CurrentSalesTax().TaxRate()));
    addIfChanged(rows, QStringLiteral("Dealer Number"), o.DealerNumber(), n.DealerNumber());
    addIfChanged(rows, QStringLiteral("Fax"), o.Fax().Number(), n.Fax().Number());
    if (o.isActiveLocation() != n.isActiveLocation())
        rows.append({QStringLiteral("Active Location"), ValueText::fromBool(o.isActiveLocation()),
                     ValueText::fromBool(n.isActiveLocation())});
    addIfChanged(rows, QStringLiteral("Location Name"), o.locationName(), n.locationName());
    if (o.Password() != n.Password())
        rows.append({QStringLiteral("Password"), QString(), QString()});
    addIfChanged(rows, QStringLiteral("Phone 1"), o.Phone1().Number(), n.Phone1().Number());
    addIfChanged(rows, QStringLiteral("Phone 2"), o.Phone2().Number(), n.Phone2().Number());
    if (o.Port() != n.Port())
        rows.append({QStringLiteral("Port"), QString::number(o.Port()), QString::number(n.Port())});
    addLinked(rows, QStringLiteral("Tax Jurisdiction"), o.taxJurisdiction().id(),
              n.taxJurisdiction().id(), o.taxJurisdiction().JurisdictionName(),
              n.taxJurisdiction().JurisdictionName());
    addIfChanged(rows, QStringLiteral("Tax Number"), o.TaxNumber(), n.TaxNumber());
    return rows;
}

QList<ChangeReviewRows::Row> ChangeReviewRows::countyRows(const qevClsCounty& oldCounty,
                                                          const qevClsCounty& newCounty)
{
    using ChangeReviewRowsBuild::addIfChanged;
    const qevClsCounty& o = oldCounty;
    const qevClsCounty& n = newCounty;
    QList<Row> rows;
    addIfChanged(rows, QStringLiteral("County Name"), o.CountyName(), n.CountyName());
    addIfChanged(rows, QStringLiteral("Tax Assessor"), o.TaxAssesor(), n.TaxAssesor());
    addIfChanged(rows, QStringLiteral("Appraisal District "), o.AppraisalDistrict(),
                 n.AppraisalDistrict());
    addIfChanged(rows, QStringLiteral("Appraisal District Account Number"),
                 o.AppraisalDistrictAccountNumber(), n.AppraisalDistrictAccountNumber());
    addIfChanged(rows, QStringLiteral("Tax Office Phone"), o.TaxOfficePhone().Number(),
                 n.TaxOfficePhone().Number());
    addIfChanged(rows, QStringLiteral("Appraisal District Phone"),
                 o.AppraisalDistrictPhone().Number(), n.AppraisalDistrictPhone().Number());
    for (const auto& [prefix, oldAddress, newAddress] :
         {std::tuple<QString, const qevClsAddress*, const qevClsAddress*>{
              QStringLiteral("Appraisal "), &o.appraisalAddress(), &n.appraisalAddress()},
          std::tuple<QString, const qevClsAddress*, const qevClsAddress*>{
              QStringLiteral("Assessor "), &o.assessorAddress(), &n.assessorAddress()}}) {
        addIfChanged(rows, prefix + QStringLiteral("Street"), oldAddress->Street(),
                     newAddress->Street());
        addIfChanged(rows, prefix + QStringLiteral("City"), oldAddress->City(), newAddress->City());
        addIfChanged(rows, prefix + QStringLiteral("State"), oldAddress->State(),
                     newAddress->State());
        addIfChanged(rows, prefix + QStringLiteral("Zip Code"), oldAddress->zip(),
                     newAddress->zip());
    }
    return rows;
}

QList<ChangeReviewRows::Row> ChangeReviewRows::employeeRows(const qevClsEmployee& oldEmployee,
                                                            const qevClsEmployee& newEmployee)
{
    using ChangeReviewRowsBuild::addIfChanged;
    const qevClsPerson& o = *oldEmployee.personalInfo;
    const qevClsPerson& n = *newEmployee.personalInfo;
    QList<Row> rows;
    addIfChanged(rows, QStringLiteral("SSN"), o.SSN(), n.SSN());
    addIfChanged(rows, QStringLiteral("First Name"), o.FirstName(), n.FirstName());
    addIfChanged(rows, QStringLiteral("Last Name"), o.LastName(), n.LastName());
    ChangeReviewRowsBuild::addAddress(rows, *o.address(), *n.address());
    ChangeReviewRowsBuild::addDate(rows, QStringLiteral("Birthdate"), o.BirthDate(), n.BirthDate());
    addIfChanged(rows, QStringLiteral("Drivers License"), o.DriversLicense(), n.DriversLicense());
    addIfChanged(rows, QStringLiteral("Home Phone"), o.HomePhone()->Number(),
                 n.HomePhone()->Number());
    addIfChanged(rows, QStringLiteral("Work Phone"), o.WorkPhone()->Number(),
                 n.WorkPhone()->Number());
    addIfChanged(rows, QStringLiteral("Other Phone"), o.OtherPhone()->Number(),
                 n.OtherPhone()->Number());
    addIfChanged(rows, QStringLiteral("Login Display"), oldEmployee.Display_ID(),
                 newEmployee.Display_ID());
    ChangeReviewRowsBuild::addDate(rows, QStringLiteral("Hire Date"), oldEmployee.hireDate(),
                                   newEmployee.hireDate());
    ChangeReviewRowsBuild::addDate(rows, QStringLiteral("Release Date"), oldEmployee.DateReleased(),
                                   newEmployee.DateReleased());
    if (oldEmployee.current_Employee() != newEmployee.current_Employee())
        rows.append({QStringLiteral("Current Employee"),
                     ValueText::fromBool(oldEmployee.current_Employee()),
                     ValueText::fromBool(newEmployee.current_Employee())});
    return rows;
}
