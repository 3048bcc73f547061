#pragma once

#include <QString>

class DbConnection;
class qevClsErrorMsgs;

// Whether a stored party is still named by a deal, payment, check, deposit
// or employee, so that removing it would leave those rows pointing nowhere.
// Tables or columns the database does not have are passed over.
class PartyReferences {
public:
    enum class Kind { Person, Company, OtherName, Employee };

    // True when nothing refers to the id; otherwise adds one message naming
    // what still uses the party and returns false.
    static bool checkUnused(DbConnection& db, Kind kind, qint64 id, qevClsErrorMsgs& errmsgs,
                            qint64 exceptEmployeeId = -1);
};
