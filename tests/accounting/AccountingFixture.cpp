#include "accounting/AccountingFixture.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "platform/DbConnection.h"

using namespace Qt::Literals::StringLiterals;

QStringList AccountingTest::messages(const qevClsErrorMsgs& errors)
{
    QStringList result;
    for (const auto& message : errors.NewEnum())
        result.append(message->ErrorMsg());
    return result;
}

void AccountingTest::SetUp()
{
    db = std::make_unique<TestDatabase>();
}

qint32 AccountingTest::addAccount(const QString& name, qint32 type, const QString& number,
                                  qint32 parent)
{
    qevClsAccount account;
    account.acctName = name;
    account.accountType()->accountType = type;
    account.Number = number;
    account.parentID = parent;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(account.addToDB(errors, false)) << messages(errors).join(u'\n').toStdString();
    return account.id;
}

void AccountingTest::bindRole(qint32 accountId, qint32 role)
{
    setColumn(accountId, u"bucketid"_s, role);
}

void AccountingTest::setColumn(qint32 accountId, const QString& column, const QVariant& value)
{
    // Column names come from the tests themselves.
    db->connect()->execute(u"UPDATE tblAccounts SET "_s + column + u" = ? WHERE ID = ?"_s,
                           {value, accountId});
}

void AccountingTest::addJournal(qint32 id, const QDate& date, qint32 debitAccount,
                                qint32 creditAccount, double amount)
{
    const auto connection = db->connect();
    connection->execute(u"INSERT INTO tblJournalEntry (id, date, internal) VALUES (?, ?, ?)"_s,
                        {id, date, true});
    const qint64 line = connection
                            ->scalar(u"SELECT COALESCE(MAX(id), 0) + 1 FROM "
                                     u"tblJournalEntryLines"_s)
                            .toLongLong();
    connection->execute(
        u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, "
        u"subtracted) VALUES (?, ?, ?, ?, ?), (?, ?, ?, ?, ?)"_s,
        {line, id, debitAccount, amount, false, line + 1, id, creditAccount, amount, true});
}

qint64 AccountingTest::count(const QString& table, const QString& condition,
                             const QVariantList& values) const
{
    QString statement = u"SELECT COUNT(*) FROM "_s + table;
    if (!condition.isEmpty())
        statement += u" WHERE "_s + condition;
    return db->connect()->scalar(statement, values).toLongLong();
}

QVariant AccountingTest::value(const QString& statement, const QVariantList& values) const
{
    return db->connect()->scalar(statement, values);
}
