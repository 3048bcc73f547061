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
        const auto text = [&](const QString& column) {
            return rows.text(column);
        };
        person.setSSN(ssn);
        person.setId(rows.toInt(QStringLiteral("ID")));
        person.setQbid(text(QStringLiteral("qbid")));
        person.setEditSequence(rows.toInt(QStringLiteral("EditSequence")));
        person.setDriverLicense(text(QStringLiteral("Texas_Drivers_License_Number")));
        if (!rows.isNull(QStringLiteral("Date_of_Birth")))
            person.setDateOfBirth(rows.toDate(QStringLiteral("Date_of_Birth")));
        person.setFirstName(text(QStringLiteral("First_Name")));
        person.setLastName(text(QStringLiteral("Last_Name")));
        person.address()->setStreet(text(QStringLiteral("Street_Address")));
        person.address()->setCity(text(QStringLiteral("City")));
        person.address()->setState(text(QStringLiteral("State")));
        person.address()->setZipCode(text(QStringLiteral("Zip_Code")));
        person.HomePhone()->setNumber(text(QStringLiteral("Home_Phone_Number")));
        person.WorkPhone()->setNumber(text(QStringLiteral("Work_Phone_Number")));
        person.MiscPhone()->setNumber(text(QStringLiteral("Other_Phone_Number")));
        result.outcome = Outcome::Found;
    } catch (const DbException& failure) {
        result = Result{Outcome::Failed, QSharedPointer<fuvClsPerson>::create(),
                        QStringLiteral("The customer table could not be read: ") +
                            failure.description()};
    }
    return result;
}
