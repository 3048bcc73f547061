#include "support/EmployeeRows.h"

#include "db/fuvModVersion.h"
#include "parties/PasswordHash.h"
#include "platform/DbConnection.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariantList>

namespace EmployeeRows {

QStringList allPrivileges()
{
    QStringList columns = fuvModVersion::privilegeColumns();
    columns.append(QStringLiteral("PrivWindowSticker"));
    return columns;
}

qint32 add(DbConnection& connection, const QString& displayId, const QString& password,
           const QStringList& privileges, bool current)
{
    const qint32 id =
        connection.scalar(QStringLiteral("SELECT MAX(ID) FROM tblEmployee")).toInt() + 1;
    // Each employee is a person of its own.
    const qint32 person =
        connection.scalar(QStringLiteral("SELECT MAX(ID) FROM tblPerson")).toInt() + 1;
    connection.execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name, "
                                      "Date_of_Birth, qbid, EditSequence) VALUES (?, ?, ?, ?, "
                                      "'', 0)"),
                       {person, displayId, QStringLiteral("Employee"), QDate(1980, 1, 2)});
    QStringList columns{QStringLiteral("ID"),        QStringLiteral("Display_ID"),
                        QStringLiteral("personid"),  QStringLiteral("Current_Employee"),
                        QStringLiteral("Hire_Date"), QStringLiteral("Release_Date"),
                        QStringLiteral("Password")};
    const QVariant noDate = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    QVariantList values{id,
                        displayId,
                        person,
                        current,
                        noDate,
                        noDate,
                        password.isEmpty() ? QString() : PasswordHash::hash(password)};
    for (const QString& privilege : allPrivileges()) {
        columns.append(privilege);
        values.append(privileges.contains(privilege, Qt::CaseInsensitive));
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    connection.execute(QStringLiteral("INSERT INTO tblEmployee (%1) VALUES (%2)")
                           .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                       values);
    return id;
}

} // namespace EmployeeRows
