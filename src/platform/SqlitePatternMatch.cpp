#include "platform/SqlitePatternMatch.h"

#include "platform/LikePattern.h"

#include <QString>
#include <sqlite3.h>

namespace {

QString textOf(sqlite3_value* value)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(bytes, sqlite3_value_bytes(value));
}

// regexp(pattern, text): SQLite passes "text REGEXP pattern" in this order.
void regexpFunction(sqlite3_context* context, int count, sqlite3_value** values)
{
    if (count != 2 || sqlite3_value_type(values[0]) == SQLITE_NULL ||
        sqlite3_value_type(values[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, LikePattern::matchesBound(textOf(values[1]), textOf(values[0])));
}

} // namespace

void SqlitePatternMatch::install(sqlite3* engine)
{
    sqlite3_create_function_v2(engine, "regexp", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               regexpFunction, nullptr, nullptr, nullptr);
}
