#include "common/TextForm.h"

#include "common/RaisedError.h"
#include "common/fuvModString.h"

QString TextForm::separator(int code)
{
    return fuvModString::chrOf(code);
}

QString TextForm::blankMarker()
{
    return fuvModString::chrOf(254);
}

QString TextForm::markBlanks(const QString& text)
{
    QString marked = text;
    return marked.replace(QLatin1Char(' '), blankMarker());
}

QString TextForm::unmarkBlanks(const QString& text)
{
    QString unmarked = text;
    return unmarked.replace(blankMarker(), QStringLiteral(" "));
}

QString TextForm::join(const QStringList& fields, const QString& separator)
{
    return fields.join(separator);
}

QStringList TextForm::split(const QString& text, const QString& separator)
{
    if (text.isEmpty())
        return {};
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString TextForm::field(const QStringList& parts, qsizetype index)
{
    if (index < 0 || index >= parts.size())
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    return parts.at(index);
}
