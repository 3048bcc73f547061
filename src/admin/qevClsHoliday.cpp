#include "admin/qevClsHoliday.h"

#include "common/TextForm.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

namespace qevClsHolidayParts {

QVariant dateValue(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate));
}

// The day of the month and day in the year; a 29 February outside a leap
// year is taken as 28 February.
QDate inYear(const QDate& date, int year)
{
    const QDate day(year, date.month(), date.day());
    return day.isValid() ? day : QDate(year, date.month(), 28);
}

} // namespace qevClsHolidayParts

bool qevClsHoliday::equals(const qevClsHoliday& other) const
{
    return StartDate == other.StartDate && description == other.description &&
           isAnnual == other.isAnnual && EndDate == other.EndDate;
}

bool qevClsHoliday::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    if (EndDate < StartDate)
        errmsgs.Add(QStringLiteral("Ending holiday date must be greater than begining holiday "
                                   "date."));
    if (description.size() > 50)
        errmsgs.Add(qevModMessages::tooLongMessage(QStringLiteral("Holiday Descpription"),
                                                   QStringLiteral("50")));
    if (description.isEmpty() && id == -1)
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Description"),
                                                   QStringLiteral("Holiday")));
    return errmsgs.Count() == 0;
}

bool qevClsHoliday::contains(const QDate& day) const
{
    using qevClsHolidayParts::inYear;
    if (!StartDate.isValid() || !EndDate.isValid() || !day.isValid())
        return false;
    if (!isAnnual)
        return StartDate <= day && day <= EndDate;
    // A yearly holiday is laid on today's year, whatever the day asked about;
    // one whose end comes before its start in the year holds no day.
    const int year = QDate::currentDate().year();
    return inYear(StartDate, year) <= day && day <= inYear(EndDate, year);
}

bool qevClsHoliday::addToDB(qevClsErrorMsgs& errmsgs)
{
    if (id == -1 && description.isEmpty()) {
        errmsgs.Add(QStringLiteral("Holdiay cannot be zero length."));
        return false;
    }
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    qint32 target = id;
    if (target == -1) {
        target = qint32(NextId::of(db, QStringLiteral("tblHolidays"), QStringLiteral("ID")));
        db.execute(QStringLiteral("INSERT INTO tblHolidays (ID) VALUES (?)"), {target});
    }
    Recordset row(tx.connection(), QStringLiteral("SELECT * FROM tblHolidays WHERE ID = ?"),
                  {target});
    if (row.isEmpty()) {
        errmsgs.Add(QStringLiteral("Cannot find holiday to edit."));
        return false;
    }
    clsQevDBLocker& locker = clsQevDBLocker::instance();
    if (!locker.lockCurrentRecord(row, errmsgs))
        return false;
    if (description.isEmpty()) {
        // A stored holiday without a description is how the window asks
        // for its removal.
        row.deleteCurrent();
        tx.commit();
        return true;
    }
    row.edit();
    row.setValue(QStringLiteral("Description"), description);
    row.setValue(QStringLiteral("StartDate"), qevClsHolidayParts::dateValue(StartDate));
    row.setValue(QStringLiteral("Enddate"), qevClsHolidayParts::dateValue(EndDate));
    row.setValue(QStringLiteral("Yearly"), isAnnual);
    row.update();
    locker.unLockCurrentRecord(row, errmsgs, true);
    tx.commit();
    id = target;
    return true;
}

QString qevClsHoliday::ToString() const
{
    return TextForm::join({TextForm::markBlanks(description),
                           EndDate.isValid() ? ValueText::fromDate(EndDate) : QString(),
                           StartDate.isValid() ? ValueText::fromDate(StartDate) : QString(),
                           ValueText::fromLong(id), ValueText::fromBool(isAnnual)},
                          TextForm::separator(kSeparatorCode));
}

void qevClsHoliday::FromString(const QString& text)
{
    const QStringList parts = TextForm::split(text, TextForm::separator(kSeparatorCode));
    const auto date = [](const QString& field) {
        return field.isEmpty() ? QDate() : ValueText::toDate(field);
    };
    const QString name = TextForm::unmarkBlanks(TextForm::field(parts, 0));
    const QDate end = date(TextForm::field(parts, 1));
    const QDate start = date(TextForm::field(parts, 2));
    const qint32 number = ValueText::toLong(TextForm::field(parts, 3));
    const bool annual = ValueText::toBool(TextForm::field(parts, 4));
    description = name;
    EndDate = end;
    StartDate = start;
    id = number;
    isAnnual = annual;
}
