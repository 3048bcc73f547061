#include "parties/ChangeReviewRows.h"

#include "parties/qevClsAddress.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"

#include <QLocale>

namespace ChangeReviewRowsBuild {
// Texts compare exactly: a change of case or of blanks is a change.
void addIfChanged(QList<ChangeReviewRows::Row>& rows, const QString& label, const QString& oldText,
                  const QString& newText)
{
    if (oldText != newText)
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
    if (oldCust.BirthDate() != newCust.BirthDate()) {
        const QLocale locale;
        rows.append({QStringLiteral("Birthdate"),
                     locale.toString(oldCust.BirthDate(), QLocale::ShortFormat),
                     locale.toString(newCust.BirthDate(), QLocale::ShortFormat)});
    }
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
