#include "parties/qevClsCompany.h"

#include "PartiesTestSupport.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/FakeComboSink.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(qevClsCompanyRecordTest, Validation)
{
    struct Case {
        QString name, label;
        bool required;
        QString zip;
        QStringList messages;
    };
    const QList<Case> cases{
        {u""_s, u"Dealer"_s, false, u"1"_s, {}},
        {u""_s,
         u"Company"_s,
         true,
         u"1"_s,
         {u"Company name is missing."_s, u"Zip Code must be in format #####."_s}},
        {QString(41, u'n'), u"Company"_s, true, u""_s, {}},
        {QString(42, u'n'),
         u"company"_s,
         true,
         u""_s,
         {u"Company name must be 41 characters or less."_s}},
    };
    for (const Case& c : cases) {
        qevClsCompany company;
        company.companyName = c.name;
        company.address()->setZip(c.zip);
        qevClsErrorMsgs errors;
        EXPECT_EQ(company.verifyClass(errors, c.label, c.required), c.messages.isEmpty());
        EXPECT_EQ(messagesOf(errors), c.messages);
    }
}

TEST(qevClsCompanyRecordTest, XmlFormAndCopy)
{
    qevClsCompany fresh;
    const QString xml = fresh.ToString();
    EXPECT_TRUE(xml.contains(u"<id>-1</id>"_s));
    EXPECT_TRUE(xml.contains(u"<editSequence>0</editSequence>"_s));
    EXPECT_TRUE(xml.contains(u"<isDealership>False</isDealership>"_s));

    qevClsCompany company;
    company.companyName = u"Acme & Co"_s;
    company.companyid = 9;
    company.qbid = u"Q1"_s;
    company.EditSequence = 3;
    company.isAuction = company.isInvestor = company.isDealership = true;
    company.address()->setCity(u"Dallas"_s);
    company.PhoneNumber()->setNumber(u"(214) 555-0001"_s);
    company.Fax()->setNumber(u"(214) 555-0002"_s);
    company.clientInfoOnly = true;
    qevClsCompany back;
    back.isBank = true;
    back.FromString(company.ToString());
    EXPECT_EQ(back.ToString(), company.ToString());
    EXPECT_FALSE(back.isBank);
    EXPECT_FALSE(back.clientInfoOnly);

    qevClsCompany missing;
    missing.FromString(u"<qevClsCompany/>"_s);
    EXPECT_EQ(missing.companyName, u"0"_s);
    EXPECT_EQ(missing.companyid, 0);

    qevClsCompany target;
    target.isBank = true;
    target.qbid = u"KEEP"_s;
    target.copy(company);
    EXPECT_EQ(target.companyName, company.companyName);
    EXPECT_EQ(target.companyid, 9);
    EXPECT_TRUE(target.clientInfoOnly);
    EXPECT_TRUE(target.isBank);
    EXPECT_FALSE(target.isAuction);
    EXPECT_EQ(target.qbid, u"KEEP"_s);
    company.address()->setCity(u"Austin"_s);
    EXPECT_EQ(target.address()->City(), u"Dallas"_s);
}

namespace {

class CompanyStorageTest : public ::testing::Test {
protected:
    TestDatabase db; // with companies 0, 1 (internal, current) and 2

    void insert(qint32 id, const QString& name, const QString& roles = {})
    {
        db.connect()->execute(u"INSERT INTO tblCompanies (ID, Company_Name, Phone, isCurrent) "
                              u"VALUES (?, ?, '(214) 555-0000', ?)"_s,
                              {id, name, true});
        for (const QString& role : roles.split(u' ', Qt::SkipEmptyParts))
            db.connect()->execute(u"UPDATE tblCompanies SET "_s + role + u" = ? WHERE ID = ?"_s,
                                  {true, id});
    }
    QVariant column(qint32 id, const QString& name)
    {
        return db.connect()->scalar(u"SELECT "_s + name + u" FROM tblCompanies WHERE ID = ?"_s,
                                    {id});
    }
    QList<qint32> dealerships()
    {
        QList<qint32> ids;
        auto c = db.connect();
        auto q =
            c->run(u"SELECT ID FROM tblCompanies WHERE isDealership = ? ORDER BY ID"_s, {true});
        while (q.next())
            ids.append(q.value(0).toInt());
        return ids;
    }
};

} // namespace

TEST_F(CompanyStorageTest, NewCompaniesAndNameMatchesAccumulateRoles)
{
    qevClsCompany first;
    first.companyName = u"Auction House"_s;
    first.isAuction = true;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(first.addToDB(errors, false)) << messagesOf(errors).join(u'|').toStdString();
    EXPECT_EQ(first.companyid, 3);

    qevClsCompany again;
    again.companyName = u"AUCTION HOUSE"_s;
    again.isDealer = true;
    ASSERT_TRUE(again.addToDB(errors, true));
    EXPECT_EQ(again.companyid, 3);
    EXPECT_TRUE(column(3, u"isAuction"_s).toBool());
    EXPECT_TRUE(column(3, u"isDealer"_s).toBool());
    EXPECT_TRUE(column(3, u"isCurrent"_s).toBool());

    qevClsCompany second;
    second.companyName = u"Second"_s;
    ASSERT_TRUE(second.addToDB(errors, false));
    EXPECT_EQ(second.companyid, 4);
}

TEST_F(CompanyStorageTest, GuardsDuplicatesAndKeptValues)
{
    insert(7, u"Seven"_s, u"isBank"_s);
    insert(8, u"Eight"_s);
    db.connect()->execute(u"UPDATE tblCompanies SET qbid = 'Q7', editSequence = 4 WHERE ID = 7"_s);

    for (const qint32 reserved : {0, 1, 2}) {
        qevClsCompany company;
        company.companyid = reserved;
        company.companyName = u"Renamed"_s;
        qevClsErrorMsgs errors;
        EXPECT_TRUE(company.addToDB(errors, false));
        EXPECT_EQ(errors.Count(), 0);
    }
    EXPECT_EQ(column(1, u"Company_Name"_s).toString(), u"Internal Company"_s);

    qevClsCompany seven;
    qint32 id = 7;
    seven.fromID(id);
    seven.companyName = u"eight"_s;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(seven.addToDB(errors, false));
    EXPECT_EQ(
        messagesOf(errors),
        (QStringList{u"You cannot edit a company to have the same name as an existing company."_s,
                     u"Please choose an unique name and try again."_s}));
    EXPECT_EQ(column(7, u"Company_Name"_s).toString(), u"Seven"_s);

    qevClsCompany bare;
    bare.companyid = 7;
    bare.companyName = u"Seven"_s;
    errors.Clear();
    ASSERT_TRUE(bare.addToDB(errors, false));
    EXPECT_EQ(column(7, u"Phone"_s).toString(), u"(214) 555-0000"_s);
    EXPECT_TRUE(column(7, u"isBank"_s).toBool());
    EXPECT_EQ(bare.qbid, u"Q7"_s);
    EXPECT_EQ(bare.EditSequence, 4);
}

TEST_F(CompanyStorageTest, OneDealershipAndAFailedSaveKeepsTheOldMark)
{
    insert(3, u"Old Dealership"_s, u"isDealership"_s);
    insert(4, u"Other"_s);
    insert(5, u"Taken"_s);

    qevClsCompany failing;
    failing.companyid = 4;
    failing.companyName = u"taken"_s;
    failing.isDealership = true;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(failing.addToDB(errors, false));
    EXPECT_EQ(dealerships(), QList<qint32>{3});

    db.connect()->execute(u"UPDATE tblCompanies SET Locked_By = 'DESK-9' WHERE ID = 4"_s);
    failing.companyName = u"Other"_s;
    errors.Clear();
    EXPECT_FALSE(failing.addToDB(errors, false));
    EXPECT_EQ(messagesOf(errors), QStringList{u"Record is locked"_s});
    EXPECT_EQ(dealerships(), QList<qint32>{3});

    db.connect()->execute(u"UPDATE tblCompanies SET Locked_By = NULL WHERE ID = 4"_s);
    EXPECT_TRUE(failing.addToDB(errors, false));
    EXPECT_EQ(dealerships(), QList<qint32>{4});

    qevClsCompany reloaded; // loaded without the mark: saving keeps it
    qint32 id = 4;
    reloaded.fromID(id);
    EXPECT_TRUE(reloaded.addToDB(errors, false));
    EXPECT_EQ(dealerships(), QList<qint32>{4});
}

TEST_F(CompanyStorageTest, AFailedClearingOfTheDealershipMarkReachesTheCallerAsAnError)
{
    insert(3, u"Old Dealership"_s, u"isDealership"_s);
    const auto connection = db.connect();
    if (db.engine() == SqlEngine::Sqlite) {
        connection->execute(u"CREATE TRIGGER test_keep_mark BEFORE UPDATE OF isDealership ON "
                            u"tblCompanies WHEN OLD.isDealership AND NOT NEW.isDealership "
                            u"BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"_s);
    } else {
        connection->execute(u"CREATE FUNCTION test_keep_mark() RETURNS trigger AS $$ BEGIN "
                            u"IF OLD.isDealership AND NOT NEW.isDealership THEN "
                            u"RAISE EXCEPTION 'refused by the test'; END IF; RETURN NEW; END $$ "
                            u"LANGUAGE plpgsql"_s);
        connection->execute(u"CREATE TRIGGER test_keep_mark BEFORE UPDATE ON tblCompanies "
                            u"FOR EACH ROW EXECUTE FUNCTION test_keep_mark()"_s);
    }
    qevClsCompany company;
    company.companyName = u"New Dealership"_s;
    company.isDealership = true;
    qevClsErrorMsgs errors;
    EXPECT_THROW(company.addToDB(errors, false), DbException);
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(dealerships(), QList<qint32>{3});
}

TEST_F(CompanyStorageTest, LoadsAndCombo)
{
    insert(5, u"Zeta Auto"_s, u"isDealer"_s);
    insert(6, u"Alpha Auction"_s, u"isAuction isPayee"_s);
    insert(7, u"Bank"_s, u"isBank"_s);
    db.connect()->execute(u"UPDATE tblCompanies SET qbid = '' WHERE ID = 1"_s);
    db.connect()->execute(
        u"INSERT INTO tblDeal (Stock_Number, Auction_Buyer) VALUES (20, 6), (21, NULL)"_s);

    qevClsCompany own;
    own.companyid = 5;
    qint32 id = -1;
    own.fromID(id);
    EXPECT_EQ(id, 5);
    EXPECT_EQ(own.companyName, u"Zeta Auto"_s);
    EXPECT_TRUE(own.isDealer);

    qevClsCompany byQbid;
    byQbid.fromQBID(QString());
    EXPECT_EQ(byQbid.companyid, -1);

    qevClsCompany sold, unsold, named;
    sold.fromStock(20);
    EXPECT_EQ(sold.companyid, 6);
    EXPECT_TRUE(sold.isAuction);
    unsold.fromStock(21);
    EXPECT_EQ(unsold.companyid, -1);
    named.fromName(u"BANK"_s);
    EXPECT_EQ(named.companyid, 7);

    FakeComboSink combo;
    qevClsCompany all;
    all.fillCombo(combo);
    EXPECT_EQ(combo.texts(),
              (QStringList{u"Alpha Auction"_s, u"Bank"_s, u"Internal Company"_s, u"Zeta Auto"_s}));
    qevClsCompany dealersAndAuctions;
    dealersAndAuctions.isDealer = dealersAndAuctions.isAuction = true;
    dealersAndAuctions.isBank = true; // plays no part
    dealersAndAuctions.fillCombo(combo);
    EXPECT_EQ(combo.texts(), (QStringList{u"Alpha Auction"_s, u"Zeta Auto"_s}));
    EXPECT_EQ(combo.itemData(1).toInt(), 5);
}

TEST_F(CompanyStorageTest, RemovalIsRefusedWhileADealNamesTheCompany)
{
    insert(5, u"Dealer"_s);
    insert(6, u"Unused"_s);
    db.connect()->execute(u"INSERT INTO tblDeal (Stock_Number, Dealer_Source) VALUES (20, 5)"_s);
    qevClsCompany dealer, unused;
    dealer.companyid = 5;
    unused.companyid = 6;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(dealer.removeFromDB(errors));
    EXPECT_EQ(messagesOf(errors),
              QStringList{u"This company cannot be removed because a deal still refers to it."_s});
    EXPECT_TRUE(unused.removeFromDB(errors));
    EXPECT_TRUE(column(6, u"ID"_s).isNull());
}
