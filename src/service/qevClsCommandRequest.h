#pragma once

#include "common/qevClsErrorMsgs.h"
#include "service/qevClsRequestTable.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

class ProgressSink;
class qevClsLocalClient;

// One request of the networked client as its table row describes it: the
// session request (or the session held in lockedID), the permanent-id stamp,
// the message, the exchange and the judging of the reply. Operations with
// steps of their own run the parts they share through it.
class qevClsCommandRequest {
public:
    // What came back.
    struct Reply {
        bool exchanged = false; // a reply with the expected command arrived
        bool accepted = false;  // as the row judges argument 1 (or the errors)
        qint32 id = -1;
        qint32 sentId = -1; // the session the message carried (-1 also when none went out)
        QStringList args;
        qevClsErrorMsgs errmsgs;

        // Argument at a position from 1; empty when the reply has none there.
        QString arg(qint32 position) const;
        bool has(qint32 position) const { return position >= 1 && position <= args.size(); }
    };

    qevClsCommandRequest(qevClsLocalClient& client, const qevClsRequestTable::Row& row);

    // The employee the message names (the logged-in one, also where the
    // server would otherwise be told 0 or -1).
    void setEmployee(qint32 user) { m_employee = user; }
    // Overrides of the row for one call.
    void setBalancePrompt(bool on) { m_balancePrompt = on; }
    void setDisconnect(bool on) { m_disconnect = on; }
    void setSessionRequest(bool on) { m_sessionRequest = on; }
    // Sends under this session id, with no session request, in place of
    // the one held in lockedID.
    void sendUnder(qint32 sessionId)
    {
        m_sessionRequest = false;
        m_givenId = sessionId;
    }
    // Runs once the message is complete, just before it goes out, with the
    // session id it carries.
    void beforeSend(std::function<void(qint32 sentId)> step) { m_beforeSend = std::move(step); }
    // A wait the operation computes in place of the row's.
    void setWait(float seconds) { m_wait = seconds; }
    const QString& permLocID() const { return m_permLocId; }

    // Draws the permanent id now (for a stamp that comes first); false with
    // the reason when none could be drawn.
    bool stamp(qevClsErrorMsgs& errmsgs);
    // Sends the permanent id a request was first sent with (one sent again).
    void setPermLocID(const QString& permLocID)
    {
        m_permLocId = permLocID;
        m_stamped = true;
    }
    // Runs the request with the argument texts. False when no reply came
    // (the caller's list then holds why) or the reply is a refusal; the
    // caller's list takes the reply's errors on a refusal and, with
    // ErrorsAlwaysTaken, on every outcome. The session id is given back
    // unless the row keeps it.
    bool run(const QStringList& arguments, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    const Reply& reply() const { return m_reply; }
    // The session id the message carried.
    qint32 sentId() const { return m_sentId; }

    static const QString kUnableToConnect;
    static const QString kUnreadableReply;
    // The server's refusal of a request whose permanent id it has stored
    // already: one sent again after its answer was lost.
    static const QString kAlreadyStored;

private:
    bool exchange(const QStringList& arguments, qevClsErrorMsgs& errmsgs,
                  ProgressSink* prgProgress);
    static void replaceErrors(const qevClsErrorMsgs& from, qevClsErrorMsgs& to);

    qevClsLocalClient& m_client;
    const qevClsRequestTable::Row& m_row;
    qint32 m_employee = 0;
    bool m_balancePrompt;
    bool m_disconnect;
    bool m_sessionRequest;
    float m_wait;
    QString m_permLocId;
    bool m_stamped = false;
    qint32 m_sentId = -1;
    std::optional<qint32> m_givenId;
    std::function<void(qint32)> m_beforeSend;
    Reply m_reply;
};
