#include "platform/DbConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

// Every statement the other test programs ran on the program's schema must
// also prepare on this run's engine: a statement only one engine accepts
// fails here rather than at a dealership.
TEST(StatementPortability, EveryStatementTheProgramRanPreparesOnThisEngine)
{
    const QString folder = qEnvironmentVariable("DXM_STATEMENT_LOG");
    if (folder.isEmpty())
        GTEST_SKIP() << "DXM_STATEMENT_LOG is not set";
    QSet<QString> statements;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (!line.trimmed().isEmpty())
                statements.insert(line);
        }
    }
    if (statements.isEmpty())
        GTEST_SKIP() << "no statements were collected";

    TestDatabase db;
    auto connection = db.connect();
    int failures = 0;
    for (const QString& statement : std::as_const(statements)) {
        const QString problem = connection->statementProblem(statement);
        if (!problem.isEmpty()) {
            ++failures;
            ADD_FAILURE() << statement.toStdString() << "\n  " << problem.toStdString();
        }
    }
    EXPECT_EQ(failures, 0) << "of " << statements.size() << " statements";
}
