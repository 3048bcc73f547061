#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "quickbooks/qevClsCompanyCompareList.h"
#include "quickbooks/qevClsOtherNameCompareList.h"
#include "quickbooks/qevClsPersonCompareList.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

class CompareListBuildTest : public ::testing::Test {
protected:
    TestDatabase db;

    void customer(qint32 id, const QString& last, const QString& qbid = {},
                  const QVariant& editSequence = {}, const QString& company = {},
                  const QString& zip = u"78701"_s)
    {
        db.connect()->execute(
            u"INSERT INTO tblPerson (ID, Last_Name, First_Name, CompanyName, Zip_Code, "
            u"Social_Security_Number, qbid, EditSequence) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {id, last, u"Pat"_s, company.isEmpty() ? QVariant() : QVariant(company), zip,
             u"123-45-67%1"_s.arg(id % 100, 2, 10, QLatin1Char('0')),
             qbid.isEmpty() ? QVariant() : QVariant(qbid), editSequence});
    }
    // The package's version of a customer as the link reads it.
    static std::shared_ptr<qevClsPerson> packageCustomer(const QString& last, const QString& qbid,
                                                         qint32 editSequence,
                                                         const QString& zip = u"78701"_s)
    {
        auto p = std::make_shared<qevClsPerson>();
        p->setLastName(last);
        p->setFirstName(u"Pat"_s);
        p->setQbid(qbid);
        p->setEditSequence(editSequence);
        p->address()->setZip(zip);
        return p;
    }
    QVariant stored(const QString& table, qint32 id, const QString& column) const
    {
        Recordset row(db.connect(), u"SELECT * FROM "_s + table + u" WHERE ID = ?"_s, {id});
        return row.value(column);
    }
    static QStringList programNames(const qevClsPersonCompareList& list)
    {
        QStringList names;
        for (const auto& entry : list.NewEnum())
            names.append(entry->dbPerson()->LastName().isEmpty()
                             ? u"<"_s + entry->qbPerson()->LastName() + u">"_s
                             : entry->dbPerson()->LastName());
        return names;
    }
};

TEST_F(CompareListBuildTest, NameEndsTakesEveryNameBeginningWithIt)
{
    customer(10, u"Mason"_s);
    customer(11, u"Myers"_s);
    customer(12, u"Nolan"_s);
    customer(13, u"Baker"_s, {}, {}, u"Delta Corp"_s);
    customer(14, u"Baker"_s);
    qevClsPersonList package;
    qevClsPersonCompareList list;
    list.setNameStarts(u"C"_s);
    list.setNameEnds(u"M"_s);
    list.fillList(package);
    // Delta Corp meets the lower bound by its company name, Baker the upper.
    EXPECT_EQ(programNames(list), (QStringList{u"Mason"_s, u"Myers"_s, u"Baker"_s}));
}

TEST_F(CompareListBuildTest, TheFourGroupsInOrder)
{
    customer(10, u"Qa-differs"_s, u"QB-1"_s, 5, {}, u"78701"_s);
    customer(11, u"Qb-agrees"_s, u"QB-2"_s, 7);
    customer(12, u"Qc-new"_s);
    customer(13, u"Qd-orphan"_s, u"QB-GONE"_s, 3);
    qevClsPersonList package;
    package.addPerson(*packageCustomer(u"Qa-differs"_s, u"QB-1"_s, 9, u"78702"_s), {});
    package.addPerson(*packageCustomer(u"Qz-only-there"_s, u"QB-3"_s, 4), {});
    package.addPerson(*packageCustomer(u"Qb-agrees"_s, u"QB-2"_s, 7), {});
    qevClsPersonCompareList list;
    list.setNameStarts(u"Q"_s);
    list.setNameEnds(u"Q"_s);
    list.setMaxCount(1);
    list.fillList(package);
    ASSERT_EQ(programNames(list),
              (QStringList{u"Qa-differs"_s, u"Qc-new"_s, u"<Qz-only-there>"_s, u"Qd-orphan"_s}));
    const auto differs = list.item(1);
    EXPECT_EQ(differs->dbPerson()->EditSequence(), 9) << "the package's edit sequence";
    EXPECT_EQ(differs->qbPerson()->SSN(), u"123-45-6710"_s) << "the row's SSN";
    EXPECT_EQ(differs->qbPerson()->id(), 10);
    EXPECT_FALSE(differs->zipEqual());
    const auto fresh = list.item(3);
    EXPECT_EQ(fresh->dbPerson()->qbid(), u"QB-3"_s);
    EXPECT_EQ(fresh->dbPerson()->id(), -1);
    const auto orphan = list.item(4);
    EXPECT_EQ(orphan->qbPerson()->qbid(), u"QB-GONE"_s);
    EXPECT_EQ(orphan->qbPerson()->id(), 13);
    EXPECT_EQ(orphan->qbPerson()->LastName(), QString());
    ASSERT_EQ(package.Count(), 1) << "the package's list keeps the records without a row";
    EXPECT_EQ(package.item(1)->qbid(), u"QB-3"_s);
}

TEST_F(CompareListBuildTest, TheRefreshTouchesOnlyThePairedRow)
{
    // Another row with the same company name must stay as it is.
    customer(10, u"Qa"_s, u"QB-1"_s, 5, u"Shared Name"_s);
    customer(11, u"Qb"_s, {}, 2, u"Shared Name"_s);
    qevClsPersonList package;
    const auto agreeing = packageCustomer(u"Qa"_s, u"QB-1"_s, 8);
    agreeing->setCompanyName(u"SHARED NAME"_s);
    package.addPerson(*agreeing, {});
    qevClsPersonCompareList list;
    list.setNameStarts(u"Q"_s);
    list.setNameEnds(u"Q"_s);
    qevClsErrorMsgs errmsgs;
    list.fillList(package, &errmsgs);
    EXPECT_EQ(errmsgs.Count(), 0) << errmsgs.Display().toStdString();
    EXPECT_EQ(stored(u"tblPerson"_s, 10, u"EditSequence"_s).toInt(), 8);
    EXPECT_EQ(stored(u"tblPerson"_s, 11, u"EditSequence"_s).toInt(), 2);
    EXPECT_EQ(stored(u"tblPerson"_s, 11, u"qbid"_s).toString(), QString());
    ASSERT_EQ(list.Count(), 1) << "only the row without an id is listed";
    EXPECT_EQ(list.item(1)->dbPerson()->id(), 11);
}

TEST_F(CompareListBuildTest, OnlyTheFirstRowWithAnIdIsPairedAndTheOtherIsNotListed)
{
    customer(10, u"Qa"_s, u"QB-1"_s, 5);
    customer(11, u"Qb"_s, u"QB-1"_s, 5);
    qevClsPersonList package;
    package.addPerson(*packageCustomer(u"Qa"_s, u"QB-1"_s, 5), {});
    qevClsPersonCompareList list;
    list.setNameStarts(u"Q"_s);
    list.setNameEnds(u"Q"_s);
    list.fillList(package);
    // The first row agrees with the package's customer; the second row of
    // the same id is in no group, since the package carries its id.
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(package.Count(), 0);
}

// A refresh is refused where the row's own store would refuse or pass it
// by: a row another workstation holds, a company of the first two ids or
// without a name, an other name without any name. The row keeps its edit
// sequence and the pair is still not listed.
TEST_F(CompareListBuildTest, ARefreshIsRefusedWhereTheRowsStoreWouldBe)
{
    auto c = db.connect();
    customer(10, u"Qa"_s, u"QB-1"_s, 5);
    c->execute(u"UPDATE tblPerson SET Locked_By = 'DESK-9' WHERE ID = 10"_s);
    qevClsPersonList customers;
    customers.addPerson(*packageCustomer(u"Qa"_s, u"QB-1"_s, 8), {});
    qevClsPersonCompareList people;
    people.setNameStarts(u"Q"_s);
    people.setNameEnds(u"Q"_s);
    qevClsErrorMsgs peopleErrors;
    people.fillList(customers, &peopleErrors);

    c->execute(u"INSERT INTO tblOtherName (ID, FirstName, LastName, City, qbid, editSequence, "
               u"Locked_By) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
               {20, u"Al"_s, u"Adams"_s, QVariant(), u"ON-1"_s, 1, u"DESK-9"_s});
    c->execute(u"INSERT INTO tblOtherName (ID, City, qbid, editSequence) VALUES (?, ?, ?, ?)"_s,
               {21, u"Waco"_s, u"ON-2"_s, 1});
    qevClsOtherNameList names;
    qevClsOtherName adams;
    adams.setFirstName(u"Al"_s);
    adams.setLastName(u"Adams"_s);
    adams.setQbid(u"ON-1"_s);
    adams.setEditSequence(7);
    names.AddItem(adams, {});
    qevClsOtherName nameless;
    nameless.address()->setCity(u"Waco"_s);
    nameless.setQbid(u"ON-2"_s);
    nameless.setEditSequence(7);
    names.AddItem(nameless, {});
    qevClsOtherNameCompareList others;
    qevClsErrorMsgs otherErrors;
    others.fillList(names, &otherErrors);

    c->execute(u"INSERT INTO tblCompanies (ID, Company_Name, isCurrent, qbid, editSequence, "
               u"Locked_By) VALUES (?, ?, ?, ?, ?, ?)"_s,
               {30, u"Acme"_s, true, u"V-1"_s, 1, u"DESK-9"_s});
    c->execute(u"UPDATE tblCompanies SET qbid = 'V-2', editSequence = 1 WHERE ID = 2"_s);
    c->execute(u"INSERT INTO tblCompanies (ID, City, isCurrent, qbid, editSequence) "
               u"VALUES (?, ?, ?, ?, ?)"_s,
               {40, u"Waco"_s, true, u"V-40"_s, 1});
    qevClsCompanyList vendors;
    for (const auto& [name, city, qbid] : {std::tuple{u"Acme"_s, QString(), u"V-1"_s},
                                           std::tuple{u"Reserved Company"_s, QString(), u"V-2"_s},
                                           std::tuple{QString(), u"Waco"_s, u"V-40"_s}}) {
        qevClsCompany vendor;
        vendor.companyName = name;
        vendor.address()->setCity(city);
        vendor.qbid = qbid;
        vendor.EditSequence = 6;
        vendors.addcompany(vendor);
    }
    qevClsCompanyCompareList companies;
    qevClsErrorMsgs companyErrors;
    companies.fillList(vendors, &companyErrors);

    const struct {
        QString table;
        qint32 id;
        qint32 editSequence;
    } rows[] = {{u"tblPerson"_s, 10, 5},    {u"tblOtherName"_s, 20, 1}, {u"tblOtherName"_s, 21, 1},
                {u"tblCompanies"_s, 30, 1}, {u"tblCompanies"_s, 2, 1},  {u"tblCompanies"_s, 40, 1}};
    for (const auto& row : rows)
        EXPECT_EQ(stored(row.table, row.id, u"editSequence"_s).toInt(), row.editSequence)
            << row.table.toStdString() << " " << row.id;
    EXPECT_EQ(people.Count(), 0);
    EXPECT_EQ(others.Count(), 0);
    EXPECT_EQ(companies.Count(), 0);
    EXPECT_EQ(customers.Count() + names.Count() + vendors.Count(), 0);
    EXPECT_TRUE(peopleErrors.Display().contains(u"Record is locked"_s))
        << peopleErrors.Display().toStdString();
    EXPECT_TRUE(otherErrors.Display().contains(u"Record is locked"_s));
    EXPECT_TRUE(otherErrors.Display().contains(u"Company, first, or last name required"_s))
        << otherErrors.Display().toStdString();
    EXPECT_TRUE(companyErrors.Display().contains(u"Record is locked"_s))
        << companyErrors.Display().toStdString();
    EXPECT_FALSE(companyErrors.Display().contains(u"Reserved"_s)) << "passed by, not refused";
    EXPECT_TRUE(stored(u"tblCompanies"_s, 30, u"Locked_By"_s).toString() == u"DESK-9"_s);
}

// A customer row without any name or SSN is one the person's own store
// writes nothing for: its edit sequence stays, and the pair is not listed.
TEST_F(CompareListBuildTest, ANamelessCustomerRowIsNotRefreshed)
{
    db.connect()->execute(
        u"INSERT INTO tblPerson (ID, City, qbid, EditSequence) VALUES (?, ?, ?, ?)"_s,
        {15, u"Waco"_s, u"QB-15"_s, 1});
    auto nameless = std::make_shared<qevClsPerson>();
    nameless->address()->setCity(u"Waco"_s);
    nameless->setQbid(u"QB-15"_s);
    nameless->setEditSequence(9);
    qevClsPersonList customers;
    customers.addPerson(*nameless, {});
    qevClsPersonCompareList people;
    qevClsErrorMsgs errors;
    people.fillList(customers, &errors);
    EXPECT_EQ(stored(u"tblPerson"_s, 15, u"EditSequence"_s).toInt(), 1);
    for (const auto& entry : people.NewEnum())
        EXPECT_NE(entry->dbPerson()->id(), 15) << "an agreeing pair is not listed";
    EXPECT_EQ(customers.Count(), 0);
    EXPECT_TRUE(errors.Display().contains(u"Customer is Invalid."_s))
        << errors.Display().toStdString();
}

TEST_F(CompareListBuildTest, OtherNamesAndCompanies)
{
    auto c = db.connect();
    c->execute(u"INSERT INTO tblOtherName (ID, FirstName, LastName, companyname, phone, fax, "
               u"qbid, editSequence) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
               {20, u"Al"_s, u"Adams"_s, QVariant(), u"1"_s, u"fax-a"_s, u"ON-1"_s, 1});
    c->execute(u"INSERT INTO tblOtherName (ID, FirstName, LastName) VALUES (?, ?, ?)"_s,
               {21, u"Bo"_s, u"Brown"_s});
    qevClsOtherNameList names;
    qevClsOtherName adams;
    adams.setFirstName(u"Al"_s);
    adams.setLastName(u"ADAMS"_s);
    adams.Phone()->setNumber(u"1"_s);
    adams.Fax()->setNumber(u"fax-b"_s);
    adams.setQbid(u"ON-1"_s);
    adams.setEditSequence(1);
    names.AddItem(adams, {});
    qevClsOtherNameCompareList others;
    others.fillList(names);
    ASSERT_EQ(others.Count(), 1) << "the fax is not compared";
    EXPECT_EQ(others.item(1)->dbOther()->LastName(), u"Brown"_s);
    EXPECT_EQ(names.Count(), 0);

    c->execute(u"INSERT INTO tblCompanies (ID, Company_Name, City, isCurrent, isDealership, "
               u"qbid, editSequence) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
               {30, u"Acme"_s, u"Austin"_s, true, true, u"V-1"_s, 1});
    c->execute(u"INSERT INTO tblCompanies (ID, Company_Name, City, isCurrent, qbid) "
               u"VALUES (?, ?, ?, ?, ?)"_s,
               {31, u"Bolt"_s, u"Dallas"_s, true, u"V-2"_s});
    qevClsCompanyList vendors;
    qevClsCompany acme;
    acme.companyName = u"ACME"_s;
    acme.address()->setCity(u"austin"_s);
    acme.qbid = u"V-1"_s;
    acme.EditSequence = 6;
    vendors.addcompany(acme);
    qevClsCompany bolt;
    bolt.companyName = u"Bolt"_s;
    bolt.address()->setCity(u"Houston"_s);
    bolt.qbid = u"V-2"_s;
    vendors.addcompany(bolt);
    qevClsCompany internal;
    internal.companyName = u"Internal"_s;
    internal.qbid = u"V-INTERNAL"_s;
    vendors.addcompany(internal);
    qevClsCompanyCompareList companies;
    companies.setNameStarts(u"A"_s);
    companies.setNameEnds(u"C"_s);
    companies.fillList(vendors);
    ASSERT_EQ(companies.Count(), 2);
    EXPECT_EQ(companies.item(1)->dbCompany()->companyName, u"Bolt"_s);
    EXPECT_EQ(companies.item(1)->qbCompany()->address()->City(), u"Houston"_s);
    EXPECT_EQ(companies.item(1)->qbCompany()->companyid, 31);
    EXPECT_EQ(companies.item(2)->qbCompany()->companyName, u"Internal"_s);
    EXPECT_EQ(companies.item(2)->dbCompany()->companyid, -1);
    // The agreeing vendor: only its edit sequence changed, its flags kept.
    EXPECT_EQ(stored(u"tblCompanies"_s, 30, u"editSequence"_s).toInt(), 6);
    EXPECT_TRUE(stored(u"tblCompanies"_s, 30, u"isDealership"_s).toBool());
    EXPECT_TRUE(stored(u"tblCompanies"_s, 30, u"isCurrent"_s).toBool());
}

TEST_F(CompareListBuildTest, ACompanyWithoutANameIsListedWithAnEmptyName)
{
    db.connect()->execute(u"INSERT INTO tblCompanies (ID, Company_Name, City, isCurrent) "
                          u"VALUES (?, ?, ?, ?)"_s,
                          {40, QVariant(), u"Waco"_s, true});
    qevClsCompanyList vendors;
    qevClsCompanyCompareList companies;
    companies.fillList(vendors);
    QStringList cities;
    for (const auto& entry : companies.NewEnum())
        cities.append(entry->dbCompany()->companyName + u"/"_s +
                      entry->dbCompany()->address()->City());
    EXPECT_TRUE(cities.contains(u"/Waco"_s)) << cities.join(u", "_s).toStdString();
    EXPECT_FALSE(cities.contains(u"Internal Company/"_s)) << "the company of id 1 never";
}

} // namespace
