#include "service/FrameReceiver.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/Windows1252.h"

#include <QRegularExpression>

namespace {

const QString kSeparator = QStringLiteral("</qevClsInternetMsg>");

// The last value of the field in the text, empty when there is none.
QString lastField(const QString& text, const QString& name)
{
    const QRegularExpression field(QStringLiteral("<%1>([^<]{0,64})</%1>").arg(name));
    QString value;
    for (auto it = field.globalMatch(text); it.hasNext();)
        value = it.next().captured(1);
    return value;
}

// The field as a whole number in range, or the value given.
qint32 numberOr(const QString& text, qint32 otherwise)
{
    bool ok = false;
    const qint32 number = text.trimmed().toInt(&ok);
    return ok ? number : otherwise;
}

} // namespace

FrameReceiver::FrameReceiver(qint64 maxFrameBytes) : m_decoder(maxFrameBytes) {}

FrameReceiver::Received FrameReceiver::receive(const QByteArray& bytes)
{
    using Status = FrameStreamDecoder::Status;
    Received received;
    qsizetype offset = 0;
    while (offset < bytes.size()) {
        qsizetype used = 0;
        const Status status =
            m_decoder.feed(bytes.constData() + offset, bytes.size() - offset, used);
        offset += used;
        if (status == Status::Incomplete)
            break;
        if (status == Status::Invalid) {
            m_decoder.reset();
            received.broken = true;
            break;
        }
        if (status == Status::Complete)
            readInto(Windows1252::toUnicode(m_decoder.takeMessage()), received);
        if (status == Status::Cut) {
            Unread cut = envelopeOf(Windows1252::toUnicode(m_decoder.takeMessage()),
                                    QStringLiteral("The request is longer than the server takes."));
            cut.before = received.messages.size();
            received.unread.push_back(std::move(cut));
        }
    }
    return received;
}

void FrameReceiver::readInto(const QString& text, Received& received) const
{
    for (QString piece : text.split(kSeparator)) {
        if (piece.isEmpty())
            continue;
        if (piece.startsWith(QLatin1Char(' ')))
            piece.remove(0, 1);
        piece += kSeparator;
        QString why = refusedUnread(piece);
        auto message = std::make_unique<qevClsInternetMsg>();
        if (why.isEmpty()) {
            try {
                message->FromString(piece);
            } catch (const RaisedError& failure) {
                why = whyUnreadable(piece, failure);
            }
        }
        if (!why.isEmpty()) {
            Unread unread = envelopeOf(piece, why);
            unread.before = received.messages.size();
            received.unread.push_back(std::move(unread));
            continue;
        }
        received.messages.push_back(std::move(message));
    }
}

QString FrameReceiver::refusedUnread(const QString& text) const
{
    if (m_maxArguments >= 0 &&
        text.count(QStringLiteral("<qevClsArgument")) > qsizetype(m_maxArguments))
        return QStringLiteral("The request carries more arguments than the server takes.");
    // Entities are never expanded: a declaration of them is refused unread.
    if (text.contains(QStringLiteral("<!DOCTYPE"), Qt::CaseInsensitive) ||
        text.contains(QStringLiteral("<!ENTITY"), Qt::CaseInsensitive))
        return QStringLiteral("The request carries a document type declaration, which the "
                              "server does not read.");
    return {};
}

QString FrameReceiver::whyUnreadable(const QString& text, const RaisedError& failure)
{
    if (failure.number() == RaisedError::ObjectNotSet)
        return QStringLiteral("The request is not well-formed XML, or lacks its arguments or "
                              "errors.");
    // A numbered field that is no number, or out of range: named, so that
    // the sender learns which.
    static const QStringList numbers{QStringLiteral("provider"), QStringLiteral("clientID"),
                                     QStringLiteral("id"), QStringLiteral("Command"),
                                     QStringLiteral("EmployeeID")};
    for (const QString& name : numbers) {
        const QString value = lastField(text, name);
        try {
            if (name == QStringLiteral("provider") || name == QStringLiteral("Command"))
                ValueText::toInteger(value.isEmpty() ? QStringLiteral("0") : value);
            else
                ValueText::toLong(value.isEmpty() ? QStringLiteral("0") : value);
        } catch (const RaisedError& field) {
            return QStringLiteral("The request's field \"%1\" cannot be read: %2.")
                .arg(name, field.description());
        }
    }
    return QStringLiteral("The request cannot be read: %1.").arg(failure.description());
}

std::vector<std::unique_ptr<qevClsInternetMsg>> FrameReceiver::readMessages(const QString& text)
{
    Received received;
    FrameReceiver().readInto(text, received);
    return std::move(received.messages);
}

FrameReceiver::Unread FrameReceiver::envelopeOf(const QString& text, const QString& reason)
{
    Unread unread;
    unread.reason = reason;
    unread.id = numberOr(lastField(text, QStringLiteral("id")), -1);
    // A command beyond the field's range could not be read back by the
    // sender either.
    const qint32 command = numberOr(lastField(text, QStringLiteral("Command")), -1);
    unread.command = command >= -32768 && command <= 32767 ? command : -1;
    unread.location = lastField(text, QStringLiteral("location"));
    return unread;
}
