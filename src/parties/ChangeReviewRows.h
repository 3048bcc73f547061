#pragma once

#include <QList>
#include <QString>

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
};
