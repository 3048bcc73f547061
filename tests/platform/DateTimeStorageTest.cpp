#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <ctime>
#include <gtest/gtest.h>

namespace {

void makeReceipts(DbConnection& db)
{
    db.execute(QStringLiteral("CREATE TABLE tblReceipt (ID INTEGER PRIMARY KEY, Taken TIMESTAMP)"));
}

// The workstation's clock runs in its own zone while the test lasts.
class WorkstationZone {
public:
    explicit WorkstationZone(const char* zone) : m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~WorkstationZone()
    {
        if (m_previous.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_previous);
        tzset();
    }

private:
    QByteArray m_previous;
};

} // namespace

// A receipt taken at 6:30 PM reads back as 6:30 PM, whatever zone the
// workstation and the database server each run in.
TEST(DateTimeStorage, TimesReadBackAsTheWorkstationWroteThem)
{
    for (const char* zone : {"America/Chicago", "Asia/Kolkata", "UTC"}) {
        SCOPED_TRACE(zone);
        const WorkstationZone workstation(zone);
        TestDatabase db(makeReceipts);
        const QDateTime taken(QDate(2024, 3, 15), QTime(18, 30));
        Database::connect()->execute(
            QStringLiteral("INSERT INTO tblReceipt (ID, Taken) VALUES (?, ?)"), {1, taken});
        {
            Recordset rs(Database::connect(), QStringLiteral("SELECT * FROM tblReceipt"));
            EXPECT_EQ(rs.toDateTime(QStringLiteral("Taken")), taken);
            rs.edit();
            rs.setValue(QStringLiteral("Taken"), taken.addDays(1));
            rs.update();
        }
        Recordset rs(Database::connect(),
                     QStringLiteral("SELECT * FROM tblReceipt WHERE Taken = ?"), {taken.addDays(1)},
                     Recordset::Access::ReadOnly);
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.toDateTime(QStringLiteral("Taken")), taken.addDays(1));
    }
}
