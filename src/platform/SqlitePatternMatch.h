#pragma once

struct sqlite3;

// SQLite's REGEXP operator calls a function the program supplies: this one
// matches a text with a bound pattern form of LikePattern, as the server's
// case-ignoring match does, and gives no answer (NULL) for a missing value,
// as LIKE does.
namespace SqlitePatternMatch {

void install(sqlite3* engine);

} // namespace SqlitePatternMatch
