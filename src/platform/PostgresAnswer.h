#pragma once

#include <memory>

struct pg_result;

// Frees a server's answer (a libpq result) when its owner lets go.
struct PostgresAnswerFree {
    void operator()(pg_result* answer) const;
};

// A server's answer to one request, owned.
using PostgresAnswer = std::unique_ptr<pg_result, PostgresAnswerFree>;
