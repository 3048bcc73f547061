#include "quickbooks/QbReconciliation.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/qevClsStringList.h"
#include "platform/Clipboard.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <QSaveFile>
#include <cmath>

using namespace Qt::StringLiterals;

namespace QbReconciliation {

bool differ(double a, double b)
{
    return std::fabs(a - b) > 0.01;
}

void listRecord(qevClsStringList& list, const QVariant& qbid, qint32 id)
{
    // An empty id names no transaction and could never be matched.
    const QString text = qbid.isNull() ? QString() : qbid.toString();
    if (!text.isEmpty())
        list.Add(text, id, text);
}

void traceStep(const QString& text)
{
    Clipboard::putText(text);
}

void box(const QString& text)
{
    MessageBox::show(text, MessageBox::programTitle(), MessageBox::Buttons::Ok);
}

QDate packageDate(const QString& text)
{
    return QDate::fromString(text, Qt::ISODate);
}

QString dateText(const QString& packageText)
{
    const QDate date = packageDate(packageText);
    return date.isValid() ? ValueText::fromDate(date) : packageText;
}

QString amountText(double amount)
{
    return ValueText::fromDouble(amount);
}

void appendReport(const QString& fileName, const QStringList& lines)
{
    const QString path = DataFolder::current().path() + fileName;
    QByteArray content;
    QFile old(path);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly))
            throw RaisedError(75, u"Path/File access error: "_s + path);
        content = old.readAll();
        old.close();
    }
    for (const QString& line : lines)
        content += line.toUtf8() + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw RaisedError(75, u"Path/File access error: "_s + path);
}

} // namespace QbReconciliation
