#include "common/qevClsErrorMsgs.h"

#include "common/RaisedError.h"
#include "common/fuvModXml.h"

#include <QDomElement>

namespace {

constexpr qsizetype kDisplayLimit = 800;

[[noreturn]] void errorMsgsInvalidArgument()
{
    throw RaisedError(RaisedError::InvalidArgument,
                      QStringLiteral("Invalid procedure call or argument"));
}

} // namespace

qevClsErrorMsgs::Item qevClsErrorMsgs::Add(const QString& text, const QString& key)
{
    if (!key.isEmpty() && indexOfKey(key) >= 0)
        throw RaisedError(RaisedError::DuplicateKey,
                          QStringLiteral("This key is already associated with an element of "
                                         "this collection"));
    Item message = Item::create();
    message->setErrorMsg(text);
    m_entries.append({message, key});
    return message;
}

qevClsErrorMsgs::Item qevClsErrorMsgs::item(qint32 position) const
{
    if (position < 1 || position > Count())
        return Item::create();
    return m_entries.at(position - 1).message;
}

qevClsErrorMsgs::Item qevClsErrorMsgs::item(const QString& key) const
{
    const qsizetype index = indexOfKey(key);
    return index < 0 ? Item::create() : m_entries.at(index).message;
}

void qevClsErrorMsgs::Remove(qint32 position)
{
    if (position < 1 || position > Count())
        errorMsgsInvalidArgument();
    m_entries.removeAt(position - 1);
}

void qevClsErrorMsgs::Remove(const QString& key)
{
    const qsizetype index = indexOfKey(key);
    if (index < 0)
        errorMsgsInvalidArgument();
    m_entries.removeAt(index);
}

QString qevClsErrorMsgs::Display() const
{
    QString text;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (i > 0)
            text += QStringLiteral("\r\n");
        text += m_entries.at(i).message->ErrorMsg();
    }
    if (text.size() > kDisplayLimit)
        text = text.left(kDisplayLimit) +
               QStringLiteral("\r\n...\r\nError message has been truncated.");
    return text;
}

QList<qevClsErrorMsgs::Item> qevClsErrorMsgs::NewEnum() const
{
    QList<Item> items;
    items.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        items.append(entry.message);
    return items;
}

void qevClsErrorMsgs::ImportElements(const QDomElement& element)
{
    Clear();
    if (element.isNull())
        throw RaisedError(RaisedError::ObjectNotSet,
                          QStringLiteral("Object variable or With block variable not set"));
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsErrorMsg message;
        message.ImportElement(child);
        Add(message.ErrorMsg());
    }
}

QDomElement qevClsErrorMsgs::ExportElements(const QString& listName, const QString& itemName) const
{
    QDomElement list = fuvModXml::newTextElement(listName, QString());
    for (const Entry& entry : m_entries)
        list.appendChild(entry.message->ExportElement(itemName));
    return list;
}

QString qevClsErrorMsgs::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(QStringLiteral("qevClsErrorMsgs"), QStringLiteral("qevClsErrorMsg")));
}

void qevClsErrorMsgs::FromString(const QString& text)
{
    ImportElements(fuvModXml::elementFromString(text));
}

void qevClsErrorMsgs::Clear()
{
    while (!m_entries.isEmpty())
        m_entries.removeLast();
}

qsizetype qevClsErrorMsgs::indexOfKey(const QString& key) const
{
    if (key.isEmpty())
        return -1;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
