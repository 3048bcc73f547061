#include "platform/PostgresAnswer.h"

#include <libpq-fe.h>

void PostgresAnswerFree::operator()(pg_result* answer) const
{
    PQclear(answer);
}
