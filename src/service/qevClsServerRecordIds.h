#pragma once

#include <QtGlobal>
#include <optional>

class qevClsInternetMsg;

// The records a desk sends to be stored carry their ids: -1 asks for a new
// row, and any other id must name a row already stored. A record under an
// id that names none would otherwise be stored under an id the desk chose,
// or change nothing and be answered as stored.
class qevClsServerRecordIds {
public:
    struct Unstored {
        qint32 argument = 0; // 1-based
        qint64 id = 0;
    };
    // The first record of the request whose id is neither -1 nor a stored
    // row's; none when every one is. A text that does not parse is left
    // to the request's own reading, which refuses it.
    static std::optional<Unstored> unstoredIn(const qevClsInternetMsg& request);
};
