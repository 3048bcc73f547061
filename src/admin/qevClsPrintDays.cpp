#include "admin/qevClsPrintDays.h"

#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

void qevClsPrintDays::fillList()
{
    days.clear();
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT id, Day, donotprint, minPrintTime, maxPrintTime FROM "
                                  "tblPrintTable ORDER BY id"));
    for (; !rows.eof(); rows.moveNext())
        Add(rows.text(QStringLiteral("Day")), rows.toInt(QStringLiteral("id")),
            rows.toBool(QStringLiteral("donotprint")),
            rows.value(QStringLiteral("minPrintTime")).toTime(),
            rows.value(QStringLiteral("maxPrintTime")).toTime());
}

bool qevClsPrintDays::update(bool overrideHolidaysAndTimes, qevClsErrorMsgs& errmsgs) const
{
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        QList<qint32> storedIds;
        {
            Recordset rows(tx.connection(),
                           QStringLiteral("SELECT id FROM tblPrintTable ORDER BY id"));
            for (; !rows.eof(); rows.moveNext())
                storedIds.append(rows.toInt(QStringLiteral("id")));
        }
        if (storedIds.size() > days.size()) {
            errmsgs.Add(QStringLiteral("The print schedule holds %1 days; %2 are stored.")
                            .arg(days.size())
                            .arg(storedIds.size()));
            return false;
        }
        for (qsizetype p = 0; p < storedIds.size(); ++p) {
            const PrintDay& day = days.at(p);
            db.execute(QStringLiteral("UPDATE tblPrintTable SET minPrintTime = ?, maxPrintTime = "
                                      "?, donotprint = ? WHERE id = ?"),
                       {day.StartTime, day.EndTime, day.doNotPrint, storedIds.at(p)});
        }
        db.execute(QStringLiteral("UPDATE tblInitialValues SET overrideholidaysandtimes = ?"),
                   {overrideHolidaysAndTimes});
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

bool qevClsPrintDays::okToPrint(const QDateTime& when) const
{
    // The date chooses the weekday; printing is allowed by the time it is now.
    return okToPrint(when.date(), QTime::currentTime());
}

bool qevClsPrintDays::okToPrint(const QDate& day, const QTime& now) const
{
    const QDate d = !day.isValid() || day == EmptyDates::noDate() ? QDate::currentDate() : day;
    // The row of the weekday, Sunday first: a table without it is the
    // caller's fault, as a missing position is for item.
    const PrintDay& row = *item(d.dayOfWeek() % 7 + 1);
    return !row.doNotPrint && now >= row.StartTime && now <= row.EndTime;
}

const qevClsPrintDays::PrintDay* qevClsPrintDays::Add(const QString& description, qint32 id,
                                                      bool doNotPrint, const QTime& start,
                                                      const QTime& end)
{
    for (const PrintDay& day : days)
        if (day.id == id)
            return nullptr;
    days.append({id, description, doNotPrint, start, end});
    return &days.constLast();
}

const qevClsPrintDays::PrintDay* qevClsPrintDays::addPrintDay(const PrintDay& day)
{
    return Add(day.description, day.id, day.doNotPrint, day.StartTime, day.EndTime);
}

qsizetype qevClsPrintDays::indexOf(const QVariant& indexOrKey) const
{
    if (indexOrKey.typeId() == QMetaType::QString) {
        const QString key = indexOrKey.toString();
        for (qsizetype i = 0; i < days.size(); ++i)
            if (QString::number(days.at(i).id) == key)
                return i;
        return -1;
    }
    const qint64 position = indexOrKey.toLongLong();
    return position >= 1 && position <= days.size() ? qsizetype(position - 1) : -1;
}

const qevClsPrintDays::PrintDay* qevClsPrintDays::item(const QVariant& indexOrKey) const
{
    const qsizetype at = indexOf(indexOrKey);
    if (at < 0)
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"),
                          QStringLiteral("qevClsPrintDays"));
    return &days.at(at);
}

void qevClsPrintDays::Remove(const QVariant& indexOrKey)
{
    const qsizetype at = indexOf(indexOrKey);
    if (at >= 0)
        days.removeAt(at);
}

void qevClsPrintDays::Clear()
{
    while (!days.isEmpty())
        days.removeLast();
}

bool qevClsPrintDays::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    for (const PrintDay& day : days)
        if (day.EndTime < day.StartTime)
            errmsgs.Add(day.description +
                        QStringLiteral(" Ending Time must be greater than the beginning time."));
    return errmsgs.Count() == 0;
}

QString qevClsPrintDays::ToString() const
{
    QStringList texts;
    for (const PrintDay& day : days)
        texts.append(day.ToString());
    return TextForm::join(texts, TextForm::separator(kSeparatorCode));
}

void qevClsPrintDays::FromString(const QString& text)
{
    QList<PrintDay> read;
    for (const QString& part : TextForm::split(text, TextForm::separator(kSeparatorCode))) {
        PrintDay day;
        day.FromString(part);
        read.append(day);
    }
    days.clear();
    for (const PrintDay& day : read)
        addPrintDay(day);
}
