#include "platform/StatementVerb.h"

QString StatementVerb::of(const QString& statement)
{
    qsizetype start = 0;
    while (start < statement.size() && !statement.at(start).isLetter())
        ++start;
    qsizetype end = start;
    while (end < statement.size() && statement.at(end).isLetter())
        ++end;
    return statement.mid(start, end - start).toUpper();
}
