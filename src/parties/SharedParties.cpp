#include "parties/SharedParties.h"

#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"

SharedParties& SharedParties::program()
{
    static SharedParties parties;
    return parties;
}

SharedParties::SharedParties()
{
    reset();
}

void SharedParties::reset()
{
    sharedPerson = std::make_shared<qevClsPerson>();
    sharedCompany = std::make_shared<qevClsCompany>();
    sharedOtherName = std::make_shared<qevClsOtherName>();
}
