#include "contract/fuvClsCustomerLookup.h"

#include "contract/fuvClsAddress.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsPhone.h"
#include "db/Module1.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"

fuvClsCustomerLookup::Result fuvClsCustomerLookup::lookupBySSN(const QString& ssn)
{
    Result result;
    result.person = QSharedPointer<fuvClsPerson>::create();
    try {
        Recordset rows(Module1::getDatabase(),
                       QStringLiteral("SELECT * FROM tblPerson WHERE Social_Security_Number = ? "
                                      "ORDER BY ID"),
                       {ssn}, Recordset::Access::ReadOnly);
        // Several customers with one number: the oldest record is taken, as
        // the customer every earlier deal of that number was stored under.
        if (rows.eof())
            return result;
        fuvClsPerson& person = *result.person;
        // A column that holds nothing, or the empty text, leaves its field
        // at the new person's value (the state "TX", the birth date today).
        const auto take = [&rows](const QString& column, const auto& setter) {
            const QString value = rows.text(column);
            if (!value.isEmpty())
                setter(value);
        };
        const auto takeNumber = [&rows](const QString& column, const auto& setter) {
            if (!rows.isNull(column))
                setter(rows.toInt(column));
        };
        person.setSSN(ssn);
        takeNumber(QStringLiteral("ID"), [&](qint32 v) { person.setId(v); });
        take(QStringLiteral("qbid"), [&](const QString& v) { person.setQbid(v); });
        takeNumber(QStringLiteral("EditSequence"), [&](qint32 v) { person.setEditSequence(v); });
        take(QStringLiteral("Texas_Drivers_License_Number"),
             [&](const QString& v) { person.setDriverLicense(v); });
        if (!rows.isNull(QStringLiteral("Date_of_Birth")))
            person.setDateOfBirth(rows.toDate(QStringLiteral("Date_of_Birth")));
        take(QStringLiteral("First_Name"), [&](const QString& v) { person.setFirstName(v); });
        take(QStringLiteral("Last_Name"), [&](const QString& v) { person.setLastName(v); });
        take(QStringLiteral("Street_Address"),
             [&](const QString& v) { person.address()->setStreet(v); });
        take(QStringLiteral("City"), [&](const QString& v) { person.address()->setCity(v); });
        take(QStringLiteral("State"), [&](const QString& v) { person.address()->setState(v); });
        take(QStringLiteral("Zip_Code"),
             [&](const QString& v) { person.address()->setZipCode(v); });
        take(QStringLiteral("Home_Phone_Number"),
             [&](const QString& v) { person.HomePhone()->setNumber(v); });
        take(QStringLiteral("Work_Phone_Number"),
             [&](const QString& v) { person.WorkPhone()->setNumber(v); });
        take(QStringLiteral("Other_Phone_Number"),
             [&](const QString& v) { person.MiscPhone()->setNumber(v); });
        result.outcome = Outcome::Found;
    } catch (const DbException& failure) {
        result = Result{Outcome::Failed, QSharedPointer<fuvClsPerson>::create(),
                        QStringLiteral("The customer table could not be read: ") +
                            failure.description()};
    }
    return result;
}
