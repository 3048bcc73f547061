#pragma once

#include <QList>
#include <QString>

class qevClsCounty;
class qevClsDealer;
class qevClsEmployee;
class qevClsOtherName;
class qevClsPerson;

// The fields that differ between a stored party and its edited form, one
// row each (label, old text, new text) in the order the review shows them.
class ChangeReviewRows {
public:
    struct Row {
        QString label;
        QString oldText;
        QString newText;
        bool operator==(const Row&) const = default;
    };

    static QList<Row> customerRows(const qevClsPerson& oldCust, const qevClsPerson& newCust);
    static QList<Row> otherNameRows(const qevClsOtherName& oldOther,
                                    const qevClsOtherName& newOther);
    // A changed password gets a row whose value cells stay empty: neither
    // the stored hash nor the typed password is ever shown.
    static QList<Row> locationRows(const qevClsDealer& oldLocation,
                                   const qevClsDealer& newLocation);
    static QList<Row> countyRows(const qevClsCounty& oldCounty, const qevClsCounty& newCounty);
    static QList<Row> employeeRows(const qevClsEmployee& oldEmployee,
                                   const qevClsEmployee& newEmployee);
};
