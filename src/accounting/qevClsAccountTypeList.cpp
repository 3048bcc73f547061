#include "accounting/qevClsAccountTypeList.h"

#include "accounting/qevClsAccountType.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "db/Module1.h"
#include "platform/ComboSink.h"
#include "platform/Recordset.h"

using namespace Qt::Literals::StringLiterals;

void qevClsAccountTypeList::addAccountType(const qevClsAccountType& at)
{
    Add(at.accountType, at.qbid, at.EditSequence);
}

qevClsAccountTypeList::Item qevClsAccountTypeList::Add(qint32 accountType, const QString& qbid,
                                                       qint32 EditSequence)
{
    auto type = std::make_shared<qevClsAccountType>();
    type->accountType = accountType;
    type->qbid = qbid;
    type->EditSequence = EditSequence;
    m_items.append(type);
    return type;
}

qevClsAccountTypeList::Item qevClsAccountTypeList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        throw RaisedError(RaisedError::SubscriptOutOfRange, u"Subscript out of range"_s,
                          u"qevClsAccountTypeList"_s);
    return m_items.at(position - 1);
}

void qevClsAccountTypeList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

void qevClsAccountTypeList::Remove(qint32 position)
{
    if (position >= 1 && position <= Count())
        m_items.removeAt(position - 1);
}

QString qevClsAccountTypeList::ToString() const
{
    QStringList parts;
    for (const Item& type : m_items)
        parts.append(type->ToString());
    return TextForm::join(parts, TextForm::separator(129));
}

void qevClsAccountTypeList::FromString(const QString& text)
{
    Clear();
    for (const QString& part : TextForm::split(text, TextForm::separator(129))) {
        qevClsAccountType type;
        type.FromString(part);
        addAccountType(type);
    }
}

void qevClsAccountTypeList::fillList()
{
    Clear();
    Recordset rows(Module1::getDatabase(),
                   u"SELECT id, description, qbid, editsequence FROM tblAccountingType "
                   u"ORDER BY description"_s,
                   {}, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        Add(rows.toInt(u"id"_s), rows.isNull(u"qbid"_s) ? QString() : rows.text(u"qbid"_s),
            rows.isNull(u"editsequence"_s) ? 0 : rows.toInt(u"editsequence"_s));
}

void qevClsAccountTypeList::fillCombo(ComboSink& combo)
{
    if (m_items.isEmpty())
        fillList();
    for (const Item& type : m_items)
        combo.addItem(type->description(), type->accountType);
}
