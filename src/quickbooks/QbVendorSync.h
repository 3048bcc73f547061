#pragma once

#include "quickbooks/QbPartySync.h"

#include <memory>

class qevClsCompanyList;

// The passes of the companies, as the package's vendors named by their
// company names, stored with their list ids in tblCompanies. The internal
// company and unsaved companies are not sent.
class QbVendorSync final : public QbPartySync {
public:
    QbVendorSync(qevClsQuickBooks& link, qevClsCompanyList& list);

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
    QString describe(qint32 position) const override;

    qevClsCompanyList& m_list;
    std::shared_ptr<qevClsCompanyList> m_packageVendors;
    bool m_fetched = false;
};
