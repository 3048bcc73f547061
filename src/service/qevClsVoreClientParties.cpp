#include "common/qevClsErrorMsg.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/ComboSink.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

bool qevClsVoreClient::fillEmployeeCombo(ComboSink& combo, bool currentOnly,
                                         qevClsErrorMsgs& errmsgs) const
{
    try {
        const qevClsEmployee lister;
        lister.fillEmployeeCombo(combo, currentOnly);
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

void qevClsVoreClient::GetEmployee(qevClsEmployee& employee, qevClsErrorMsgs& errmsgs) const
{
    try {
        employee.fromID(employee.id());
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
}

qevClsVoreClient::Access qevClsVoreClient::partyAccess()
{
    // Customers, companies and other names are entered from the sale
    // windows, the vehicle windows (sources), the payment desk and the
    // administration window.
    return {&qevClsEmployee::PrivNoteDeal,    &qevClsEmployee::PrivCashDeal,
            &qevClsEmployee::PrivEditVehicle, &qevClsEmployee::PrivAddCarToInventory,
            &qevClsEmployee::PrivMakePayment, &qevClsEmployee::PrivAdministration};
}

bool qevClsVoreClient::addPerson(qint32 user, qevClsPerson& customer, qevClsErrorMsgs& errmsgs)
{
    return write(
        user, partyAccess(), errmsgs, Change::Customer,
        [&] {
            // The person's save answers true for a customer without any
            // name after saying it is invalid; that is a refusal. (A renamed
            // company name is told too, and is no refusal.)
            const qint32 before = errmsgs.Count();
            const bool stored = customer.addToDB(errmsgs, false, true);
            for (qint32 added = before + 1; added <= errmsgs.Count(); ++added)
                if (errmsgs.item(added)->ErrorMsg() == QStringLiteral("Customer is Invalid."))
                    return false;
            return stored;
        },
        [&] { return customer.id(); });
}

bool qevClsVoreClient::addcompany(qint32 user, qevClsCompany& company, qevClsErrorMsgs& errmsgs)
{
    // The repair windows add the outside repairer a bill is written to.
    Access access = partyAccess();
    access.push_back(&qevClsEmployee::PrivAddRepair);
    return write(
        user, access, errmsgs, Change::Company, [&] { return company.addToDB(errmsgs, false); },
        [&] { return company.companyid; });
}

bool qevClsVoreClient::addOtherNAme(qint32 user, qevClsOtherName& otherName,
                                    qevClsErrorMsgs& errmsgs)
{
    return write(
        user, partyAccess(), errmsgs, Change::OtherName, [&] { return otherName.addToDB(errmsgs); },
        [&] { return otherName.id(); });
}

bool qevClsVoreClient::addEmployee(qint32 user, qevClsEmployee& employee, qevClsErrorMsgs& errmsgs)
{
    return write(
        user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::Employee,
        [&] { return employee.addToDB(errmsgs); }, [&] { return employee.id(); });
}
