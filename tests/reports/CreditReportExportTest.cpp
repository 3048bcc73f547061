#include "reports/CreditReportExport.h"

#include "CreditBook.h"
#include "platform/MessageBox.h"
#include "reports/QXVclsBadCreditReport.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

// The credit bureau export: the record of one report row, and the file.

namespace {

const QDate kExportDay(2005, 3, 15);

// A report row of an active account, every column filled.
QStringList exportActiveRow()
{
    return {u"01"_s,          u"Active Account"_s,
            u"Adams"_s,       u"Ann"_s,
            u"1 Main St"_s,   u"Austin, TX 78701"_s,
            u"111-22-3333"_s, u"1,250.50"_s,
            u"3,000.00"_s,    u"3,600.00"_s,
            u"2"_s,           u"1/15/2005"_s,
            QString(),        QString(),
            QString(),        u"12/15/2004"_s,
            u"3/15/2005"_s,   u"2,900.00"_s,
            u"2/10/2005"_s,   QString(),
            u"36"_s,          u"12"_s,
            u"7"_s,           u"100"_s,
            u"100"_s};
}

QVariant exportColumn(const QVariantList& record, const QString& name)
{
    return record.at(CreditReportExport::columnNames().indexOf(name));
}

// The rows of the export file, each column by name.
QList<QVariantMap> exportReadBack(const QString& file)
{
    QList<QVariantMap> rows;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(u"SELECT * FROM \"Credit Report\""_s));
        while (query.next()) {
            QVariantMap row;
            for (int i = 0; i < query.record().count(); ++i)
                row.insert(query.record().fieldName(i), query.value(i));
            rows.append(row);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

class CreditReportExportTest : public CreditBook {};

} // namespace

TEST(CreditReportExportRecord, StatusCodesByDaysLate)
{
    const QList<std::pair<int, QString>> cases{{30, u"11"_s},  {31, u"71"_s},  {59, u"71"_s},
                                               {60, u"78"_s},  {89, u"78"_s},  {90, u"80"_s},
                                               {120, u"82"_s}, {150, u"83"_s}, {179, u"83"_s},
                                               {180, u"84"_s}, {-3, u"11"_s}};
    for (const auto& [days, code] : cases) {
        QStringList row = exportActiveRow();
        row[11] = kExportDay.addDays(-days).toString(u"M/d/yyyy"_s);
        const QVariantList record = CreditReportExport::record(row, kExportDay);
        EXPECT_EQ(exportColumn(record, u"Status"_s).toString(), code) << days;
        if (code == u"11"_s) {
            EXPECT_TRUE(exportColumn(record, u"First Missed Pmt Date"_s).isNull()) << days;
            EXPECT_TRUE(exportColumn(record, u"Past Due Amt"_s).isNull()) << days;
        } else {
            EXPECT_EQ(exportColumn(record, u"Past Due Amt"_s).toDouble(), 1250.5) << days;
        }
    }
}

TEST(CreditReportExportRecord, StatusNamesAndTheirExtras)
{
    struct Case {
        QString status;
        QString code;
        bool amounts;
    };
    for (const Case& c : QList<Case>{{u"Paid in full"_s, u"13"_s, false},
                                     {u"Trade In"_s, u"13"_s, false},
                                     {u"Voluntary Repo"_s, u"95"_s, true},
                                     {u"Repossessed"_s, u"96"_s, true},
                                     {u"Loss of Vehicle"_s, u"97"_s, true},
                                     {u"No Deal"_s, u"DA"_s, true},
                                     {u"Written Off"_s, QString(), true}}) {
        SCOPED_TRACE(c.status.toStdString());
        QStringList row = exportActiveRow();
        row[1] = c.status;
        row[19] = u"2/20/2005"_s;
        const QVariantList record = CreditReportExport::record(row, kExportDay);
        EXPECT_EQ(exportColumn(record, u"Status"_s).toString(), c.code);
        EXPECT_EQ(exportColumn(record, u"Status"_s).isNull(), c.code.isEmpty());
        EXPECT_EQ(exportColumn(record, u"Past Due Amt"_s).isNull(), !c.amounts);
        EXPECT_EQ(exportColumn(record, u"Note Balance"_s).isNull(), !c.amounts);
        EXPECT_EQ(exportColumn(record, u"Date Closed"_s).isNull(), c.amounts);
        EXPECT_EQ(exportColumn(record, u"Original Charge-off Amount"_s).isNull(),
                  c.status != u"Loss of Vehicle"_s);
    }
}

TEST(CreditReportExportRecord, MonthlyTermsNamesAddressAndDates)
{
    struct Terms {
        QString perYear;
        int payments;
        double amount;
        int billingDay;
    };
    for (const Terms& t : QList<Terms>{{u"12"_s, 36, 100, 15},
                                       {u"24"_s, 18, 200, 15},
                                       {u"26"_s, 17, 216, 1},
                                       {u"52"_s, 8, 433, 1}}) {
        SCOPED_TRACE(t.perYear.toStdString());
        QStringList row = exportActiveRow();
        row[21] = t.perYear;
        bool known = false;
        const QVariantList record = CreditReportExport::record(row, kExportDay, &known);
        EXPECT_TRUE(known);
        EXPECT_EQ(exportColumn(record, u"Contracted Number of Payments"_s).toInt(), t.payments);
        EXPECT_NEAR(exportColumn(record, u"Payment Amount"_s).toDouble(), t.amount, 0.005);
        EXPECT_EQ(exportColumn(record, u"Billing Day of Month"_s).toInt(), t.billingDay);
    }
    QStringList row = exportActiveRow();
    row[21] = u"13"_s;
    bool known = true;
    QVariantList record = CreditReportExport::record(row, kExportDay, &known);
    EXPECT_FALSE(known);
    EXPECT_TRUE(exportColumn(record, u"Contracted Number of Payments"_s).isNull());
    EXPECT_TRUE(exportColumn(record, u"Payment Amount"_s).isNull());

    row = exportActiveRow();
    row[2] = u"Garcia Jr"_s;
    row[12] = u"Baker"_s;
    row[14] = u"999-88-7777"_s;
    // A first missed payment on the contract day moves a day on.
    row[11] = u"12/15/2004"_s;
    record = CreditReportExport::record(row, kExportDay);
    EXPECT_EQ(exportColumn(record, u"Last Name"_s).toString(), u"Garcia"_s);
    EXPECT_EQ(exportColumn(record, u"Name Title"_s).toString(), u"Jr"_s);
    EXPECT_EQ(exportColumn(record, u"City"_s).toString(), u" Austin"_s);
    EXPECT_EQ(exportColumn(record, u"State"_s).toString(), u"TX"_s);
    EXPECT_EQ(exportColumn(record, u"Zip"_s).toInt(), 78701);
    EXPECT_EQ(exportColumn(record, u"SSN"_s).toString(), u"111-22-3333"_s);
    EXPECT_EQ(exportColumn(record, u"ECOA Code"_s).toString(), u"2"_s);
    EXPECT_EQ(exportColumn(record, u"Cos ECOA Code"_s).toString(), u"2"_s);
    EXPECT_EQ(exportColumn(record, u"First Missed Pmt Date"_s).toDate(), QDate(2004, 12, 16));
    EXPECT_EQ(exportColumn(record, u"Last Payment Date"_s).toString(), u"2/10/2005"_s);
    EXPECT_EQ(exportColumn(record, u"Actual Pmt Amt"_s).toString(), u"100"_s);
    EXPECT_TRUE(exportColumn(record, u"Blank"_s).isNull());

    row = exportActiveRow();
    row[7] = u"-50.00"_s;
    row[18] = u"12:00:00 AM"_s;
    record = CreditReportExport::record(row, kExportDay);
    EXPECT_EQ(exportColumn(record, u"Past Due Amt"_s).toDouble(), 0.0);
    EXPECT_EQ(exportColumn(record, u"Last Payment Date"_s).toString(), u" "_s);
    EXPECT_EQ(exportColumn(record, u"ECOA Code"_s).toString(), u"1"_s);
    EXPECT_TRUE(exportColumn(record, u"Cos ECOA Code"_s).isNull());
    EXPECT_EQ(exportColumn(record, u"Last Name 2"_s).toString(), QString());
}

TEST_F(CreditReportExportTest, TheFileHoldsExactlyTheLastResult)
{
    const QTemporaryDir folder;
    Account account;
    account.sold = QDate(2004, 12, 15);
    addAccount(account);
    addSchedule(account, {QDate(2005, 1, 15), {}, {}});
    Account second = account;
    second.stock = 2;
    second.last = u"Clark"_s;
    addAccount(second);
    addSchedule(second, {});

    QXVclsBadCreditReport report;
    report.ActiveAccounts = true;
    report.StartDate = QDate(2005, 2, 1);
    report.EndDate = QDate(2005, 2, 28);
    report.setToday(kExportDay);
    report.CalculateAll();
    ASSERT_EQ(report.rows(), 2);
    QString error;
    ASSERT_TRUE(CreditReportExport::write(report, folder.path(), kExportDay, &error))
        << error.toStdString();
    const QString file = QDir(folder.path()).filePath(u"CredRep"_s);
    EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());
    QList<QVariantMap> rows = exportReadBack(file);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).value(u"Stock Number"_s).toInt(), 1);
    EXPECT_EQ(rows.at(0).value(u"SSN"_s).toString(), u"111-22-3333"_s);
    EXPECT_EQ(rows.at(0).keys().size(), 35);

    // A second export replaces the first; a failing one keeps it.
    QXVclsBadCreditReport one;
    one.FromString(report.ToString());
    QXVclsBadCreditReport single;
    QStringList fields = report.ToString().split(u"^^"_s);
    fields[1] = u"25"_s;
    single.FromString(fields.mid(0, 8 + 25).join(u"^^"_s) + u"^^"_s);
    ASSERT_TRUE(CreditReportExport::write(single, folder.path(), kExportDay, &error));
    rows = exportReadBack(file);
    ASSERT_EQ(rows.size(), 1);

    fields = report.ToString().split(u"^^"_s);
    fields[8 + 25 + 20] = u"many"_s; // the second row's number of payments
    QXVclsBadCreditReport broken;
    broken.FromString(fields.join(u"^^"_s));
    EXPECT_FALSE(CreditReportExport::write(broken, folder.path(), kExportDay, &error));
    EXPECT_TRUE(error.contains(u"Contracted Number of Payments"_s)) << error.toStdString();
    EXPECT_EQ(exportReadBack(file).size(), 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"CredRep"_s});

    // A folder that cannot be written says so and keeps nothing half-done.
    EXPECT_FALSE(CreditReportExport::write(report, folder.path() + u"/missing/deeper"_s, kExportDay,
                                           &error));
    EXPECT_FALSE(error.isEmpty());
}

// The bureau's program reads the file: an account without a second buyer
// has the zero-length text in the second buyer's three columns, while the
// columns that take no zero-length text and are not set stay empty (NULL).
TEST_F(CreditReportExportTest, NoSecondBuyerStoresTheZeroLengthText)
{
    const QTemporaryDir folder;
    Account account;
    account.sold = QDate(2004, 12, 15);
    addAccount(account);
    addSchedule(account, {QDate(2005, 1, 15), {}, {}});
    QXVclsBadCreditReport report;
    report.ActiveAccounts = true;
    report.StartDate = QDate(2005, 2, 1);
    report.EndDate = QDate(2005, 2, 28);
    report.setToday(kExportDay);
    report.CalculateAll();
    ASSERT_EQ(report.rows(), 1);
    QString error;
    ASSERT_TRUE(CreditReportExport::write(report, folder.path(), kExportDay, &error))
        << error.toStdString();

    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(QDir(folder.path()).filePath(u"CredRep"_s));
        ASSERT_TRUE(db.open());
        const struct {
            QString column;
            QString type;
        } cases[] = {{u"Last Name 2"_s, u"text"_s},    {u"First Name 2"_s, u"text"_s},
                     {u"SSN 2"_s, u"text"_s},          {u"Cos ECOA Code"_s, u"null"_s},
                     {u"Payment Rating"_s, u"null"_s}, {u"Special Comment"_s, u"null"_s},
                     {u"Blank"_s, u"null"_s}};
        for (const auto& c : cases) {
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(
                u"SELECT typeof(\"%1\"), length(\"%1\") FROM \"Credit Report\""_s.arg(c.column)));
            ASSERT_TRUE(query.next());
            EXPECT_EQ(query.value(0).toString(), c.type) << c.column.toStdString();
            if (c.type == u"text"_s) {
                EXPECT_EQ(query.value(1).toInt(), 0) << c.column.toStdString();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

TEST_F(CreditReportExportTest, AnUnknownFrequencyShowsErrorAndExportsTheRest)
{
    const QTemporaryDir folder;
    Account account;
    account.frequencyId = 99;
    addAccount(account);
    addSchedule(account, {});
    QXVclsBadCreditReport report;
    report.ActiveAccounts = true;
    report.StartDate = QDate(2005, 2, 1);
    report.EndDate = QDate(2005, 2, 28);
    report.CalculateAll();
    ASSERT_EQ(report.rows(), 1);
    ScriptedMessageBox boxes;
    QString error;
    ASSERT_TRUE(CreditReportExport::write(report, folder.path(), kExportDay, &error));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).text, u"Error"_s);
    EXPECT_EQ(boxes.shown().at(0).title, MessageBox::programTitle());
    EXPECT_EQ(boxes.shown().at(0).buttons, MessageBox::Buttons::Ok);
    EXPECT_EQ(boxes.shown().at(0).icon, MessageBox::Icon::None);
    EXPECT_EQ(exportReadBack(QDir(folder.path()).filePath(u"CredRep"_s)).size(), 1);
}
