#pragma once

#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "service/qevClsCommandRequest.h"

#include <functional>
#include <utility>

class ProgressSink;
class qevClsDealList;
#include <memory>

// Turns the arguments of a server's reply back into the caller's records.
// A reply without the argument an operation reads, or with text its record
// cannot read whole, is told to the caller as an unreadable reply and never
// ends the program; the caller's record is then left as it was.
//
// A record is always read into one of its own first and checked there: the
// readers are lenient (text they do not know reads as a blank record), so
// what was read, written out again, must have the shape of the reply's
// text: the same elements at the top, and nothing between them but what
// the record's own form puts there.
class qevClsReplyReader {
public:
    using Reply = qevClsCommandRequest::Reply;

    // Runs the reading; false (with the message) when it raised.
    static bool read(qevClsErrorMsgs& errmsgs, const std::function<void()>& reading)
    {
        try {
            reading();
            return true;
        } catch (const RaisedError&) {
            errmsgs.Add(qevClsCommandRequest::kUnreadableReply);
            return false;
        }
    }

    // The same reading of a reply's data: when it cannot be read, the reply's
    // own messages follow the unreadable-reply message (those the caller's
    // list does not hold yet), so the caller learns why no data came.
    static bool read(const Reply& reply, qevClsErrorMsgs& errmsgs,
                     const std::function<void()>& reading)
    {
        if (read(errmsgs, reading))
            return true;
        tellReasons(reply, errmsgs);
        return false;
    }
    static void tellReasons(const Reply& reply, qevClsErrorMsgs& errmsgs);

    // The argument at a position, raising when the reply has none there.
    static QString needed(const Reply& reply, qint32 position)
    {
        if (!reply.has(position))
            throw RaisedError(RaisedError::SubscriptOutOfRange,
                              qevClsCommandRequest::kUnreadableReply);
        return reply.arg(position);
    }

    // Whether a record that read the text, written out as canonical, read
    // all of it.
    static bool readWhole(const QString& text, const QString& canonical);

    // Reads the text into the record (one of the reading's own) and raises
    // when it was not read whole. A record that can show how far its reading
    // has come shows it on the progress bar given.
    template <typename Record>
    static void fill(Record& record, const QString& text, ProgressSink* progress = nullptr)
    {
        if constexpr (requires(Record & r, const QString& t, ProgressSink* p) {
                          r.FromString(t, p);
                      })
            record.FromString(text, progress);
        else
            record.FromString(text);
        // An empty text is an empty list, never a record.
        if constexpr (requires(const Record& r) { r.Count(); }) {
            if (text.trimmed().isEmpty())
                return;
        }
        if (!readWhole(text, canonical(record)))
            throw RaisedError(RaisedError::TypeMismatch, qevClsCommandRequest::kUnreadableReply);
    }

    // A record's text form as it writes it, all of its parts included.
    // (Some records write it without being const.)
    template <typename Record>
    static QString canonical(Record& record)
    {
        return record.ToString();
    }
    static QString canonical(qevClsDealList& list);

    // Rebuilds the caller's record from the argument with its FromString.
    // The text is read and checked on a record of its own first: a copy
    // would share the caller's parts, which some readers change in place.
    // Only a text read whole there is read again into the caller's record.
    template <typename Record>
    static bool into(const Reply& reply, qint32 position, Record& record, qevClsErrorMsgs& errmsgs)
    {
        Record trial;
        if (!qevClsReplyReader::read(reply, errmsgs, [&] { fill(trial, needed(reply, position)); }))
            return false;
        return qevClsReplyReader::read(reply, errmsgs,
                                       [&] { record.FromString(reply.arg(position)); });
    }

    // The same for a record the caller asked for: the record read must be
    // that one (its id, at least), as isAsked tells. The readers read an
    // element without its fields as a blank record, which answers nothing.
    template <typename Record, typename Asked>
    static bool into(const Reply& reply, qint32 position, Record& record, qevClsErrorMsgs& errmsgs,
                     const Asked& isAsked)
    {
        Record trial;
        if (!qevClsReplyReader::read(reply, errmsgs,
                                     [&] { fillAsked(trial, needed(reply, position), isAsked); }))
            return false;
        return qevClsReplyReader::read(reply, errmsgs,
                                       [&] { record.FromString(reply.arg(position)); });
    }

    // A new record read from the argument; none when it cannot be read.
    template <typename Record>
    static std::unique_ptr<Record> fresh(const Reply& reply, qint32 position,
                                         qevClsErrorMsgs& errmsgs)
    {
        auto record = std::make_unique<Record>();
        if (!qevClsReplyReader::read(reply, errmsgs,
                                     [&] { fill(*record, needed(reply, position)); }))
            return nullptr;
        return record;
    }

    // The same for a record the caller asked for (see into).
    template <typename Record, typename Asked>
    static std::unique_ptr<Record> fresh(const Reply& reply, qint32 position,
                                         qevClsErrorMsgs& errmsgs, const Asked& isAsked)
    {
        auto record = std::make_unique<Record>();
        if (!qevClsReplyReader::read(reply, errmsgs,
                                     [&] { fillAsked(*record, needed(reply, position), isAsked); }))
            return nullptr;
        return record;
    }

    // fill, raising also when the record read is not the one asked for.
    template <typename Record, typename Asked>
    static void fillAsked(Record& record, const QString& text, const Asked& isAsked)
    {
        fill(record, text);
        if (!isAsked(std::as_const(record)))
            throw RaisedError(RaisedError::TypeMismatch, qevClsCommandRequest::kUnreadableReply);
    }

    // A record the reply gives an id of its own (one it stored or found by
    // something else than its id): any id a stored record can have.
    static bool storedId(qint32 id) { return id > 0; }
};
