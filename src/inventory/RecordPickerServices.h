#pragma once

#include <QtGlobal>
#include <memory>

class ProgressSink;
class qevClsAccountDeposit;
class qevClsDeal;
class qevClsErrorMsgs;
class qevClsPaymentGroup;
class qevClsPaymentGroupList;
class qevClsVoreClient;
class qevclsAccountDetailList;

// The facade calls of the results window's OK, removal and payment removal.
// The program runs them through the facade; tests may replace any of them.
class RecordPickerServices {
public:
    explicit RecordPickerServices(qevClsVoreClient& client) : m_client(client) {}
    virtual ~RecordPickerServices() = default;

    virtual std::unique_ptr<qevClsPaymentGroupList>
    getDepositList(qint32 stockNumber, qevClsErrorMsgs& errmsgs, ProgressSink* progress);
    virtual bool loadExistingDeposit(qint32 depositNumber, qevClsAccountDeposit& deposit,
                                     qevClsErrorMsgs& errmsgs, ProgressSink* progress);
    virtual bool getDetailedDeal(qevClsDeal& deal, qevClsErrorMsgs& errmsgs,
                                 ProgressSink* progress);
    // The register checks whose lines name the stock number.
    virtual std::unique_ptr<qevclsAccountDetailList>
    checksOfStock(qint32 stockNumber, qevClsErrorMsgs& errmsgs, ProgressSink* progress);
    virtual bool removeDeal(qint32 stockNumber, bool isDeal, qint32 user, qevClsErrorMsgs& errmsgs,
                            ProgressSink* progress);
    // The payment desk's two operations.
    virtual bool loadLastPayment(qint32 stockNumber, qevClsPaymentGroup& group,
                                 qevClsErrorMsgs& errmsgs, ProgressSink* progress);
    virtual bool removepayment(qint32 user, qint32 paymentGroupId, qint32 stockNumber,
                               qevClsErrorMsgs& errmsgs);

protected:
    qevClsVoreClient& client() const { return m_client; }

private:
    qevClsVoreClient& m_client;
};
