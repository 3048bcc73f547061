#pragma once

class DbConnection;

// The rows a database the program creates starts with beyond the reference
// tables, so that a dealer can stock, sell and take payments on the first
// day: a chart of accounts with every posting role bound, a bank account and
// a petty cash (both of the bank type), the makes, body styles and colours
// the add-car window offers, and the catch-all make and model pair. Run once,
// inside the transaction that creates the database; a database that already
// exists is never seeded.
class NewDatabaseSeed {
public:
    static void apply(DbConnection& connection);

    // The account the seed binds to a posting role (1 to 26), and the names
    // of the two bank accounts.
    static const char16_t* accountNameOf(int role);
    static const char16_t* bankAccountName();
    static const char16_t* pettyCashAccountName();

    // The make and model ids of the pair a car of an unlisted make and model
    // is stored under (no model row has the model id).
    static constexpr int catchAllMakeId = 0;
    static constexpr int catchAllModelId = 0;

private:
    static void addAccounts(DbConnection& connection);
    static void addMakes(DbConnection& connection);
    static void addCatchAllPair(DbConnection& connection);
    static void addBodies(DbConnection& connection);
    static void addColors(DbConnection& connection);
};
