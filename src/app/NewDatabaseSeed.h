#pragma once

class DbConnection;

// The rows a database the program creates starts with beyond the reference
// tables, so that a dealer can stock, sell and take payments on the first
// day: a chart of accounts with every posting role bound, a bank account and
// a petty cash (both of the bank type), and the makes, body styles and
// colours the add-car window offers. Run once, inside the transaction that
// creates the database; a database that already exists is never seeded.
class NewDatabaseSeed {
public:
    static void apply(DbConnection& connection);

    // The account the seed binds to a posting role (1 to 26), and the names
    // of the two bank accounts.
    static const char16_t* accountNameOf(int role);
    static const char16_t* bankAccountName();
    static const char16_t* pettyCashAccountName();

private:
    static void addAccounts(DbConnection& connection);
    static void addMakes(DbConnection& connection);
    static void addBodies(DbConnection& connection);
    static void addColors(DbConnection& connection);
};
