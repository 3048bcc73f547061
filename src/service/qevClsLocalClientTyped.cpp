#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "service/qevClsLocalClient.h"

using TypedRequestVariant = qevClsRequestTable::Variant;

bool qevClsLocalClient::exchange(const QString& operation, const QStringList& arguments,
                                 qint32 employee, qevClsErrorMsgs& errmsgs,
                                 qevClsCommandRequest::Reply& reply, float wait,
                                 const std::function<void(qint32 sentId)>& beforeSend)
{
    const auto* row = qevClsRequestTable::byOperation(operation);
    Q_ASSERT(row != nullptr);
    qevClsCommandRequest request(*this, *row);
    // A request without an employee of its own names none: the server makes
    // it for the employee the desk proved at its log-on.
    request.setEmployee(row->has(TypedRequestVariant::NoEmployee) ? 0 : employee);
    if (wait >= 0)
        request.setWait(wait);
    // A load for change holds its own session for the change that follows:
    // the server keeps the record for it until it is released. The lock is
    // taken as the message goes out, whatever comes back.
    const bool keepsLock = row->has(TypedRequestVariant::KeepsLock);
    request.beforeSend([&](qint32 sentId) {
        if (keepsLock && sentId != -1)
            lockedID = sentId;
        if (beforeSend)
            beforeSend(sentId);
    });
    const bool accepted = request.run(arguments, errmsgs, progress);
    reply = request.reply();
    if (keepsLock && request.sentId() != -1 && reply.exchanged)
        currentIDFromServer = -1;
    return accepted;
}

bool qevClsLocalClient::removeFee(qint32 feeId, qint32 user, qevClsErrorMsgs& errmsgs,
                                  ProgressSink* prgProgress)
{
    return call(QStringLiteral("removeFee"), {ValueText::fromLong(feeId)}, user, errmsgs,
                prgProgress);
}

QString qevClsLocalClient::getCurrentCheckNumber(qint32 accountId, qevClsErrorMsgs& errmsgs,
                                                 ProgressSink* prgProgress)
{
    qevClsCommandRequest::Reply reply;
    if (!call(QStringLiteral("getCurrentCheckNumber"), {ValueText::fromLong(accountId)}, 0, errmsgs,
              prgProgress, &reply))
        return {};
    return reply.arg(1);
}

bool qevClsLocalClient::ForceExcelUpdate(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress,
                                         bool disconnect)
{
    qevClsCommandRequest request(
        *this, *qevClsRequestTable::byOperation(QStringLiteral("ForceExcelUpdate")));
    request.setDisconnect(disconnect);
    return request.run({}, errmsgs, prgProgress);
}
