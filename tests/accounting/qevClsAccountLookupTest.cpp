#include "accounting/qevClsAccountLookup.h"

#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountTypeList.h"

// The picker's type-ahead look-up runs the list's own selection with the
// typed text bound, and typed wildcards stand for themselves.

namespace {

class AccountLookupTest : public AccountingTest {
protected:
    QString number(const qevClsAccountList& list, const QString& typed) const
    {
        return qevClsAccountLookup(db->connect()).uniqueNumber(list, typed);
    }
    QString name(const qevClsAccountList& list, const QString& typed) const
    {
        return qevClsAccountLookup(db->connect()).firstNameStartingWith(list, typed);
    }
};

} // namespace

TEST_F(AccountLookupTest, ANumberChoosesOnlyWhenOneAccountHasIt)
{
    addAccount(QStringLiteral("Checking"), 2, QStringLiteral("1010"));
    addAccount(QStringLiteral("Savings"), 2, QStringLiteral("1020"));
    // Older charts may share a number; the account save no longer allows it.
    setColumn(addAccount(QStringLiteral("Fuel"), 6), QStringLiteral("Number"),
              QStringLiteral("1020"));
    qevClsAccountList all;
    all.fillList();
    EXPECT_EQ(number(all, QStringLiteral("1010")), QStringLiteral("1010"));
    EXPECT_EQ(number(all, QStringLiteral("1020")), QString());
    EXPECT_EQ(number(all, QStringLiteral("1030")), QString());
    // The number is compared as typed: blanks around it find no account.
    EXPECT_EQ(number(all, QStringLiteral(" 1010")), QString());
    EXPECT_EQ(number(all, QStringLiteral("1010 ")), QString());

    // Within the list's own selection the shared number is unique again.
    qevClsAccountTypeList banks;
    banks.Add(2, QString(), 0);
    qevClsAccountList bankOnly;
    bankOnly.fillList(&banks);
    EXPECT_EQ(number(bankOnly, QStringLiteral("1020")), QStringLiteral("1020"));
}

TEST_F(AccountLookupTest, ANamePrefixChoosesTheFirstInChartOrder)
{
    addAccount(QStringLiteral("Repairs Expense"), 6);
    addAccount(QStringLiteral("Repairs Income"), 8);
    addAccount(QStringLiteral("Rent"), 6);
    qevClsAccountList all;
    all.fillList();
    EXPECT_EQ(name(all, QStringLiteral("rep")), QStringLiteral("Repairs Expense"));
    EXPECT_EQ(name(all, QStringLiteral("Repairs I")), QStringLiteral("Repairs Income"));
    EXPECT_EQ(name(all, QStringLiteral("Zz")), QString());
}

TEST_F(AccountLookupTest, TypedWildcardsAndQuotesMatchOnlyThemselves)
{
    addAccount(QStringLiteral("100% Reserve"), 13);
    addAccount(QStringLiteral("1000 Reserve"), 13);
    addAccount(QStringLiteral("A_B Fund"), 13);
    addAccount(QStringLiteral("AXB Fund"), 13);
    addAccount(QStringLiteral("Dealer's Pack"), 13);
    addAccount(QStringLiteral("Dealers Pack"), 13);
    qevClsAccountList all;
    all.fillList();
    const struct {
        const char* typed;
        const char* found;
    } cases[] = {
        {"100%", "100% Reserve"},     {"%", ""},
        {"A_", "A_B Fund"},           {"_", ""},
        {"Dealer'", "Dealer's Pack"}, {"Dealer's", "Dealer's Pack"},
        {"Dealers", "Dealers Pack"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(name(all, QString::fromUtf8(c.typed)), QString::fromUtf8(c.found)) << c.typed;
}

TEST_F(AccountLookupTest, TheAddedConditionHoldsForTheWholeSelection)
{
    // A role filter of 12 selects "role 12 OR role 4"; the typed name must
    // narrow both alternatives, not only the last.
    const qint32 shop = addAccount(QStringLiteral("Shop Repairs"), 8);
    const qint32 tax = addAccount(QStringLiteral("Repair Tax"), 13);
    addAccount(QStringLiteral("Shop Supplies"), 6);
    bindRole(shop, 12);
    bindRole(tax, 4);
    qevClsAccountList roles;
    roles.fillList(nullptr, false, false, false, false, false, QDate(), -1, 12);
    EXPECT_EQ(roles.Count(), 2);
    EXPECT_EQ(name(roles, QStringLiteral("Shop S")), QString());
    EXPECT_EQ(name(roles, QStringLiteral("Repair T")), QStringLiteral("Repair Tax"));
}

TEST_F(AccountLookupTest, ATextReadsAsANumberTheUsualWay)
{
    for (const char* text : {"1010", "-5", "1,000", "12.5", " 7 "})
        EXPECT_TRUE(qevClsAccountLookup::readsAsNumber(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "Rent", "10a", "1,00", "."})
        EXPECT_FALSE(qevClsAccountLookup::readsAsNumber(QString::fromUtf8(text))) << text;
}
