#pragma once

#include <QHash>
#include <QString>
#include <optional>

class qevClsInternetMsg;

// Records a desk loaded for change: an investment, a check, a journal
// entry, a bank deposit or the last payment of a stock number. While one is
// held another desk's change of it is refused, as a row another owner
// locked is; the holder's own change goes through and ends the hold. A
// desk holds one record at a time, as its client keeps one held session: a
// new load ends the hold before it; a desk that loads what another holds
// may look at it, not take it. A hold also ends when the session of
// its load is given back, or after the sessions' idle time. It outlives
// the connection of its load: a desk connects anew for most requests.
class qevClsServerRecordHolds {
public:
    struct Record {
        QString kind;
        qint64 id = 0;
        QString key() const { return kind + QLatin1Char('/') + QString::number(id); }
    };
    // The facade's wording for a row another owner holds.
    static const QString kRefusal;

    // The record an accepted load holds, read from the request and its reply;
    // none for any other request.
    static std::optional<Record> loadedBy(const qevClsInternetMsg& request,
                                          const qevClsInternetMsg& reply);
    // The held record a request changes; none when it changes none of them.
    static std::optional<Record> changedBy(const qevClsInternetMsg& request);

    void hold(const Record& record, const QString& deskKey, qint32 session, qint64 nowMs);
    // Whether a desk other than this one holds the record.
    bool heldByAnother(const Record& record, const QString& deskKey) const;
    // Ends the desk's hold of the record, if it holds it.
    void release(const Record& record, const QString& deskKey);
    // Ends the hold the session's load made.
    void releaseSession(qint32 session);
    // Ends the holds made longer ago than the idle time.
    void expire(qint64 nowMs, qint64 idleMs);

private:
    struct Holder {
        QString deskKey;
        qint32 session = 0;
        qint64 sinceMs = 0;
    };
    QHash<QString, Holder> m_holds;
};
