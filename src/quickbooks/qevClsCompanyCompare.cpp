#include "quickbooks/qevClsCompanyCompare.h"

#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/QbCompareText.h"

bool qevClsCompanyCompare::equal() const
{
    const qevClsCompany& a = *dbCompany;
    const qevClsCompany& b = *qbCompany;
    return QbCompareText::allSame({
        {a.companyName, b.companyName},
        {a.address()->City(), b.address()->City()},
        {a.address()->Street(), b.address()->Street()},
        {a.address()->State(), b.address()->State()},
        {a.address()->zip(), b.address()->zip()},
        {a.PhoneNumber()->Number(), b.PhoneNumber()->Number()},
        {a.Fax()->Number(), b.Fax()->Number()},
    });
}
