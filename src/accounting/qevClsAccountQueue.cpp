#include "accounting/qevClsAccountQueue.h"

#include "accounting/qevClsAccount.h"
#include "common/TextForm.h"

qevClsAccountQueue::Item qevClsAccountQueue::Add(const Item& account)
{
    m_items.append(account);
    return account;
}

qevClsAccountQueue::Item qevClsAccountQueue::item(qint32 position) const
{
    if (position < 1 || position > Count())
        return {};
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
    Q_ASSERT(!m_items.isEmpty());
    return m_items.takeFirst();
}
