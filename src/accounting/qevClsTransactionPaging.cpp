#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"

#include <QLocale>
#include <QRegularExpression>
#include <optional>

namespace {

// The decimal number a check number begins with: leading blanks skipped,
// then a sign, digits and a fraction, read up to the first character that
// cannot continue it; 0 when it begins with none.
double leadingNumber(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?([0-9]*\\.[0-9]+|[0-9]+\\.?))"));
    const QRegularExpressionMatch found = number.match(text);
    return found.hasMatch() ? QLocale::c().toDouble(found.captured(1)) : 0;
}

// The next number in plain decimal notation: no leading zeros, no
// separators, no exponent.
QString plainNumber(double value)
{
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

enum class Direction { Previous, Next };

// The neighbour's id: by record id, or by check number compared as text
// (the first transaction holding the neighbouring number).
std::optional<qint32> neighbour(Direction direction, const QString& checkNumber, qint32 accountId,
                                qint32 tid)
{
    const auto db = Module1::getDatabase();
    const bool next = direction == Direction::Next;
    QVariant found;
    if (tid != -1) {
        found = db->scalar(next ? QStringLiteral("SELECT MIN(ID) FROM tblTransactionRegister "
                                                 "WHERE AccountID = ? AND ID > ?")
                                : QStringLiteral("SELECT MAX(ID) FROM tblTransactionRegister "
                                                 "WHERE AccountID = ? AND ID < ?"),
                           {accountId, tid});
        if (!found.isValid() || found.isNull())
            return std::nullopt;
        return found.toInt();
    }
    found = db->scalar(next ? QStringLiteral("SELECT MIN(Check_Number) FROM "
                                             "tblTransactionRegister WHERE AccountID = ? AND "
                                             "Check_Number > ?")
                            : QStringLiteral("SELECT MAX(Check_Number) FROM "
                                             "tblTransactionRegister WHERE AccountID = ? AND "
                                             "Check_Number < ?"),
                       {accountId, checkNumber.isNull() ? QStringLiteral("") : checkNumber});
    if (!found.isValid() || found.isNull())
        return std::nullopt;
    const QVariant first = db->scalar(QStringLiteral("SELECT MIN(ID) FROM tblTransactionRegister "
                                                     "WHERE AccountID = ? AND Check_Number = ?"),
                                      {accountId, found.toString()});
    if (!first.isValid() || first.isNull())
        return std::nullopt;
    return first.toInt();
}

} // namespace

QString qevClsTransaction::getNextCheckNum(qint32 accountId)
{
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT Check_Number FROM tblTransactionRegister WHERE "
                                  "AccountID = ? AND Check_Number IS NOT NULL"),
                   {accountId}, Recordset::Access::ReadOnly);
    std::optional<double> highest;
    for (; !rows.eof(); rows.moveNext()) {
        const QString text = rows.text(QStringLiteral("Check_Number"));
        if (text.isEmpty())
            continue;
        const double number = leadingNumber(text);
        if (!highest || number > *highest)
            highest = number;
    }
    return highest ? plainNumber(*highest + 1) : QString();
}

void qevClsTransaction::clearForPaging()
{
    // The held account and line list are emptied in place: a caller that
    // shares them sees them empty too.
    account().id = -1;
    account().acctName.clear();
    list().Clear();
    CheckNumber.clear();
    id = -1;
    qbid.clear();
    EditSequence = 0;
    transactiondate = QDate::currentDate().startOfDay();
    Void = false;
    toPrint = false;
    memo.clear();
}

void qevClsTransaction::loadPreviousCheck(const QString& checkNumber, qint32 accountId, qint32 tid)
{
    clearForPaging();
    if (const auto found = neighbour(Direction::Previous, checkNumber, accountId, tid))
        fromID(*found);
}

void qevClsTransaction::LoadNextCheck(const QString& checkNumber, qint32 accountId, qint32 tid)
{
    clearForPaging();
    if (const auto found = neighbour(Direction::Next, checkNumber, accountId, tid))
        fromID(*found);
    else
        CheckNumber = getNextCheckNum(accountId);
}
