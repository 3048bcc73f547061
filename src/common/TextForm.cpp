#include "common/TextForm.h"

#include "common/RaisedError.h"
#include "common/fuvModString.h"

#include <algorithm>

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

namespace TextFormEscape {

// The escape character (ESC) never occurs in what people type.
constexpr char16_t kEscape = 0x1B;
constexpr int kCodeDigits = 4;

QString code(QChar character)
{
    return QChar(kEscape) +
           QStringLiteral("%1").arg(character.unicode(), kCodeDigits, 16, QLatin1Char('0'));
}

} // namespace TextFormEscape

QString TextForm::escape(const QString& text, const QStringList& reserved)
{
    using namespace TextFormEscape;
    QString result;
    result.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        if (text.at(at) == QChar(kEscape)) {
            result += code(text.at(at++));
            continue;
        }
        qsizetype length = 0;
        for (const QString& sequence : reserved)
            if (!sequence.isEmpty() && QStringView(text).mid(at).startsWith(sequence))
                length = std::max(length, sequence.size());
        if (length == 0) {
            result += text.at(at++);
            continue;
        }
        for (qsizetype i = 0; i < length; ++i)
            result += code(text.at(at++));
    }
    return result;
}

QString TextForm::unescape(const QString& text)
{
    using namespace TextFormEscape;
    if (!text.contains(QChar(kEscape)))
        return text;
    QString result;
    qsizetype at = 0;
    while (at < text.size()) {
        if (text.at(at) != QChar(kEscape)) {
            result += text.at(at++);
            continue;
        }
        bool ok = false;
        const ushort value = text.mid(at + 1, kCodeDigits).toUShort(&ok, 16);
        if (!ok || at + kCodeDigits >= text.size())
            throw RaisedError(RaisedError::TypeMismatch, QStringLiteral("Type mismatch"));
        result += QChar(value);
        at += 1 + kCodeDigits;
    }
    return result;
}
