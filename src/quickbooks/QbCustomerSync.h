#pragma once

#include "quickbooks/QbPartySync.h"

#include <memory>

class qevClsPersonList;

// The passes of the customers: persons of the program as the package's
// customers, stored with their list ids in tblPerson.
class QbCustomerSync final : public QbPartySync {
public:
    QbCustomerSync(qevClsQuickBooks& link, qevClsPersonList& list);

private:
    qint32 count() const override;
    void removeAt(qint32 position) override;
    bool wantsRequest(qint32 position) const override;
    void appendRequest(QbRequestSet& set, qint32 position) const override;
    void accepted(qint32 position, const QbRecord& record) override;
    bool store(qint32 position, qevClsErrorMsgs& errmsgs) override;
    bool settleStale(qint32 position, const QbRecord& record, qevClsErrorMsgs& errmsgs) override;
    void forgetListId(qint32 position) override;
    void adoptByName(qint32 position, qevClsErrorMsgs& errmsgs) override;
    QString refusalPrefix() const override;
    bool sendsEmptyPass() const override { return true; }
    QString describe(qint32 position) const override;

    qevClsPersonList& m_list;
    std::shared_ptr<qevClsPersonList> m_packageCustomers;
    bool m_fetched = false;
};
