#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsContractWizCfg.h"
#include "deal/qevClsDeal.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsRefund.h"
#include "repairs/qevClsRepair.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsServerDispatchAnswers.h"
#include "service/qevClsVoreClient.h"

#include <cmath>

namespace qevClsServerDispatchParts {

// The payment a desk took in its own payment window, carried with the sale
// it sends: the server has no window, so the facade is handed this payment
// in its place, once, and only when it is exactly the amount the sale still
// needs.
class CarriedSalePayment : public SalePaymentTaker {
public:
    explicit CarriedSalePayment(const qevClsPaymentGroup& carried)
        : m_text(carried.ToString()), m_cents(cents(carried.total()))
    {}

    bool takePayment(const Request& request, qevClsPaymentGroup& group) override
    {
        if (m_taken || m_cents != cents(request.amount))
            return false;
        m_taken = true;
        group.FromString(m_text);
        return true;
    }

private:
    static qint64 cents(double amount)
    {
        return std::llround(fuvModMath::roundTo(amount, 2) * 100.0);
    }

    QString m_text;
    qint64 m_cents;
    bool m_taken = false;
};

// A date the desk may leave unset: sent as an empty text.
QDate workstationDateArg(const Msg& request, qint32 position)
{
    return arg(request, position).isEmpty() ? QDate() : dateArg(request, position);
}

void Answers::addWorkstationSteps(std::map<QString, Answer>& answers)
{
    // The sale as stored comes back, its ids written in; the papers are
    // printed by the desk.
    answers[QStringLiteral("addDeal")] = [this](auto& q, auto& r, auto& e) {
        qevClsDeal deal;
        recordArg(q, 1, deal);
        CarriedSalePayment carried(deal.dealPayment());
        bool stopped = false;
        return givenIfDone(m_facade.addDeal(deal, q.EmployeeID(), e, carried, nullptr, stopped),
                           deal, r);
    };
    answers[QStringLiteral("addRepair")] = [this](auto& q, auto& r, auto& e) {
        qevClsRepair repair;
        recordArg(q, 1, repair);
        return givenIfDone(m_facade.addRepair(q.EmployeeID(), repair, e), repair, r);
    };
    answers[QStringLiteral("addRefund")] = [this](auto& q, auto& r, auto& e) {
        qevClsRefund refund;
        recordArg(q, 1, refund);
        if (!m_facade.addRefund(q.EmployeeID(), refund, e))
            return false;
        r.args.Add(ValueText::fromLong(refund.id));
        return true;
    };
    // The change is made for the employee the request was checked for;
    // the employee named among the arguments is only what the desk meant.
    answers[QStringLiteral("changeStatus")] = [this](auto& q, auto& r, auto& e) {
        const qint32 stockNumber = longArg(q, 1);
        if (!m_facade.changeStatus(stockNumber, longArg(q, 2), flagArg(q, 5), amountArg(q, 6),
                                   workstationDateArg(q, 7), workstationDateArg(q, 8), arg(q, 9),
                                   arg(q, 10), longArg(q, 11), arg(q, 13), q.EmployeeID(),
                                   flagArg(q, 12), dateArg(q, 3), e, amountArg(q, 14)))
            return false;
        // What the ten-day repossession letter states is owed.
        qevClsErrorMsgs unread;
        r.args.Add(money(qevClsVoreClient::payoffAfterStatusChange(stockNumber, unread)));
        return true;
    };
    answers[QStringLiteral("updateContractSettings")] = [this](auto& q, auto&, auto& e) {
        fuvClsContractWizCfg settings;
        if (!settings.FromString(arg(q, 1))) {
            e.Add(QStringLiteral("The contract settings sent could not be read."));
            return false;
        }
        return m_facade.updateContractSettings(q.EmployeeID(), settings, e);
    };
    // Every request is stored as it arrives: nothing is kept back to bring
    // up to date.
    answers[QStringLiteral("forceUpdate")] = [](auto&, auto&, auto&) {
        return true;
    };
}

} // namespace qevClsServerDispatchParts
