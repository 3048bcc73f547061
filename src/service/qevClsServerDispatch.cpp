#include "service/qevClsServerDispatch.h"

#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "records/qevClsDoc.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsMainServer.h"
#include "service/qevClsRequestTable.h"
#include "service/qevClsServerDispatchAnswers.h"
#include "service/qevClsVoreClient.h"

#include <map>
#include <memory>

namespace qevClsServerDispatchParts {

std::map<QString, Answer> Answers::all()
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
        const qint32 stockNumber = longArg(q, 1);
        const qint32 session = longArg(q, 2);
        const bool unlocked = unlockBuyerRows(stockNumber, e);
        m_server.releaseSession(q, session);
        return unlocked;
    };
    answers[QStringLiteral("addDocument")] = [this](auto& q, auto&, auto& e) {
        qevClsDoc document;
        recordArg(q, 1, document);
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
    addPaymentRemoval(answers);
    addReports(answers);
    addReferenceRecords(answers);
    addNotes(answers);
    addLoads(answers);
    addLists(answers);
    addMiscCharges(answers);
    addChecks(answers);
    addDeposits(answers);
    addSettings(answers);
    addQuickBooks(answers);
    addSearches(answers);
    addWorkstationSteps(answers);
    return answers;
}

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
    // A refusal always carries its reason: the desk shows the reply's list
    // as it stands.
    if (!done && errors.Count() == 0)
        errors.Add(QStringLiteral("The server could not answer this request."));
    for (qint32 i = 1; i <= errors.Count(); ++i)
        reply.errmsgs.Add(errors.item(i)->ErrorMsg());
}

} // namespace qevClsServerDispatchParts

void qevClsServerDispatch::install(qevClsMainServer& server, qevClsVoreClient& facade)
{
    // The desks do the steps of their own workstations themselves.
    facade.setServingDesks(true);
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
        qevClsServerDispatchParts::Answer answer = found->second;
        if (row.has(qevClsRequestTable::Variant::CreatesRecord))
            answer = [answer](const auto& q, auto& r, auto& e) {
                return qevClsServerDispatchParts::Answers::storedOnce(
                    q, e, [&] { return answer(q, r, e); });
            };
        server.setHandler(row.command, kind,
                          [answers, answer, reading = row.reading](const qevClsInternetMsg& request,
                                                                   qevClsInternetMsg& reply) {
                              Q_UNUSED(answers); // kept alive with the handler
                              qevClsServerDispatchParts::answerWith(answer, reading, request,
                                                                    reply);
                          });
    }
}
