#include "quickbooks/QbText.h"

using namespace Qt::StringLiterals;

namespace QbText {

namespace {

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.mid(start);
}

} // namespace

QString qbName(const QString& lastName, const QString& firstName, const QString& companyName,
               qint32 id, Kept kept)
{
    QString base = withoutLeadingBlanks(lastName + u' ' + firstName);
    if (!companyName.isEmpty())
        base += u' ' + companyName;
    const QString number = QString::number(id);
    if (kept == Kept::Whole)
        return base + u' ' + number;
    const qsizetype room = 40 - number.size();
    return (kept == Kept::End ? base.right(room) : base.left(room)) + u' ' + number;
}

QString addresseeLine(const QString& firstName, const QString& lastName, const QString& companyName)
{
    return withoutLeadingBlanks(firstName + u' ' + lastName + u' ' + companyName);
}

qint32 editSequence(const QString& text, bool* ok)
{
    return text.trimmed().toInt(ok);
}

QString editSequenceText(qint32 value)
{
    return QString::number(value);
}

} // namespace QbText
