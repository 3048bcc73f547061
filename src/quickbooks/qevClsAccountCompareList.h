#pragma once

#include <QList>
#include <memory>

class qevClsAccount;

// Pairs of a package account and a program account (either may be null)
// that the synchronisation of the chart sets side by side.
class qevClsAccountCompareList {
public:
    struct Entry {
        std::shared_ptr<qevClsAccount> qbAccount;
        std::shared_ptr<qevClsAccount> account;
    };

    void Add(std::shared_ptr<qevClsAccount> qbAccount, std::shared_ptr<qevClsAccount> account)
    {
        m_entries.append({std::move(qbAccount), std::move(account)});
    }
    qint32 Count() const { return qint32(m_entries.size()); }
    // The pair at a position from 1.
    const Entry& item(qint32 position) const { return m_entries.at(position - 1); }

private:
    QList<Entry> m_entries;
};
