#pragma once

#include "quickbooks/CompareText.h"

#include <QString>

// The order of two parties by their sort name: the company name when there
// is one, else the last name and then the first name.
class PartyCompareOrder {
public:
    template <typename Record>
    static qint16 compare(const Record& a, const Record& b)
    {
        const bool aCompany = !a.companyName().isEmpty();
        const bool bCompany = !b.companyName().isEmpty();
        if (!aCompany && !bCompany) {
            const qint16 last = CompareText::order(a.LastName(), b.LastName());
            return last != 0 ? last : CompareText::order(a.FirstName(), b.FirstName());
        }
        if (aCompany && !bCompany)
            return CompareText::order(a.companyName(), b.LastName());
        if (!aCompany && bCompany)
            return CompareText::order(a.LastName(), b.companyName());
        return CompareText::order(a.companyName(), b.companyName());
    }
};
