#pragma once

#include <QtGlobal>
#include <optional>

class QString;

// The keys of the accounting lists that are keyed by a record's id: the id
// written in decimal exactly as the list writes it ("12", never " 12" or
// "012"), so a key names at most one record.
class ListKey final {
public:
    static std::optional<qint32> idOf(const QString& key);
};
