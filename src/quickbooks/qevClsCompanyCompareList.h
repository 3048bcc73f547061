#pragma once

#include "quickbooks/CompareListBase.h"
#include "quickbooks/qevClsCompanyCompare.h"

class GridSink;
class ProgressSink;
class QDomElement;
class qevClsCompany;
class qevClsCompanyList;
class qevClsErrorMsgs;

// Vendor comparison entries of one synchronisation run; they travel as XML.
// Every operation that adds an entry builds a new one over the two given
// companies.
class qevClsCompanyCompareList : public CompareListBase<qevClsCompanyCompare> {
public:
    void AddItem(const qevClsCompanyCompare& entry);
    // The package's company first, then the program's.
    Ptr Add(std::shared_ptr<qevClsCompany> qbCompany, std::shared_ptr<qevClsCompany> dbCompany);

    void addToGrid(GridSink& grid) const;
    // Builds the list from the companies of the name range (the company of
    // id 1 never takes part) and the package's vendors.
    void fillList(qevClsCompanyList& packageVendors, qevClsErrorMsgs* errmsgs = nullptr);
    void Sort(qint32 sideCode, ProgressSink* bar = nullptr);
    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    // Raises RaisedError for a text that is not XML, after emptying the list.
    void FromString(const QString& text);
    // Takes the last entry out of the list; raises RaisedError when empty.
    Ptr removeFromQueue();
};
