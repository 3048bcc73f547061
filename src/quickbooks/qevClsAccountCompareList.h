#pragma once

#include "quickbooks/CompareListBase.h"
#include "quickbooks/qevClsAccountcompare.h"

class GridSink;
class ProgressSink;
class QDomElement;
class qevClsAccount;

// Pairs of a package account and a program account (either may be missing)
// that the synchronisation of the chart sets side by side; they travel as
// XML.
class qevClsAccountCompareList : public CompareListBase<qevClsAccountcompare> {
public:
    void addEntry(const qevClsAccountcompare& entry);
    // A missing account leaves its side unassigned.
    Ptr Add(std::shared_ptr<qevClsAccount> qbAccount, std::shared_ptr<qevClsAccount> dxmAccount);

    // One row per pair: the package's account, then the program's.
    void addToGrid(GridSink& grid, ProgressSink* bar = nullptr) const;
    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& text);
};
