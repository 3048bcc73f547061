#include "app/NewDatabaseSeed.h"

#include "accounting/qevClsBucket.h"
#include "inventory/ManufacturerPrefixes.h"
#include "inventory/qevClsCar.h"
#include "platform/DbConnection.h"

#include <array>
#include <initializer_list>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace NewDatabaseSeedRows {

// One account per posting role, in role order, named the way a dealer's
// books name them. The account type is the one the role needs.
constexpr std::array<const char16_t*, 26> roleAccounts{
    u"Vehicle Inventory",       u"Sales Tax Payable",
    u"Inventory Tax Payable",   u"Repair Sales Tax Payable",
    u"Misc Charge Income",      u"Customer Deposits",
    u"Itemized Charge Income",  u"Vehicle Sales",
    u"Late Fee Income",         u"Repo Fee Income",
    u"Interest Income",         u"Repair Income",
    u"Cost of Goods Sold",      u"Undeposited Funds",
    u"Clearing Account",        u"Bad Debt - Trade In",
    u"Accounts Receivable",     u"Owner Investment",
    u"Bank Interest Income",    u"Bank Service Charges",
    u"Credit Card Fees",        u"Notes Receivable",
    u"Trade In Over Allowance", u"Bad Debt - Closed Accounts",
    u"Note Discount",           u"Sold Note Income",
};

constexpr int bankType = 2;

// Body style codes (the column holds five characters) with what they stand for.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 10> bodies{{
    {u"2DR", u"Two-door coupe"},
    {u"4DR", u"Four-door sedan"},
    {u"HB", u"Hatchback"},
    {u"CONV", u"Convertible"},
    {u"SW", u"Station wagon"},
    {u"SUV", u"Sport utility vehicle"},
    {u"PU", u"Pickup truck"},
    {u"VAN", u"Van"},
    {u"MINI", u"Minivan"},
    {u"CAB", u"Crew cab pickup"},
}};

constexpr std::array<const char16_t*, 14> colors{
    u"Black", u"White", u"Silver", u"Gray",   u"Red", u"Blue",   u"Green",
    u"Brown", u"Beige", u"Gold",   u"Maroon", u"Tan", u"Yellow", u"Orange",
};

} // namespace NewDatabaseSeedRows

void NewDatabaseSeed::apply(DbConnection& connection)
{
    addAccounts(connection);
    addMakes(connection);
    addCatchAllPair(connection);
    addBodies(connection);
    addColors(connection);
}

const char16_t* NewDatabaseSeed::accountNameOf(int role)
{
    const auto& names = NewDatabaseSeedRows::roleAccounts;
    return role >= 1 && role <= int(names.size()) ? names[std::size_t(role - 1)] : u"";
}

const char16_t* NewDatabaseSeed::bankAccountName()
{
    return u"Checking";
}

const char16_t* NewDatabaseSeed::pettyCashAccountName()
{
    return u"Petty Cash";
}

// Accounts 1 to 26 carry the role of the same number; the bank account and
// the petty cash follow. Top-level accounts without parent, opening balance
// 0. The petty cash is the second bank account a deposit needs: cash counted
// short of the payments stays in it, cash counted over comes from it.
void NewDatabaseSeed::addAccounts(DbConnection& connection)
{
    const QString insert =
        u"INSERT INTO tblAccounts (ID, Name, inactive, OpeningBallance, accounttypeid, bucketid) "
        u"VALUES (?, ?, ?, ?, ?, ?)"_s;
    for (int role = 1; role <= qevClsBucket::allRoles; ++role) {
        qevClsBucket bucket;
        bucket.bucket = role;
        connection.execute(insert, {role, QString::fromUtf16(accountNameOf(role)), false, 0.0,
                                    bucket.AccountTypeNeeded(), role});
    }
    int id = qevClsBucket::allRoles;
    for (const char16_t* name : {bankAccountName(), pettyCashAccountName()})
        connection.execute(insert,
                           {++id, QString::fromUtf16(name), false, 0.0,
                            NewDatabaseSeedRows::bankType, QVariant(QMetaType(QMetaType::Int))});
}

// The makes a recognised VIN names, so the add-car window finds the make it
// fills in.
void NewDatabaseSeed::addMakes(DbConnection& connection)
{
    int id = 0;
    for (const QString& make : ManufacturerPrefixes::makes())
        connection.execute(u"INSERT INTO tblMakes (Make_ID, Make_Type) VALUES (?, ?)"_s,
                           {++id, make});
}

// A car whose make and model name no listed pair is filed under its pair.
// The pair is a row of its own, with a make of its own, so such a car reads
// "unknown" for its make and model, as a new vehicle record does, and loads
// into a sale like any other; the make comes before the manufacturers' ids.
// The model name is the pair's own: no model is listed for it.
void NewDatabaseSeed::addCatchAllPair(DbConnection& connection)
{
    const QString unknown = u"unknown"_s;
    connection.execute(u"INSERT INTO tblMakes (Make_ID, Make_Type) VALUES (?, ?)"_s,
                       {catchAllMakeId, unknown});
    connection.execute(
        u"INSERT INTO tblMakeModel (ID, Make_ID, Model_ID, Model) VALUES (?, ?, ?, ?)"_s,
        {qevClsCar::unlistedMakeModel, catchAllMakeId, catchAllModelId, unknown});
}

void NewDatabaseSeed::addBodies(DbConnection& connection)
{
    int id = 0;
    for (const auto& [code, description] : NewDatabaseSeedRows::bodies)
        connection.execute(u"INSERT INTO tblBodys (ID, Body_Type, description) VALUES (?, ?, ?)"_s,
                           {++id, QString::fromUtf16(code), QString::fromUtf16(description)});
}

void NewDatabaseSeed::addColors(DbConnection& connection)
{
    int id = 0;
    for (const char16_t* color : NewDatabaseSeedRows::colors)
        connection.execute(u"INSERT INTO tblCarColors (ID, Color) VALUES (?, ?)"_s,
                           {++id, QString::fromUtf16(color)});
}
