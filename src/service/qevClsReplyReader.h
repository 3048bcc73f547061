#pragma once

#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "service/qevClsCommandRequest.h"

#include <functional>
#include <memory>
#include <type_traits>

// Turns the arguments of a server's reply back into the caller's records.
// A reply without the argument an operation reads, or with text its record
// cannot read, is told to the caller as an unreadable reply and never ends
// the program; the caller's record is then left as it was.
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

    // The argument at a position, raising when the reply has none there.
    static QString needed(const Reply& reply, qint32 position)
    {
        if (!reply.has(position))
            throw RaisedError(RaisedError::SubscriptOutOfRange,
                              qevClsCommandRequest::kUnreadableReply);
        return reply.arg(position);
    }

    // Rebuilds the caller's record from the argument with its FromString.
    template <typename Record>
    static bool into(const Reply& reply, qint32 position, Record& record, qevClsErrorMsgs& errmsgs)
    {
        if constexpr (std::is_copy_assignable_v<Record> &&
                      std::is_default_constructible_v<Record>) {
            // Read whole into a copy first, so that a broken text changes nothing.
            Record read = record;
            if (!qevClsReplyReader::read(errmsgs,
                                         [&] { read.FromString(needed(reply, position)); }))
                return false;
            record = read;
            return true;
        } else {
            if (!reply.has(position)) {
                errmsgs.Add(qevClsCommandRequest::kUnreadableReply);
                return false;
            }
            return qevClsReplyReader::read(errmsgs,
                                           [&] { record.FromString(reply.arg(position)); });
        }
    }

    // A new record read from the argument; none when it cannot be read.
    template <typename Record>
    static std::unique_ptr<Record> fresh(const Reply& reply, qint32 position,
                                         qevClsErrorMsgs& errmsgs)
    {
        auto record = std::make_unique<Record>();
        if (!qevClsReplyReader::read(errmsgs, [&] { record->FromString(needed(reply, position)); }))
            return nullptr;
        return record;
    }
};
