#pragma once

#include "quickbooks/CompareText.h"

#include <QString>

// The order of two parties by their sort name: the company name when there
// is one, else the last name and then the first name.
class PartyCompareOrder {
public:
    // What the order reads of one party. A key of no side (ranked false)
    // compares equal to every key.
    struct Key {
        bool ranked = false;
        bool company = false;
        // The company name, else the last name.
        QString name;
        // Read only when neither party is a company.
        QString firstName;
    };

    template <typename Record>
    static Key keyOf(const Record& record)
    {
        const bool company = !record.companyName().isEmpty();
        return Key{true, company, company ? record.companyName() : record.LastName(),
                   record.FirstName()};
    }

    static qint16 compare(const Key& a, const Key& b)
    {
        if (!a.ranked || !b.ranked)
            return 0;
        const qint16 name = CompareText::order(a.name, b.name);
        if (name != 0 || a.company || b.company)
            return name;
        return CompareText::order(a.firstName, b.firstName);
    }
};
