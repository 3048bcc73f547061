#include "accounting/qevClsBucket.h"

#include "accounting/qevClsAccount.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

#include <QDomElement>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace qevClsBucketTable {

struct Role {
    const char16_t* description;
    qint32 typeNeeded;
    const char16_t* relatedItem;
};

constexpr Role roles[] = {
    {u"Vehicle In Inventory", 12, u"Trade In"},
    {u"Car Sales Tax", 13, u"Car Sales Tax"},
    {u"Inventory Tax", 13, u"Inventory Tax"},
    {u"Repair Tax", 13, u"Repair Sales Tax"},
    {u"Misc Charge", 8, u"Misc Charge"},
    {u"Deposit", 13, u"Deposit"},
    {u"Item Principal", 8, u"Itemized"},
    {u"Car Principal", 8, u"Vehicle"},
    {u"Late Fee", 8, u"Late Fee"},
    {u"Repo Fee", 8, u"Repo Fee"},
    {u"Interest", 8, u"Interest"},
    {u"Repair", 8, u"Repair"},
    {u"Cost of Goods", 3, u""},
    {u"Undeposited Funds", 12, u""},
    {u"Clearing Account", 12, u"Cashed Check"},
    {u"Bad Debt Trade In", 8, u""},
    {u"Accounts Recievable", 1, u""},
    {u"Investment", 11, u""},
    {u"Bank Interest", 8, u""},
    {u"Bank Fee", 6, u""},
    {u"Credit Card Fees", 6, u""},
    {u"Notes Recievable", 1, u""},
    {u"Trade In Over", 8, u"Trade In Over"},
    {u"Bad Debt Closed Account", 8, u""},
    {u"Note Discount", 6, u""},
    {u"Sold Note", 8, u""},
};

const Role* find(qint32 role)
{
    return role >= 1 && role <= qint32(std::size(roles)) ? &roles[role - 1] : nullptr;
}

// The support line named when a binding fails; an installation may set its
// own under Support/Phone.
QString supportPhone()
{
    return QSettings().value(u"Support/Phone"_s, u"(800) 555-0100"_s).toString();
}

} // namespace qevClsBucketTable

QString qevClsBucket::supportPhone()
{
    return qevClsBucketTable::supportPhone();
}

qevClsBucket::qevClsBucket() = default;
qevClsBucket::~qevClsBucket() = default;

const std::shared_ptr<qevClsAccount>& qevClsBucket::associatedAccount() const
{
    if (!m_account)
        m_account = std::make_shared<qevClsAccount>();
    return m_account;
}

void qevClsBucket::setAssociatedAccount(std::shared_ptr<qevClsAccount> account)
{
    m_account = std::move(account);
}

QString qevClsBucket::descriptionOf(qint32 role)
{
    const auto* row = qevClsBucketTable::find(role);
    return row ? QString::fromUtf16(row->description) : QString();
}

QString qevClsBucket::description() const
{
    return descriptionOf(bucket);
}

QString qevClsBucket::RelatedItem() const
{
    const auto* row = qevClsBucketTable::find(bucket);
    return row ? QString::fromUtf16(row->relatedItem) : QString();
}

qint32 qevClsBucket::AccountTypeNeeded() const
{
    const auto* row = qevClsBucketTable::find(bucket);
    return row ? row->typeNeeded : 8;
}

QDomElement qevClsBucket::ExportElement(const QString& ElementName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    element.appendChild(associatedAccount()->ExportElement(u"qevClsAccount"_s));
    element.appendChild(fuvModXml::newTextElement(u"bucket"_s, ValueText::fromLong(bucket)));
    return element;
}

void qevClsBucket::ImportElement(const QDomElement& element)
{
    const QDomElement account = element.firstChildElement(u"qevClsAccount"_s);
    if (!account.isNull())
        associatedAccount()->ImportElement(account);
    bucket = ValueText::toInteger(fuvModXml::nodeText(element, u"bucket"_s));
}

QString qevClsBucket::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsBucket"_s));
}

void qevClsBucket::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

bool qevClsBucket::addToDB(qevClsErrorMsgs& errmsgs)
{
    const qint32 accountId = associatedAccount()->id;
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        if (db.scalar(u"SELECT COUNT(*) FROM tblAccounts WHERE ID = ?"_s, {accountId})
                .toLongLong() == 0) {
            errmsgs.Add(u"Account with id = "_s + QString::number(accountId) +
                        u" Not found, please contact trevalin at "_s +
                        qevClsBucketTable::supportPhone());
            return false;
        }
        // The role moves: whichever account carried it gives it up first, so
        // the unique key on the role never sees it twice.
        db.execute(u"UPDATE tblAccounts SET bucketid = NULL WHERE bucketid = ? AND ID <> ?"_s,
                   {bucket, accountId});
        db.execute(u"UPDATE tblAccounts SET bucketid = ? WHERE ID = ?"_s, {bucket, accountId});
        tx.commit();
        return true;
    } catch (const DbException& e) {
        errmsgs.Add(e.description());
        return false;
    }
}
