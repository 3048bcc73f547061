#pragma once

#include "parties/KeyedList.h"
#include "parties/qevClsCompany.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class ComboSink;
class GridSink;
class ProgressSink;
class qevClsAddress;
class qevClsErrorMsgs;
class qevClsPhoneNumbers;

// Current companies found by name and role, each keyed by its name
// (without regard to case), shown in a grid or a combo box, validated and
// stored together and carried as one text.
class qevClsCompanyList {
public:
    using CompanyPtr = std::shared_ptr<qevClsCompany>;

    bool noInternal = false;
    bool useExactName = false;
    bool isDealership = false;
    bool isInvestor = false;
    bool isRepairMan = false;
    bool isBank = false;
    bool isTransferCompany = false;
    bool isPayee = false;
    bool isInsurance = false;
    bool isDealer = false;
    bool isAuction = false;
    QString companyName;

    bool clientInfoOnly() const { return m_clientInfoOnly; }
    // Also sets the flag of every company already listed.
    void setClientInfoOnly(bool value);

    // The companies' XML texts joined with ";;".
    QString ToString() const;
    // Appends the companies of such a text.
    void FromString(const QString& dlist);
    void fillcompanyList();
    void clearProperties() {}
    void Clear() { m_items.clear(); }
    void addcompany(const qevClsCompany& company);
    void addToGrid(GridSink& theGrid, const QList<qint32>* withErrs) const;
    // Null (nothing added) when a company of that name is listed.
    CompanyPtr Add(qint32 companyid, const QString& companyName,
                   std::shared_ptr<qevClsPhoneNumbers> PhoneNumber,
                   std::shared_ptr<qevClsPhoneNumbers> Fax, std::shared_ptr<qevClsAddress> address,
                   const QString& qbid, qint32 EditSequence);
    // Raise RaisedError for a position or name that is not listed.
    CompanyPtr item(qint32 position) const { return m_items.get(position); }
    CompanyPtr item(const QString& name) const { return m_items.get(name); }
    qint32 Count() const { return m_items.count(); }
    void Remove(qint32 position) { m_items.remove(position); }
    void Remove(const QString& name) { m_items.remove(name); }
    QList<CompanyPtr> NewEnum() const { return m_items.items(); }
    void fillCombo(ComboSink& combobox) const;
    QStringList qbidList() const;
    // Every company is validated; the fund-transfer company (id 3) adds its
    // warning to the messages already there.
    bool verifyClass(qevClsErrorMsgs& errmsgs, QList<qint32>& withErrs, ProgressSink* prgProgress);
    bool addToDB(qevClsErrorMsgs& errmsgs, bool allowCompUpdate);

private:
    KeyedList<qevClsCompany> m_items;
    bool m_clientInfoOnly = false;
};
