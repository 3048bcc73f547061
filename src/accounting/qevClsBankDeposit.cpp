#include "accounting/qevClsBankDeposit.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBankDepositLine.h"
#include "accounting/qevClsBankDepositLineList.h"
#include "accounting/qevClsBankDepositList.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/NextId.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

namespace {

QVariant bankDepositPartyOrNull(qint32 value)
{
    return value == -1 ? QVariant() : QVariant(value);
}

} // namespace

qevClsBankDeposit::qevClsBankDeposit()
    : list(std::make_shared<qevClsBankDepositLineList>()),
      account(std::make_shared<qevClsAccount>())
{}

qevClsBankDeposit::~qevClsBankDeposit() = default;

QString qevClsBankDeposit::Depositor() const
{
    if (list->Count() == 0)
        return {};
    const auto first = list->item(1);
    const bool hasOther = first->other->id() != -1;
    const bool hasCompany = first->vend->companyid != -1;
    const bool hasCustomer = first->cust->id() != -1;
    if (!hasOther && !hasCompany && !hasCustomer)
        return {};
    QString result;
    if (hasOther)
        result = first->other->FullName(false);
    if (hasCompany)
        result = first->vend->companyName;
    if (hasCustomer)
        result = first->cust->FullName(false);
    for (qint32 position = 2; position <= list->Count(); ++position) {
        const auto line = list->item(position);
        if ((hasOther && line->other->id() != first->other->id()) ||
            (hasCompany && line->vend->companyid != first->vend->companyid) ||
            (hasCustomer && line->cust->id() != first->cust->id()))
            return QStringLiteral("-Split-");
    }
    return result;
}

double qevClsBankDeposit::total() const
{
    return list->total();
}

bool qevClsBankDeposit::hasAccount(qint32 accountId) const
{
    if (account->id == accountId)
        return true;
    for (const auto& line : *list)
        if (line->account->id == accountId)
            return true;
    return false;
}

double qevClsBankDeposit::totalFromID(qint32 accountId) const
{
    if (account->id == accountId)
        return total();
    double sum = 0;
    for (const auto& line : *list)
        if (line->account->id == accountId)
            sum += line->amount;
    return sum;
}

bool qevClsBankDeposit::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    const qint32 before = errmsgs.Count();
    qint32 position = 0;
    for (const auto& line : *list) {
        ++position;
        const QString prefix = QStringLiteral("Line ") + QString::number(position);
        if (line->account->id == -1)
            errmsgs.Add(prefix + QStringLiteral(": an account is not chosen"));
        if (!(line->amount > 0))
            errmsgs.Add(prefix + QStringLiteral(": amount must be greater than 0."));
        if (line->account->id == account->id)
            errmsgs.Add(prefix + QStringLiteral(": you cannot use the same account you are "
                                                "depositing to in the list of where the money "
                                                "is coming from"));
    }
    return errmsgs.Count() == before;
}

bool qevClsBankDeposit::addToDB(qevClsErrorMsgs& errmsgs)
{
    const qint32 firstId = id;
    try {
        TransactionScope tx;
        const auto db = tx.connection();
        id = qint32(NextId::of(*db, QStringLiteral("tblBankDepositLines"),
                               QStringLiteral("bankdepositid")));
        for (const auto& line : *list)
            db->execute(QStringLiteral("INSERT INTO tblBankDepositLines (bankdepositid, amount, "
                                       "toAccount, fromAccount, date, custid, venderid, otherid) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {id, line->amount, account->id, line->account->id, tDate,
                         bankDepositPartyOrNull(line->cust->id()),
                         bankDepositPartyOrNull(line->vend->companyid),
                         bankDepositPartyOrNull(line->other->id())});
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        id = firstId;
        errmsgs.Add(failure.description());
        return false;
    }
}

bool qevClsBankDeposit::removeFromDB(qevClsErrorMsgs& errmsgs) const
{
    try {
        TransactionScope tx;
        tx.connection()->execute(
            QStringLiteral("DELETE FROM tblBankDepositLines WHERE bankdepositid = ?"), {id});
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

void qevClsBankDeposit::fromID(qint32 depositId)
{
    if (depositId != -1)
        id = depositId;
    if (id == -1)
        return;
    qevClsBankDepositList found;
    found.setId(id);
    found.fillList();
    if (found.Count() != 1)
        return;
    const auto stored = found.item(1);
    account = stored->account;
    id = stored->id;
    list = stored->list;
    tDate = stored->tDate;
    qbid = stored->qbid;
}

void qevClsBankDeposit::updateQBID() const
{
    try {
        TransactionScope tx;
        tx.connection()->execute(
            QStringLiteral("UPDATE tblBankDepositLines SET qbid = ? WHERE bankdepositid = ?"),
            {qbid, id});
        tx.commit();
    } catch (const DbException&) {
        // The QuickBooks id is written again at the next posting.
    }
}

QDomElement qevClsBankDeposit::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(list->ExportElements(QStringLiteral("qevClsBankDepositLineList"),
                                             QStringLiteral("qevClsBankDepositLine")));
    element.appendChild(account->ExportElement(QStringLiteral("qevClsAccount")));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("id"), ValueText::fromLong(id)));
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("date"), ValueText::fromDate(tDate)));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("qbid"), qbid));
    return element;
}

void qevClsBankDeposit::ImportElement(const QDomElement& element)
{
    list->ImportElements(element.firstChildElement(QStringLiteral("qevClsBankDepositLineList")));
    account->ImportElement(element.firstChildElement(QStringLiteral("qevClsAccount")));
    tDate = ValueText::toDate(fuvModXml::nodeText(element, QStringLiteral("date")));
    id = ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("id")));
    qbid = fuvModXml::nodeText(element, QStringLiteral("qbid"));
}

QString qevClsBankDeposit::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsBankDeposit")));
}

void qevClsBankDeposit::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
