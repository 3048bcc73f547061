#include "accounting/qevClsAccountQueue.h"

#include "accounting/qevClsAccount.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"

namespace {

// A position the queue does not hold, and taking from an empty queue, reach
// the caller as the collection's error.
[[noreturn]] void noSuchQueuePosition()
{
    throw RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                      QStringLiteral("qevClsAccountQueue"));
}

} // namespace

qevClsAccountQueue::Item qevClsAccountQueue::Add(const Item& account)
{
    m_items.append(account);
    return account;
}

qevClsAccountQueue::Item qevClsAccountQueue::item(qint32 position) const
{
    if (position < 1 || position > Count())
        noSuchQueuePosition();
    return m_items.at(position - 1);
}

void qevClsAccountQueue::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeFirst();
}

QString qevClsAccountQueue::ToString() const
{
    QStringList parts;
    for (const Item& account : m_items)
        parts.append(account->ToString());
    return TextForm::join(parts, TextForm::separator(131));
}

void qevClsAccountQueue::FromString(const QString& text)
{
    Clear();
    for (const QString& part : TextForm::split(text, TextForm::separator(131))) {
        auto account = std::make_shared<qevClsAccount>();
        account->FromString(part);
        m_items.append(account);
    }
}

qevClsAccountQueue::Item qevClsAccountQueue::Remove()
{
    if (m_items.isEmpty())
        noSuchQueuePosition();
    return m_items.takeFirst();
}
