#pragma once

#include <QSharedPointer>
#include <QString>
#include <vector>

class fuvClsDataPair;

// The current employees a contract's salesperson is chosen from, by their
// salesperson ID. Each entry's id pair (key employee id, value salesperson ID)
// is the pair the contract takes when the entry is chosen.
class fuvClsSalespersonList {
public:
    struct Entry {
        QSharedPointer<fuvClsDataPair> idPair;
        QString name; // first name, blank, last name
    };

    // Reads the current employees ordered by salesperson ID.
    void load();
    const std::vector<Entry>& entries() const { return m_entries; }
    // The position of the employee (0-based), -1 when not listed.
    int indexOfKey(qint32 employeeId) const;

private:
    std::vector<Entry> m_entries;
};
