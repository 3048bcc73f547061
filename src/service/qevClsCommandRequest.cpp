#include "service/qevClsCommandRequest.h"

#include "service/qevClsInternetMsg.h"
#include "service/qevClsLocalClient.h"

using CommandRequestVariant = qevClsRequestTable::Variant;

const QString qevClsCommandRequest::kUnableToConnect =
    QStringLiteral("Unable to connect to server. Try again later.");
const QString qevClsCommandRequest::kUnreadableReply =
    QStringLiteral("The reply of the server could not be read.");
const QString qevClsCommandRequest::kAlreadyStored =
    QStringLiteral("The server has already stored the request with this permanent id.");

QString qevClsCommandRequest::Reply::arg(qint32 position) const
{
    return has(position) ? args.at(position - 1) : QString();
}

qevClsCommandRequest::qevClsCommandRequest(qevClsLocalClient& client,
                                           const qevClsRequestTable::Row& row)
    : m_client(client), m_row(row), m_balancePrompt(row.has(CommandRequestVariant::BalancePrompt)),
      m_disconnect(!row.has(CommandRequestVariant::DisconnectFalse)),
      m_sessionRequest(!row.has(CommandRequestVariant::NoSessionRequest)), m_wait(row.wait)
{}

bool qevClsCommandRequest::stamp(qevClsErrorMsgs& errmsgs)
{
    m_stamped = true;
    m_permLocId = m_client.permLocID(errmsgs);
    return !m_permLocId.isEmpty();
}

bool qevClsCommandRequest::run(const QStringList& arguments, qevClsErrorMsgs& errmsgs,
                               ProgressSink* prgProgress)
{
    m_reply = Reply{};
    if (m_row.has(CommandRequestVariant::CreatesRecord) &&
        m_row.has(CommandRequestVariant::StampFirst) && !m_stamped && !stamp(errmsgs))
        return false;
    if (m_sessionRequest) {
        if (!m_client.getSessionID(errmsgs, prgProgress, false))
            return false;
        m_sentId = m_client.currentIDFromServer;
    } else {
        m_sentId = m_givenId.value_or(m_client.lockedID);
    }
    if (m_row.has(CommandRequestVariant::CreatesRecord) && !m_stamped && !stamp(errmsgs))
        return false;
    m_reply.sentId = m_sentId;
    if (m_beforeSend)
        m_beforeSend(m_sentId);
    if (!exchange(arguments, errmsgs, prgProgress)) {
        if (m_row.has(CommandRequestVariant::FailureMessage))
            errmsgs.Add(kUnableToConnect);
        return false;
    }
    const auto& top = *m_client.msgFromServer.Top();
    m_reply.exchanged = true;
    m_reply.id = top.id();
    const std::vector<QString> texts = top.args.texts();
    m_reply.args = QStringList(texts.begin(), texts.end());
    replaceErrors(top.errmsgs, m_reply.errmsgs);
    m_client.msgFromServer.Pop();
    // The ledger's changes go on under the session they came with.
    if (!m_row.has(CommandRequestVariant::KeepsLock) &&
        !m_row.has(CommandRequestVariant::LeavesIds))
        m_client.currentIDFromServer = -1;
    m_reply.accepted =
        qevClsRequestTable::accepted(m_row, m_reply.args, m_reply.errmsgs.Count() > 0);
    if (!m_reply.accepted || m_row.has(CommandRequestVariant::ErrorsAlwaysTaken)) {
        replaceErrors(m_reply.errmsgs, errmsgs);
        // A reply without a verdict at all still tells the user something;
        // a verdict given without reasons leaves the list as the reply's.
        if (!m_reply.accepted && m_reply.args.isEmpty() && errmsgs.Count() == 0)
            errmsgs.Add(kUnreadableReply);
    }
    return m_reply.accepted;
}

bool qevClsCommandRequest::exchange(const QStringList& arguments, qevClsErrorMsgs& errmsgs,
                                    ProgressSink* prgProgress)
{
    qevClsInternetMsg msg;
    msg.setLocation(m_client.currentLocation());
    msg.setId(m_sentId);
    for (const QString& argument : arguments)
        msg.args.Add(argument, false);
    msg.setCommand(m_row.command);
    msg.setEmployeeID(m_employee);
    msg.setPermLocID(m_permLocId);
    const bool local = m_row.server == qevClsRequestTable::Server::Local;
    const QString address = local ? m_client.getLocationIP() : m_client.getMainServerIP();
    const qint32 port = (local ? m_client.getLocationPort() : m_client.getMainServerPort()).toInt();
    return m_client.sendData(msg.ToString(), m_row.command, address, port, m_wait, m_balancePrompt,
                             false, errmsgs, prgProgress, m_disconnect);
}

void qevClsCommandRequest::replaceErrors(const qevClsErrorMsgs& from, qevClsErrorMsgs& to)
{
    if (&from == &to)
        return;
    to.Clear();
    for (qint32 i = 1; i <= from.Count(); ++i)
        to.Add(from.item(i)->ErrorMsg());
}
