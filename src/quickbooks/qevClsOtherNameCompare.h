#pragma once

#include "quickbooks/PartyCompareOrder.h"

#include <QString>
#include <memory>

class GridSink;
class qevClsOtherName;

// The program's other name beside the package's version of it. Both sides are
// shared records: a change to either shows in the flags at once. A side never
// assigned reads as an empty other name, created on that first read.
class qevClsOtherNameCompare {
public:
    qevClsOtherNameCompare();

    const std::shared_ptr<qevClsOtherName>& dbOther() const;
    void setDbOther(std::shared_ptr<qevClsOtherName> other) { m_dbOther = std::move(other); }
    const std::shared_ptr<qevClsOtherName>& qbOther() const;
    void setQbOther(std::shared_ptr<qevClsOtherName> other) { m_qbOther = std::move(other); }

    // The fields that differ, of the nine compared (letter case aside).
    qint16 unEqualCount() const;
    bool companyNameEqual() const;
    bool FirstNameEqual() const;
    bool LastNameEqual() const;
    bool zipEqual() const;
    bool streetEqual() const;
    bool stateEqual() const;
    bool cityEqual() const;
    bool phoneEqual() const;
    bool OtherPhoneEqual() const;
    bool equal() const;

    // One row per differing field under "Field", "TrevalinDXM Data" and
    // "Quickbooks Data".
    void addToGrid(GridSink& grid) const;
    // The two other names' XML texts joined by the separator.
    QString ToString() const;
    // Raises RaisedError when the text holds no separator (after reading the
    // program's side from the whole text).
    void FromString(const QString& text);
    // Orders by the sort name (company name, else last name, then first
    // name) of the program's sides (11) or the package's sides (13); any
    // other code makes every pair equal.
    qint16 compareTo(const qevClsOtherNameCompare& other, qint32 sideCode) const;
    // What compareTo reads of one entry for a side code, and their order:
    // compareTo(other, code) is compareKeys(sortKey(code), other.sortKey(code)).
    using SortKey = PartyCompareOrder::Key;
    SortKey sortKey(qint32 sideCode) const;
    static qint16 compareKeys(const SortKey& a, const SortKey& b)
    {
        return PartyCompareOrder::compare(a, b);
    }

    // The character between the two sides of the text form.
    static QString separator();

private:
    mutable std::shared_ptr<qevClsOtherName> m_dbOther;
    mutable std::shared_ptr<qevClsOtherName> m_qbOther;
};
