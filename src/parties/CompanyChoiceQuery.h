#pragma once

#include "parties/CompanyRole.h"

#include <QList>
#include <QString>
#include <optional>

// One row of the company chooser's list.
struct CompanyChoiceRow {
    qint32 id = -1;
    QString name;
    QString street;
    QString city;
    QString state;
    QString zip;
    QString phone;
    QString fax;
};

// The company chooser's list, read on the program's connection: companies
// with an id above 0 in name order, of one role (current ones only) or of
// any role (former ones too), optionally only those whose name begins with
// a text. The text is a pattern in the program's wildcards ("*" any run of
// characters, "?" one character), matched without regard to case; every
// other character, "%" and "_" included, stands for itself.
class CompanyChoiceQuery {
public:
    static QStringList headings();
    static QList<CompanyChoiceRow> rows(CompanyRole role,
                                        const std::optional<QString>& nameStart = std::nullopt);
};
