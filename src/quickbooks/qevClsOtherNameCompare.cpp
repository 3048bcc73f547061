#include "quickbooks/qevClsOtherNameCompare.h"

#include "parties/qevClsAddress.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/QbCompareText.h"

bool qevClsOtherNameCompare::equal() const
{
    const qevClsOtherName& a = *dbOther;
    const qevClsOtherName& b = *qbOther;
    return QbCompareText::allSame({
        {a.companyName(), b.companyName()},
        {a.FirstName(), b.FirstName()},
        {a.LastName(), b.LastName()},
        {a.address()->zip(), b.address()->zip()},
        {a.address()->Street(), b.address()->Street()},
        {a.address()->State(), b.address()->State()},
        {a.address()->City(), b.address()->City()},
        {a.Phone()->Number(), b.Phone()->Number()},
        {a.OtherPhone()->Number(), b.OtherPhone()->Number()},
    });
}
