#pragma once

#include "quickbooks/CompareListBase.h"
#include "quickbooks/qevClsOtherNameCompare.h"

class GridSink;
class ProgressSink;
class qevClsErrorMsgs;
class qevClsOtherName;
class qevClsOtherNameList;

// Other-name comparison entries of one synchronisation run. Every operation
// that adds an entry builds a new one over the two given other names.
class qevClsOtherNameCompareList : public CompareListBase<qevClsOtherNameCompare> {
public:
    void AddItem(const qevClsOtherNameCompare& entry);
    Ptr Add(std::shared_ptr<qevClsOtherName> dbOther, std::shared_ptr<qevClsOtherName> qbOther);

    // The entries' texts joined by the list separator; empty for no entry.
    QString ToString() const;
    // Empties the list, then reads one entry per part of the text. Raises
    // RaisedError on a part it cannot read, keeping the entries before it.
    void FromString(const QString& text);
    // Three rows per pair under the headings: the program's other name, the
    // package's (dark green) and an empty row.
    void addToGrid(GridSink& grid) const;
    // Builds the list from the other names of the name range and the package's
    // other names (see CompareListBuild); a refused refresh of an agreeing
    // pair's edit sequence is added to errmsgs when one is given.
    void fillList(qevClsOtherNameList& packageNames, qevClsErrorMsgs* errmsgs = nullptr);
    // Ascending by the program's (11) or the package's (13) sort names.
    void Sort(qint32 sideCode, ProgressSink* bar = nullptr);

    // The character between two entries of the text form.
    static QString separator();
};
