#include "service/qevClsServerDispatch.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsStringList.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "records/qevClsDoc.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsMainServer.h"
#include "service/qevClsRequestTable.h"
#include "service/qevClsVoreClient.h"

#include <functional>
#include <map>
#include <memory>

namespace qevClsServerDispatchParts {

using Msg = qevClsInternetMsg;
// Fills the reply from the request; the facade's errors go into errors.
using Answer = std::function<bool(const Msg& request, Msg& reply, qevClsErrorMsgs& errors)>;

QString arg(const Msg& request, qint32 position)
{
    if (position > request.args.Count())
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("The request lacks its argument %1.").arg(position));
    return request.args.item(position).arg();
}

qint32 longArg(const Msg& request, qint32 position)
{
    return ValueText::toLong(arg(request, position));
}

QString money(double value)
{
    return ValueText::fromDouble(value);
}

class Answers {
public:
    Answers(qevClsMainServer& server, qevClsVoreClient& facade) : m_server(server), m_facade(facade)
    {}

    std::map<QString, Answer> all()
    {
        std::map<QString, Answer> answers;
        answers[QStringLiteral("getLateInfo")] = [this](auto& q, auto& r, auto& e) {
            return lateInfo(q, r, e);
        };
        answers[QStringLiteral("getOwedForDeal")] = [this](auto& q, auto& r, auto& e) {
            return owedForDeal(q, r, e);
        };
        answers[QStringLiteral("makePayment")] = [this](auto& q, auto& r, auto& e) {
            return payment(q, r, e);
        };
        answers[QStringLiteral("unlockBuyerTable")] = [this](auto& q, auto&, auto& e) {
            const bool unlocked = m_facade.unlockBuyerTable(longArg(q, 1), e);
            m_server.releaseSession(q, longArg(q, 2));
            return unlocked;
        };
        answers[QStringLiteral("addDocument")] = [this](auto& q, auto&, auto& e) {
            qevClsDoc document;
            document.FromString(arg(q, 1));
            return m_facade.storeDocument(document, q.EmployeeID(), e);
        };
        answers[QStringLiteral("getDoc")] = [this](auto& q, auto& r, auto& e) {
            qevClsDoc document;
            document.stocknum = longArg(q, 1);
            document.docType = longArg(q, 2);
            if (!m_facade.getDoc(document, e))
                return false;
            r.args.Clear();
            r.args.Add(document.ToString());
            return true;
        };
        addFees(answers);
        addStockAndReference(answers);
        addRecords(answers);
        return answers;
    }

private:
    void addFees(std::map<QString, Answer>& answers)
    {
        using Edit = bool (qevClsVoreClient::*)(double, qint32, qevClsErrorMsgs&);
        const std::pair<const char*, Edit> fees[] = {
            {"editTitleFee", &qevClsVoreClient::editTitleFee},
            {"editdocFee", &qevClsVoreClient::editdocFee},
            {"editlicenseFee", &qevClsVoreClient::editlicenseFee},
        };
        for (const auto& [name, edit] : fees) {
            answers[QString::fromLatin1(name)] = [this, edit = edit](auto& q, auto&, auto& e) {
                return (m_facade.*edit)(ValueText::toDouble(arg(q, 1)), q.EmployeeID(), e);
            };
        }
        answers[QStringLiteral("updateACV")] = [this](auto& q, auto&, auto& e) {
            return m_facade.updateACV(q.EmployeeID(), ValueText::toBool(arg(q, 1)),
                                      ValueText::toBool(arg(q, 2)), e);
        };
    }

    void addStockAndReference(std::map<QString, Answer>& answers)
    {
        answers[QStringLiteral("transferCar")] = [this](auto& q, auto&, auto& e) {
            return m_facade.transferCar(q.EmployeeID(), longArg(q, 1), arg(q, 2), e);
        };
        answers[QStringLiteral("removeDeal")] = [this](auto& q, auto&, auto& e) {
            return m_facade.removeDeal(longArg(q, 1), q.EmployeeID(), e);
        };
        answers[QStringLiteral("deleteJE")] = [this](auto& q, auto&, auto& e) {
            return m_facade.deleteJE(q.EmployeeID(), longArg(q, 1), e);
        };
        answers[QStringLiteral("deletePendingCheck")] = [this](auto& q, auto&, auto& e) {
            return m_facade.deletePendingCheck(q.EmployeeID(), longArg(q, 1), e);
        };
        using AddName =
            bool (qevClsVoreClient::*)(qint32, const QString&, qint64&, qevClsErrorMsgs&);
        const std::pair<const char*, AddName> names[] = {
            {"addMake", &qevClsVoreClient::addMake},
            {"addModel", &qevClsVoreClient::addModel},
            {"addbody", &qevClsVoreClient::addbody},
        };
        for (const auto& [name, add] : names) {
            answers[QString::fromLatin1(name)] = [this, add = add](auto& q, auto& r, auto& e) {
                qint64 id = longArg(q, 2);
                if (!(m_facade.*add)(q.EmployeeID(), arg(q, 1), id, e))
                    return false;
                r.args.Add(ValueText::fromLong(id));
                return true;
            };
        }
        answers[QStringLiteral("addMakeModelCombo")] = [this](auto& q, auto&, auto& e) {
            qint64 combo = longArg(q, 3);
            return m_facade.addMakeModelCombo(q.EmployeeID(), longArg(q, 1), longArg(q, 2), combo,
                                              e);
        };
        answers[QStringLiteral("getTradePayoff")] = [this](auto& q, auto& r, auto& e) {
            r.args.Add(money(m_facade.getTradePayoff(arg(q, 1), ValueText::toDate(arg(q, 2)),
                                                     q.EmployeeID(), e)));
            return e.Count() == 0;
        };
        answers[QStringLiteral("loadNextCheckNum")] = [this](auto& q, auto& r, auto& e) {
            r.args.Add(m_facade.loadNextCheckNum(longArg(q, 1), e));
            return e.Count() == 0;
        };
    }

    void addRecords(std::map<QString, Answer>& answers)
    {
        answers[QStringLiteral("loadLastPayment")] = [this](auto& q, auto& r, auto& e) {
            qevClsPaymentGroup group;
            if (!m_facade.loadLastPayment(longArg(q, 1), group, e))
                return false;
            // Its removal comes under this session.
            m_server.holdSession(q);
            r.args.Add(group.ToString());
            return true;
        };
        answers[QStringLiteral("getDealWarnings")] = [this](auto& q, auto& r, auto& e) {
            qevClsStringList warnings;
            const bool read = m_facade.getDealWarnings(warnings, longArg(q, 1), q.EmployeeID(), e);
            r.args.Add(warnings.ToString());
            return read;
        };
        answers[QStringLiteral("addPerson")] = [this](auto& q, auto& r, auto& e) {
            qevClsPerson person;
            person.FromString(arg(q, 1));
            if (!m_facade.addPerson(q.EmployeeID(), person, e))
                return false;
            r.args.Add(ValueText::fromLong(person.id()));
            return true;
        };
    }

    bool lateInfo(const Msg& q, Msg& r, qevClsErrorMsgs& e)
    {
        double behind = 0, nextAmount = 0;
        QDate lastDue, nextDue;
        if (!m_facade.getLateInfo(longArg(q, 1), ValueText::toDate(arg(q, 2)), behind, lastDue,
                                  nextDue, nextAmount, e, ValueText::toBool(arg(q, 3))))
            return false;
        r.args.Add(money(behind));
        r.args.Add(ValueText::fromDate(lastDue));
        r.args.Add(money(nextAmount));
        r.args.Add(ValueText::fromDate(nextDue));
        return true;
    }

    bool owedForDeal(const Msg& q, Msg& r, qevClsErrorMsgs& e)
    {
        double payoff = 0, installment = 0, dueNow = 0, futureDue = 0, behind = 0, balance = 0,
               payoffWsc = 0;
        qevClsMiscRecords misc;
        QDate futureDate;
        qevClsArray warnings;
        QDateTime serverTime;
        qint16 perYear = 0;
        if (!m_facade.getOwedForDeal(
                longArg(q, 1), ValueText::toDate(arg(q, 2)), payoff, installment, dueNow, misc,
                futureDate, futureDue, q.EmployeeID(), warnings, behind, balance,
                ValueText::toBool(arg(q, 3)), serverTime, perYear, payoffWsc, e))
            return false;
        // The payment that follows comes under this session.
        m_server.holdSession(q);
        for (const QString& text :
             {money(payoff), money(installment), money(dueNow), misc.ToString(),
              warnings.ToString(), money(futureDue), ValueText::fromDate(futureDate), money(behind),
              money(balance), ValueText::fromDateTime(serverTime), ValueText::fromLong(perYear),
              QString(), money(payoffWsc)})
            r.args.Add(text);
        return true;
    }

    bool payment(const Msg& q, Msg& r, qevClsErrorMsgs& e)
    {
        qevClsPaymentGroup group;
        group.FromString(arg(q, 1));
        qevClsVoreClient::DeskPosition position;
        qevClsMiscRecords after;
        if (!m_facade.makePayment(q.EmployeeID(), group, position, after, qevClsMiscRecords(), 0,
                                  e))
            return false;
        for (const QString& text :
             {group.ToString(), money(position.balance), money(position.nextPayment),
              after.ToString(), ValueText::fromDate(position.nextDueDate),
              ValueText::fromDate(group.paymentDate), ValueText::fromBool(position.paidOff),
              money(position.behindAhead), money(0), money(group.posted().lateFee),
              ValueText::fromDate(group.posted().latedate), QString()})
            r.args.Add(text);
        return true;
    }

    qevClsMainServer& m_server;
    qevClsVoreClient& m_facade;
};

void answerWith(const Answer& answer, qevClsRequestTable::Reading reading, const Msg& request,
                Msg& reply)
{
    qevClsErrorMsgs errors;
    const bool done = answer(request, reply, errors);
    // A verdict goes first, the data after it; a reply judged by its errors
    // or read as data has its data first.
    if (reading == qevClsRequestTable::Reading::True ||
        reading == qevClsRequestTable::Reading::NotFalse)
        reply.args.Add(done ? QStringLiteral("True") : QStringLiteral("False"), true);
    else if (!done && errors.Count() == 0)
        errors.Add(QStringLiteral("The server could not answer this request."));
    for (qint32 i = 1; i <= errors.Count(); ++i)
        reply.errmsgs.Add(errors.item(i)->ErrorMsg());
}

} // namespace qevClsServerDispatchParts

void qevClsServerDispatch::install(qevClsMainServer& server, qevClsVoreClient& facade)
{
    // Every handler shares the answers its function calls on.
    const auto answers = std::make_shared<qevClsServerDispatchParts::Answers>(server, facade);
    const std::map<QString, qevClsServerDispatchParts::Answer> built = answers->all();
    for (const auto& row : qevClsRequestTable::rows()) {
        if (row.command < 0)
            continue;
        const auto kind =
            row.writes() ? qevClsMainServer::Kind::Write : qevClsMainServer::Kind::Read;
        const auto found = built.find(row.operation);
        if (found == built.end()) {
            server.setHandler(
                row.command, kind,
                [operation = row.operation](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                    reply.args.Add(QStringLiteral("False"));
                    reply.errmsgs.Add(qevClsVoreClient::notAvailableMessage(operation));
                });
            continue;
        }
        server.setHandler(row.command, kind,
                          [answers, answer = found->second, reading = row.reading](
                              const qevClsInternetMsg& request, qevClsInternetMsg& reply) {
                              Q_UNUSED(answers); // kept alive with the handler
                              qevClsServerDispatchParts::answerWith(answer, reading, request,
                                                                    reply);
                          });
    }
}
