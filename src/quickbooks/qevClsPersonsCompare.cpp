#include "quickbooks/qevClsPersonsCompare.h"

#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/QbCompareText.h"

bool qevClsPersonsCompare::equal() const
{
    const qevClsPerson& a = *dbPerson;
    const qevClsPerson& b = *qbPerson;
    return QbCompareText::allSame({
        {a.FirstName(), b.FirstName()},
        {a.LastName(), b.LastName()},
        {a.WorkPhone()->Number(), b.WorkPhone()->Number()},
        {a.OtherPhone()->Number(), b.OtherPhone()->Number()},
        {a.HomePhone()->Number(), b.HomePhone()->Number()},
        {a.address()->zip(), b.address()->zip()},
        {a.address()->Street(), b.address()->Street()},
        {a.address()->State(), b.address()->State()},
        {a.address()->City(), b.address()->City()},
        {a.companyName(), b.companyName()},
    });
}
