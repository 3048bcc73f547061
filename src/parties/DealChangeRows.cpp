#include "parties/DealChangeRows.h"

#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsInsuranceInfo.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"

#include <QDate>
#include <QLocale>
#include <QSet>

namespace DealChangeRowsBuild {
using Rows = QList<ChangeReviewRows::Row>;

// An empty text and an unset one are the same; otherwise exact, case
// included, without trimming.
void addText(Rows& rows, const QString& label, const QString& before, const QString& after)
{
    if (before != after)
        rows.append({label, before, after});
}

// The shortest decimal form without grouping, as a reviewer reads numbers:
// with the decimal separator of the user's locale.
QString amountText(double value)
{
    return ValueText::fromDouble(value).replace(u'.', QLocale().decimalPoint());
}

// Amounts and rates compare as stored, without rounding.
void addAmount(Rows& rows, const QString& label, double before, double after)
{
    if (before != after)
        rows.append({label, amountText(before), amountText(after)});
}

void addWhole(Rows& rows, const QString& label, qint64 before, qint64 after)
{
    if (before != after)
        rows.append({label, ValueText::fromLong(before), ValueText::fromLong(after)});
}

void addFlag(Rows& rows, const QString& label, bool before, bool after)
{
    if (before != after)
        rows.append({label, ValueText::fromBool(before), ValueText::fromBool(after)});
}

void addDay(Rows& rows, const QString& label, const QDate& before, const QDate& after)
{
    if (before != after)
        rows.append({label, ValueText::fromDate(before), ValueText::fromDate(after)});
}

// Names in one list and not in the other; membership alone counts, so a name
// listed twice on one side and once on the other gives no row.
void addMembership(Rows& rows, const QString& label, const QStringList& before,
                   const QStringList& after)
{
    const QSet<QString> oldNames(before.cbegin(), before.cend());
    const QSet<QString> newNames(after.cbegin(), after.cend());
    for (const QString& name : after)
        if (!oldNames.contains(name))
            rows.append({label, name, QStringLiteral("add")});
    for (const QString& name : before)
        if (!newNames.contains(name))
            rows.append({label, name, QStringLiteral("remove")});
}

QStringList colourNames(const qevClsCar& car)
{
    QStringList names;
    for (const auto& colour : car.color().NewEnum())
        names.append(colour->color());
    return names;
}

QStringList featureNames(const qevClsCar& car)
{
    QStringList names;
    for (const auto& feature : car.Features().NewEnum())
        names.append(feature->Feature());
    return names;
}

void addNoteRows(Rows& rows, const qevClsAccountTable& before, const qevClsAccountTable& after)
{
    addAmount(rows, QStringLiteral("Late rate"), before.lateRate(), after.lateRate());
    addAmount(rows, QStringLiteral("Minimum Late Amount"), before.minLateAmount(),
              after.minLateAmount());
    addWhole(rows, QStringLiteral("Minimum Late Days"), before.minLateDays(), after.minLateDays());
    addFlag(rows, QStringLiteral("Charge Late Fees"), before.chargeLateFees(),
            after.chargeLateFees());
    const qevClsInsuranceInfo& oldIns = before.insuranceInfo();
    const qevClsInsuranceInfo& newIns = after.insuranceInfo();
    addText(rows, QStringLiteral("Insurance Agent Name"), oldIns.AgentName(), newIns.AgentName());
    addText(rows, QStringLiteral("Insurance Agent Phone Number"), oldIns.AgentPhone().Number(),
            newIns.AgentPhone().Number());
    addText(rows, QStringLiteral("Insurance Company Name"), oldIns.companyName(),
            newIns.companyName());
    addText(rows, QStringLiteral("Insurance Company Phone"), oldIns.CompanyPhone().Number(),
            newIns.CompanyPhone().Number());
    addText(rows, QStringLiteral("Insurance Coverage"), oldIns.Coverage(), newIns.Coverage());
    addDay(rows, QStringLiteral("Insurance Expiration Date"), oldIns.ExpirationDate(),
           newIns.ExpirationDate());
    addText(rows, QStringLiteral("Insurance Policy Number"), oldIns.PolicyNumber(),
            newIns.PolicyNumber());
}

void addPersonRows(Rows& rows, const QString& who, const qevClsPerson& before,
                   const qevClsPerson& after)
{
    const auto label = [&who](const char* field) -> QString {
        return who + QLatin1String(field);
    };
    addText(rows, label(" City"), before.address()->City(), after.address()->City());
    addText(rows, label(" State"), before.address()->State(), after.address()->State());
    addText(rows, label(" Street"), before.address()->Street(), after.address()->Street());
    addText(rows, label(" Zip"), before.address()->zip(), after.address()->zip());
    addDay(rows, label(" Birth date"), before.BirthDate(), after.BirthDate());
    addText(rows, label(" Drivers License"), before.DriversLicense(), after.DriversLicense());
    addText(rows, label(" First Name"), before.FirstName(), after.FirstName());
    addText(rows, label(" Last Name"), before.LastName(), after.LastName());
    addText(rows, label(" CompanyName"), before.companyName(), after.companyName());
    addText(rows, label(" Home Phone"), before.HomePhone()->Number(), after.HomePhone()->Number());
    addText(rows, label(" Other Phone Number"), before.OtherPhone()->Number(),
            after.OtherPhone()->Number());
    addText(rows, label(" SSN"), before.SSN(), after.SSN());
    addText(rows, label(" Work Number"), before.WorkPhone()->Number(), after.WorkPhone()->Number());
    addText(rows, label(" Phone Number"), before.Phone()->Number(), after.Phone()->Number());
    addText(rows, label(" Fax Number"), before.Fax()->Number(), after.Fax()->Number());
}

// A customer is there when its SSN is. Removed or added customers get one
// row and nothing else; customer 2's on-title mark comes before its rows.
void addCustomerRows(Rows& rows, const QString& who, const qevClsPerson& before,
                     const qevClsPerson& after, const ChangeReviewRows::Row* onTitle)
{
    const bool hadOne = !before.SSN().isEmpty();
    const bool hasOne = !after.SSN().isEmpty();
    if (hadOne && !hasOne) {
        rows.append({who + QLatin1Char(' '), before.SSN(), QStringLiteral("removed")});
        return;
    }
    if (!hadOne && hasOne) {
        rows.append({who, QStringLiteral("N/A"), QStringLiteral("added")});
        return;
    }
    if (!hadOne)
        return;
    if (onTitle)
        rows.append(*onTitle);
    addPersonRows(rows, who, before, after);
}

void addCompanyRows(Rows& rows, const QString& before, const QString& after)
{
    if (before.isEmpty() && after.isEmpty())
        return;
    if (!before.isEmpty() && after.isEmpty()) {
        rows.append({QStringLiteral("Customer Company"), before, QStringLiteral("removed")});
        return;
    }
    if (before.isEmpty())
        rows.append(
            {QStringLiteral("Customer Company"), QStringLiteral("N/A"), QStringLiteral("added")});
    addText(rows, QStringLiteral("Company Name"), before, after);
}

// The auction is compared by id (-1: none); a renamed company of the same id
// gives no row.
void addAuctionRows(Rows& rows, const qevClsCompany& before, const qevClsCompany& after)
{
    const QString label = QStringLiteral("Sold Through Auction");
    if (before.companyid == -1 && after.companyid != -1)
        rows.append({label, QStringLiteral("N/A"), QStringLiteral("added--") + after.companyName});
    else if (before.companyid != -1 && after.companyid == -1)
        rows.append({label, before.companyName, QStringLiteral("removed")});
    else if (before.companyid != after.companyid)
        rows.append({label, before.companyName, after.companyName});
}

// A changed title type completes the new title entry: "No Title" or
// "Title In", entered today. The completion date must have been chosen.
void addTitleTypeRow(Rows& rows, const qevClsTitle& before, qevClsTitle& after,
                     qevClsErrorMsgs& errors)
{
    if (before.TitleType() == after.TitleType())
        return;
    if (after.TitleCompleteDate() == EmptyDates::noDate())
        errors.Add(QStringLiteral("Please choose a title-in date"));
    after.setTransaction(after.TitleType() == QLatin1String("No Title")
                             ? QStringLiteral("No Title")
                             : QStringLiteral("Title In"));
    after.setDateEntered(QDate::currentDate());
    rows.append({QStringLiteral("Title Type"), before.TitleType(), after.TitleType()});
}

void addVehicleRows(Rows& rows, const qevClsCar& before, qevClsCar& after, qevClsErrorMsgs& errors)
{
    addText(rows, QStringLiteral("Vin"), before.Vin(), after.Vin());
    addText(rows, QStringLiteral("Stock ID"), before.StockId(), after.StockId());
    addWhole(rows, QStringLiteral("Year"), before.Year(), after.Year());
    addText(rows, QStringLiteral("Make"), before.Make(), after.Make());
    addText(rows, QStringLiteral("Model"), before.Model(), after.Model());
    addText(rows, QStringLiteral("Body"), before.body(), after.body());
    if (before.boughtBy().id() != after.boughtBy().id())
        rows.append({QStringLiteral("Buyer"), before.boughtBy().Display_ID(),
                     after.boughtBy().Display_ID()});
    addAmount(rows, QStringLiteral("ACV"), before.acv(), after.acv());
    addMembership(rows, QStringLiteral("Color"), colourNames(before), colourNames(after));
    addMembership(rows, QStringLiteral("Feature"), featureNames(before), featureNames(after));
    addWhole(rows, QStringLiteral("Mileage"), before.Mileage(), after.Mileage());
    addText(rows, QStringLiteral("Plates"), before.LicensePlateNumber(),
            after.LicensePlateNumber());
    addDay(rows, QStringLiteral("Plate Expiration Date"), before.PlateExirationDate(),
           after.PlateExirationDate());
    addDay(rows, QStringLiteral("Inspection Expiration Date"), before.InspectionExpirationDate(),
           after.InspectionExpirationDate());
    addAmount(rows, QStringLiteral("Buy Amount"), before.BuyAmount(), after.BuyAmount());
    addDay(rows, QStringLiteral("Buy Date"), before.buyDate(), after.buyDate());
    addText(rows, QStringLiteral("Dealer Source"), before.DealerSource().companyName,
            after.DealerSource().companyName);
    addText(rows, QStringLiteral("Auction Source"), before.auctionSource().companyName,
            after.auctionSource().companyName);
    addText(rows, QStringLiteral("Individual Source"), before.IndividualSource().SSN(),
            after.IndividualSource().SSN());
    addTitleTypeRow(rows, before.Title(), after.Title(), errors);
    addDay(rows, QStringLiteral("Title Complete Date"), before.Title().TitleCompleteDate(),
           after.Title().TitleCompleteDate());
    addText(rows, QStringLiteral("Title Transaction"), before.Title().Transaction(),
            after.Title().Transaction());
    addText(rows, QStringLiteral("Title Remarks"), before.Title().Remarks(),
            after.Title().Remarks());
}

void checkSomethingChanged(const Rows& rows, qevClsErrorMsgs& errors)
{
    if (rows.isEmpty())
        errors.Add(QStringLiteral("No Changes to be made."));
}

// A stored note deal's insurance and customers must still be complete: the
// messages stay in the list even when nothing in them was changed.
void validateNote(const qevClsDeal& newDeal, qevClsErrorMsgs& errors)
{
    newDeal.acctTable().insuranceInfo().verifyClass(errors);
    for (qevClsPerson* customer : {&newDeal.buyer().Buyer1(), &newDeal.buyer().Buyer2()})
        if (!customer->SSN().isEmpty())
            customer->verifyClass(true, errors, true, true, true, true, true, true, true, true);
}
} // namespace DealChangeRowsBuild

QList<ChangeReviewRows::Row> DealChangeRows::dealRows(const qevClsDeal& oldDeal,
                                                      qevClsDeal& newDeal, qevClsErrorMsgs& errors)
{
    QList<ChangeReviewRows::Row> rows = dealSectionRows(oldDeal, newDeal, errors);
    rows += vehicleRows(oldDeal.car(), newDeal.car(), errors);
    DealChangeRowsBuild::checkSomethingChanged(rows, errors);
    return rows;
}

QList<ChangeReviewRows::Row> DealChangeRows::dealSectionRows(const qevClsDeal& oldDeal,
                                                             const qevClsDeal& newDeal,
                                                             qevClsErrorMsgs& errors)
{
    using namespace DealChangeRowsBuild;
    Rows rows;
    if (oldDeal.DealType() == QLatin1String("Note")) {
        validateNote(newDeal, errors);
        addNoteRows(rows, oldDeal.acctTable(), newDeal.acctTable());
    }
    const qevClsBuyer& before = oldDeal.buyer();
    const qevClsBuyer& after = newDeal.buyer();
    addCompanyRows(rows, before.Buyer1().companyName(), after.Buyer1().companyName());
    addCustomerRows(rows, QStringLiteral("Customer1"), before.Buyer1(), after.Buyer1(), nullptr);
    Rows onTitle;
    addFlag(onTitle, QStringLiteral("Customer2 On Title"), oldDeal.buyer2OnTitle(),
            newDeal.buyer2OnTitle());
    addCustomerRows(rows, QStringLiteral("Customer2"), before.Buyer2(), after.Buyer2(),
                    onTitle.isEmpty() ? nullptr : &onTitle.first());
    addAuctionRows(rows, before.Auction(), after.Auction());
    addAmount(rows, QStringLiteral("Sell Price"), oldDeal.sellPrice(), newDeal.sellPrice());
    return rows;
}

QList<ChangeReviewRows::Row> DealChangeRows::vehicleRows(const qevClsCar& oldCar, qevClsCar& newCar,
                                                         qevClsErrorMsgs& errors)
{
    QList<ChangeReviewRows::Row> rows;
    DealChangeRowsBuild::addVehicleRows(rows, oldCar, newCar, errors);
    return rows;
}
