#include "records/NoteText.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/Windows1252.h"

#include <QStringList>

namespace NoteTextCodes {

QChar blank()
{
    return Windows1252::toChar(254);
}

QChar escape()
{
    return Windows1252::toChar(255);
}

// The characters written as the escape and a digit, in digit order.
QString escaped()
{
    return QString(escape()) + Windows1252::toChar(128) + Windows1252::toChar(129) + blank();
}

} // namespace NoteTextCodes

QChar NoteText::fieldSeparator()
{
    return Windows1252::toChar(128);
}

QChar NoteText::itemSeparator()
{
    return Windows1252::toChar(129);
}

QString NoteText::encode(const QString& text)
{
    using namespace NoteTextCodes;
    const QString special = escaped();
    QString form;
    form.reserve(text.size());
    for (const QChar character : text) {
        const qsizetype code = special.indexOf(character);
        if (code >= 0)
            form.append(escape()).append(QChar(u'0' + char16_t(code)));
        else if (character == u' ')
            form.append(blank());
        else
            form.append(character);
    }
    return form;
}

QString NoteText::decode(const QString& form)
{
    using namespace NoteTextCodes;
    const QString special = escaped();
    QString text;
    text.reserve(form.size());
    for (qsizetype at = 0; at < form.size(); ++at) {
        const QChar character = form.at(at);
        if (character == escape() && at + 1 < form.size()) {
            const int code = form.at(at + 1).unicode() - u'0';
            if (code >= 0 && code < special.size()) {
                text.append(special.at(code));
                ++at;
                continue;
            }
        }
        text.append(character == blank() ? QChar(u' ') : character);
    }
    return text;
}

QString NoteText::noteForm(const QString& text, qint32 id, const QDateTime& date)
{
    return encode(text) + fieldSeparator() + QString::number(id) + fieldSeparator() +
           encode(ValueText::fromDateTime(date));
}

void NoteText::readNote(const QString& form, QString& text, qint32& id, QDateTime& date)
{
    const QStringList parts = form.split(fieldSeparator());
    if (parts.size() < 3)
        throw RaisedError(RaisedError::TypeMismatch, QStringLiteral("The text is not a note."));
    const qint32 readId = ValueText::toLong(parts.at(1));
    const QDateTime readDate = ValueText::toDateTime(decode(parts.at(2)));
    text = decode(parts.at(0));
    id = readId;
    date = readDate;
}

qsizetype NoteText::checkedIndex(qint32 position, qint32 count)
{
    if (position < 1 || position > count)
        throw RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return position - 1;
}
