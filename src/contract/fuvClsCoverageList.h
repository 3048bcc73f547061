#pragma once

#include <QSharedPointer>
#include <QString>
#include <vector>

class fuvClsDataPair;

// The insurance coverages the buyers page offers: the dealership's insurance
// codes, "None" names first, then liability, then full coverage. Each pair
// (key code id, value name) is the pair the contract takes when chosen.
class fuvClsCoverageList {
public:
    // False, with the reason, when the code table cannot be read.
    bool load(QString* reason = nullptr);
    const std::vector<QSharedPointer<fuvClsDataPair>>& entries() const { return m_entries; }
    // The name a code description is offered under.
    static QString nameOf(QString description);

private:
    std::vector<QSharedPointer<fuvClsDataPair>> m_entries;
};
