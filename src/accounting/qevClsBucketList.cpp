#include "accounting/qevClsBucketList.h"

#include "accounting/TwoColumnGrid.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsBucket.h"
#include "common/RaisedError.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "platform/ComboSink.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <QDomElement>
#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace qevClsBucketListRows {

// The first account of AccountsWithParents that carries each role.
QHash<qint32, std::shared_ptr<qevClsAccount>> boundAccounts()
{
    QHash<qint32, std::shared_ptr<qevClsAccount>> bound;
    // The read the role look-ups share (see qevClsAccountList::fillList);
    // of several accounts on one role, the one with the lowest id.
    Recordset rows(Module1::getDatabase(), qevClsAccountList::roleAccountsStatement(), {},
                   Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        const qint32 role = rows.toInt(u"bucketid"_s);
        if (bound.contains(role) && bound.value(role)->id < rows.toInt(u"accountid"_s))
            continue;
        auto account = std::make_shared<qevClsAccount>();
        account->acctName = rows.isNull(u"accountname"_s) ? QString() : rows.text(u"accountname"_s);
        account->id = rows.toInt(u"accountid"_s);
        account->accountType()->accountType =
            rows.isNull(u"accounttypeid"_s) ? -1 : rows.toInt(u"accounttypeid"_s);
        account->Number = rows.isNull(u"number"_s) ? QString() : rows.text(u"number"_s);
        bound.insert(role, account);
    }
    return bound;
}

} // namespace qevClsBucketListRows

qsizetype qevClsBucketList::indexOf(qint32 role) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items.at(i)->bucket == role)
            return i;
    return -1;
}

void qevClsBucketList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

qevClsBucketList::Item qevClsBucketList::getBucketWithAccountID(qint32 acctid) const
{
    for (const Item& bucket : m_items)
        if (bucket->associatedAccount()->id == acctid)
            return bucket;
    return std::make_shared<qevClsBucket>();
}

void qevClsBucketList::addBucket(const qevClsBucket& bucket)
{
    Add(bucket.bucket, bucket.associatedAccount());
}

qevClsBucketList::Item qevClsBucketList::Add(qint32 bucket,
                                             const std::shared_ptr<qevClsAccount>& account)
{
    if (indexOf(bucket) >= 0)
        throw RaisedError(RaisedError::DuplicateKey,
                          u"This key is already associated with an element of this collection"_s);
    auto item = std::make_shared<qevClsBucket>();
    item->bucket = bucket;
    item->setAssociatedAccount(account);
    m_items.append(item);
    return item;
}

qevClsBucketList::Item qevClsBucketList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        return {};
    return m_items.at(position - 1);
}

qevClsBucketList::Item qevClsBucketList::item(const QString& key) const
{
    // Each is keyed by its role number written as decimal text: " 7" or
    // "07" is no key.
    for (const Item& bucket : m_items)
        if (QString::number(bucket->bucket) == key)
            return bucket;
    return {};
}

void qevClsBucketList::Remove(qint32 position)
{
    if (position >= 1 && position <= Count())
        m_items.removeAt(position - 1);
}

void qevClsBucketList::Remove(const QString& key)
{
    const Item found = item(key);
    if (found)
        m_items.removeAll(found);
}

void qevClsBucketList::fillList(bool associatedOnly, const qevClsBucketList* noList,
                                bool unassociatedOnly)
{
    Clear();
    const auto bound = qevClsBucketListRows::boundAccounts();
    // Note discount and sold note (25, 26) stay out of every list: their
    // postings look them up, but no dealer is asked to bind them.
    const qint32 last = qevClsBucket().Max();
    for (qint32 role = 1; role <= last; ++role) {
        if (noList) {
            const Item left = noList->item(QString::number(role));
            if (left && left->bucket != 0)
                continue;
        }
        std::shared_ptr<qevClsAccount> account = bound.value(role);
        if (account && unassociatedOnly)
            continue;
        if (!account && associatedOnly)
            continue;
        Add(role, account ? account : std::make_shared<qevClsAccount>());
    }
}

void qevClsBucketList::addToGrid(GridSink& theGrid) const
{
    TwoColumnGrid::setUp(theGrid, Count(), u"Bucket"_s, u"Account"_s);
    int row = 1;
    for (const Item& bucket : m_items) {
        const auto& account = *bucket->associatedAccount();
        theGrid.setText(row, 0, bucket->description());
        theGrid.setText(row, 1,
                        account.FullName(nullptr, true, true) + u' ' +
                            account.accountType()->description());
        ++row;
    }
}

void qevClsBucketList::fillCombo(ComboSink& cbo) const
{
    cbo.clear();
    for (const Item& bucket : m_items)
        cbo.addItem(bucket->description());
}

void qevClsBucketList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsBucket bucket;
        bucket.ImportElement(child);
        addBucket(bucket);
    }
}

QDomElement qevClsBucketList::ExportElements(const QString& ElementName,
                                             const QString& ChildName) const
{
    return XmlListForm::listElement(ElementName, ChildName, m_items);
}

QString qevClsBucketList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements());
}

void qevClsBucketList::FromString(const QString& tStr)
{
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}

QList<qint32> qevClsBucketList::unassociatedRequiredRoles()
{
    qevClsBucketList unbound;
    unbound.fillList(false, nullptr, true);
    QList<qint32> roles;
    for (const Item& bucket : unbound.NewEnum())
        roles.append(bucket->bucket);
    return roles;
}

bool qevClsBucketList::allBucketsAssociated()
{
    return unassociatedRequiredRoles().isEmpty();
}
