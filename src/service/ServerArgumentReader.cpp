#include "service/ServerArgumentReader.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "deal/qevClsDealer.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsEmployee.h"
#include "service/qevClsRequestTable.h"

#include <QDomElement>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <functional>

namespace {

// Reads the argument, turning the reader's failure into the argument's.
template <typename Value>
Value readArgument(const qevClsInternetMsg& request, qint32 position, const QString& what,
                   const std::function<Value(const QString&)>& read)
{
    const QString given = ServerArgumentReader::text(request, position);
    try {
        return read(given);
    } catch (const RaisedError& failure) {
        throw ServerArgumentReader::refusal(
            request, position, QStringLiteral("it is no %1 (%2)").arg(what, failure.description()));
    }
}

bool amountFits(double value)
{
    return std::isfinite(value) && std::fabs(value) <= ServerArgumentReader::kLargestAmount;
}

// Whether a value of the record's text is a number past what the books
// hold. Amounts are written without an exponent up to far beyond that, so
// only a number in exponent form can be one; free texts are left alone.
bool holdsNumberPastTheBooks(const QDomNode& node)
{
    static const QRegularExpression exponentForm(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)[eE][+-]?\\d+\\s*$"));
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText()) {
            const QString text = child.nodeValue();
            if (exponentForm.match(text).hasMatch() &&
                !amountFits(QLocale::c().toDouble(text.trimmed())))
                return true;
        } else if (holdsNumberPastTheBooks(child)) {
            return true;
        }
    }
    return false;
}

} // namespace

RaisedError ServerArgumentReader::refusal(const qevClsInternetMsg& request, qint32 position,
                                          const QString& why)
{
    const qevClsRequestTable::Row* row = qevClsRequestTable::byCommand(request.Command());
    QString named = QString::number(position);
    if (row && position >= 1 && position <= row->arguments.size())
        named += QStringLiteral(" (%1)").arg(row->arguments.at(position - 1));
    if (row)
        named += QStringLiteral(" of %1").arg(row->operation);
    return RaisedError(RaisedError::InvalidArgument,
                       QStringLiteral("The server cannot take argument %1: %2.").arg(named, why));
}

QString ServerArgumentReader::text(const qevClsInternetMsg& request, qint32 position)
{
    if (position < 1 || position > request.args.Count())
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("The request lacks its argument %1.").arg(position));
    return request.args.item(position).arg();
}

qint32 ServerArgumentReader::whole(const qevClsInternetMsg& request, qint32 position)
{
    return readArgument<qint32>(request, position, QStringLiteral("whole number that fits"),
                                [](const QString& given) { return ValueText::toLong(given); });
}

qint16 ServerArgumentReader::smallWhole(const qevClsInternetMsg& request, qint32 position)
{
    return readArgument<qint16>(request, position, QStringLiteral("whole number that fits"),
                                [](const QString& given) { return ValueText::toInteger(given); });
}

double ServerArgumentReader::amount(const qevClsInternetMsg& request, qint32 position)
{
    const double value =
        readArgument<double>(request, position, QStringLiteral("amount"),
                             [](const QString& given) { return ValueText::toDouble(given); });
    if (!amountFits(value))
        throw refusal(request, position, QStringLiteral("the amount is more than the books hold"));
    return value;
}

QDate ServerArgumentReader::date(const qevClsInternetMsg& request, qint32 position)
{
    return readArgument<QDate>(request, position, QStringLiteral("date"),
                               [](const QString& given) { return ValueText::toDate(given); });
}

bool ServerArgumentReader::flag(const qevClsInternetMsg& request, qint32 position)
{
    return readArgument<bool>(request, position, QStringLiteral("True or False"),
                              [](const QString& given) { return ValueText::toBool(given); });
}

QString ServerArgumentReader::name(const qevClsInternetMsg& request, qint32 position, int limit)
{
    const QString given = text(request, position);
    if (given.trimmed().isEmpty())
        throw refusal(request, position, QStringLiteral("the name is empty"));
    if (given.size() > limit)
        throw refusal(request, position,
                      QStringLiteral("the name is longer than %1 characters").arg(limit));
    return given;
}

qint32 ServerArgumentReader::key(const qevClsInternetMsg& request, qint32 position)
{
    const qint32 value = whole(request, position);
    if (value != -1 && value <= 0)
        throw refusal(request, position,
                      QStringLiteral("it is no stored id and not -1 for a new one"));
    return value;
}

void ServerArgumentReader::requireElement(const qevClsInternetMsg& request, qint32 position,
                                          const QString& given, const QString& expectedForm)
{
    // Records kept in the separator text form read their own text and
    // raise for one they cannot read.
    const QString expected = fuvModXml::elementFromString(expectedForm).tagName();
    if (expected.isEmpty())
        return;
    const QDomElement element = fuvModXml::elementFromString(given);
    if (element.isNull())
        throw refusal(request, position, QStringLiteral("its text is no record the server reads"));
    if (element.tagName() != expected)
        throw refusal(request, position, QStringLiteral("it is no %1").arg(expected));
    if (holdsNumberPastTheBooks(element))
        throw refusal(request, position,
                      QStringLiteral("a number in it is more than the books hold"));
}

void ServerArgumentReader::checkRecord(const qevClsInternetMsg& request, qint32 position,
                                       const qevClsTransaction& check)
{
    if (check.account().id <= 0)
        throw refusal(request, position, QStringLiteral("the check names no account"));
    if (!check.transactiondate.isValid() || check.transactiondate.date() <= ValueText::zeroDate())
        throw refusal(request, position, QStringLiteral("the check has no date"));
    for (const auto& line : check.list()) {
        if (!amountFits(line->amount))
            throw refusal(request, position,
                          QStringLiteral("an amount of the check is more than the books hold"));
    }
}

void ServerArgumentReader::checkRecord(const qevClsInternetMsg& request, qint32 position,
                                       const qevClsTransactionList& checks)
{
    for (qint32 i = 1; i <= checks.Count(); ++i)
        checkRecord(request, position, *checks.item(i));
}

void ServerArgumentReader::checkRecord(const qevClsInternetMsg& request, qint32 position,
                                       const qevClsEmployee& employee)
{
    // A plain value would be stored as it came and let anyone who knows it
    // log on once; a desk that sets a password sends the hash it made.
    requireStoredForm(request, position, employee.Password());
}

void ServerArgumentReader::checkRecord(const qevClsInternetMsg& request, qint32 position,
                                       const qevClsDealer& location)
{
    requireStoredForm(request, position, location.Password());
}

void ServerArgumentReader::requireStoredForm(const qevClsInternetMsg& request, qint32 position,
                                             const QString& password)
{
    if (!password.isEmpty() && !PasswordHash::isHashed(password))
        throw refusal(request, position,
                      QStringLiteral("its password is neither empty nor a salted hash"));
}
