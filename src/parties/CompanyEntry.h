#pragma once

#include "parties/CompanyRole.h"

#include <QList>
#include <QString>
#include <memory>

class qevClsCompany;
class qevClsVoreClient;

// What the company window holds when OK is pressed, and the save of it:
// the checks against protected and duplicate companies, the question before
// an existing company is changed, validation, the store through the facade
// and the message that reports the result.
class CompanyEntry {
public:
    qint32 companyId = -1; // -1 for a new company
    QString name;
    QString street1;
    QString street2;
    QString city;
    QString state;
    QString zip;   // the masked text; "_____" counts as empty
    QString phone; // the masked text; an empty mask stores nothing
    QString fax;
    QString roleCode; // "Auction", "Dealer", "Investor", "Payee" or empty
    // The roles ticked; each sets its property of the company.
    QList<CompanyRole> roles;
    bool useExisting = false; // "Use Existing company" ticked

    // The two street lines as one text: line 1, a blank, line 2, trimmed.
    static QString joinStreet(const QString& line1, const QString& line2);

    std::shared_ptr<qevClsCompany> build() const;
    // Stores the entry for the user; null (after telling the user why) when
    // anything refused it, else the stored company with its id.
    std::shared_ptr<qevClsCompany> save(qevClsVoreClient& client, qint32 user) const;
    // The two halves of save: the company to store once the checks and the
    // question passed (null after telling the user why not), and its store
    // with the message that reports it. A window is busy during the store only.
    std::shared_ptr<qevClsCompany> prepare() const;
    std::shared_ptr<qevClsCompany> store(qevClsVoreClient& client, qint32 user,
                                         std::shared_ptr<qevClsCompany> company) const;

private:
    static qint32 idOfOnlyCurrentNamed(const QString& name, std::shared_ptr<qevClsCompany>* found);
};
