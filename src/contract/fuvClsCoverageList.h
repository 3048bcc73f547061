#pragma once

#include "common/fuvClsDataPairList.h"

#include <QString>

// The insurance coverages the buyers page offers: the dealership's insurance
// codes, "None" names first, then liability, then full coverage. Each pair
// (key code id, value name) is the pair the contract takes when chosen.
class fuvClsCoverageList {
public:
    // False, with the reason, when the code table cannot be read.
    bool load(QString* reason = nullptr);
    const fuvClsDataPairList& entries() const { return m_entries; }
    // The name a code description is offered under.
    static QString nameOf(QString description);

private:
    fuvClsDataPairList m_entries;
};
