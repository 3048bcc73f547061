#include "contract/fuvClsChosenCustomer.h"

#include "contract/fuvClsAddress.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsPhone.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"

namespace fuvClsChosenCustomerParts {

QString phoneNumber(const std::shared_ptr<qevClsPhoneNumbers>& phone)
{
    return phone ? phone->Number() : QString();
}

} // namespace fuvClsChosenCustomerParts

void fuvClsChosenCustomer::copyInto(const qevClsPerson& customer, fuvClsPerson& buyer)
{
    using fuvClsChosenCustomerParts::phoneNumber;
    if (const auto& address = customer.address()) {
        buyer.address()->setStreet(address->Street());
        buyer.address()->setState(address->State());
        buyer.address()->setCity(address->City());
        buyer.address()->setZipCode(address->zip());
    }
    buyer.setDateOfBirth(customer.BirthDate());
    buyer.setDriverLicense(customer.DriversLicense());
    buyer.setEditSequence(customer.EditSequence());
    buyer.setFirstName(customer.FirstName());
    buyer.HomePhone()->setNumber(phoneNumber(customer.HomePhone()));
    buyer.WorkPhone()->setNumber(phoneNumber(customer.WorkPhone()));
    buyer.setId(customer.id());
    buyer.setLastName(customer.LastName());
    buyer.MiscPhone()->setNumber(phoneNumber(customer.OtherPhone()));
    buyer.setQbid(customer.qbid());
    buyer.setSSN(customer.SSN());
}
