#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class Recordset;
struct LetterMergeData;

// Reads what a letter merges from the database: the account's rows of the
// vehicle and deal search over Main for one stock number, and the row of
// the current location.
class LetterAccount {
public:
    // The rows for the stock number; none for a stock number below 1. Null
    // when the search cannot run.
    static std::unique_ptr<Recordset> search(qint32 stockNumber);
    // The merge's account from the current row of the rows (none when there
    // is no current row); a column the rows lack reads as empty.
    static void readRow(const Recordset* rows, LetterMergeData& data);
    // The heading of the location; left out when its row cannot be read.
    static void readCompany(LetterMergeData& data, const QString& locationId);
    // The heading of the first location row, whichever location is current:
    // what a letter for a car without a buyer shows.
    static void readFirstCompany(LetterMergeData& data);
};
