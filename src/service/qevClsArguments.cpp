#include "service/qevClsArguments.h"

#include "common/RaisedError.h"
#include "common/fuvModXml.h"

#include <QDomElement>

qevClsArguments& qevClsArguments::operator=(const qevClsArguments& other)
{
    if (this != &other)
        copy(other);
    return *this;
}

qevClsArgument& qevClsArguments::Add(const QString& arg, bool onFront)
{
    auto item = std::make_unique<qevClsArgument>(arg);
    qevClsArgument& added = *item;
    if (onFront)
        m_items.insert(m_items.begin(), std::move(item));
    else
        m_items.push_back(std::move(item));
    return added;
}

std::size_t qevClsArguments::indexOf(qint32 position) const
{
    if (position < 1 || position > Count())
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    return std::size_t(position - 1);
}

qevClsArgument& qevClsArguments::item(qint32 position) const
{
    return *m_items[indexOf(position)];
}

void qevClsArguments::Remove(qint32 position)
{
    m_items.erase(m_items.begin() + std::ptrdiff_t(indexOf(position)));
}

void qevClsArguments::Clear()
{
    while (!m_items.empty())
        m_items.pop_back();
}

std::vector<QString> qevClsArguments::texts() const
{
    std::vector<QString> result;
    result.reserve(m_items.size());
    for (const auto& item : m_items)
        result.push_back(item->arg());
    return result;
}

QList<qevClsArgument*> qevClsArguments::NewEnum() const
{
    QList<qevClsArgument*> items;
    items.reserve(qsizetype(m_items.size()));
    for (const auto& item : m_items)
        items.append(item.get());
    return items;
}

void qevClsArguments::ImportElements(const QDomElement& element)
{
    Clear();
    if (element.isNull())
        throw RaisedError(RaisedError::ObjectNotSet, QStringLiteral("Object variable not set"));
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsArgument argument;
        argument.ImportElement(child);
        Add(argument.arg());
    }
}

QDomElement qevClsArguments::ExportElements(const QString& elementName,
                                            const QString& childName) const
{
    if (Count() > kMaxWritten)
        throw RaisedError(RaisedError::Overflow, QStringLiteral("Overflow"));
    QDomElement element = fuvModXml::sharedDocument().createElement(elementName);
    for (const auto& item : m_items)
        element.appendChild(item->ExportElement(childName));
    return element;
}

QString qevClsArguments::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(QStringLiteral("qevClsArgumentList"), QStringLiteral("qevClsArgument")));
}

void qevClsArguments::FromString(const QString& tStr)
{
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}

void qevClsArguments::copy(const qevClsArguments& other)
{
    if (this == &other)
        return;
    Clear();
    for (const auto& item : other.m_items)
        Add(item->arg());
}
