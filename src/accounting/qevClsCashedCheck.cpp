#include "accounting/qevClsCashedCheck.h"

#include "accounting/DepositPostingRoles.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/NextId.h"
#include "deal/DealPostingRoles.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

namespace {

QVariant cashedCheckIdOrNull(qint32 value)
{
    return value == -1 ? QVariant() : QVariant(value);
}

} // namespace

qevClsCashedCheck::qevClsCashedCheck()
    : m_person(std::make_shared<qevClsPerson>()), m_company(std::make_shared<qevClsCompany>()),
      m_transaction(std::make_shared<qevClsTransaction>()),
      m_employee(std::make_shared<qevClsEmployee>()), m_toAccount(std::make_shared<qevClsAccount>())
{}

qevClsCashedCheck::~qevClsCashedCheck() = default;

void qevClsCashedCheck::setTransaction(std::shared_ptr<qevClsTransaction> transaction)
{
    m_transaction = std::move(transaction);
}

void qevClsCashedCheck::setCashedCheckDate(const QDateTime& when)
{
    m_date = when;
    m_transaction->transactiondate = when;
}

qint32 qevClsCashedCheck::accountID() const
{
    return m_transaction->account().id;
}

void qevClsCashedCheck::setAccountID(qint32 accountId)
{
    m_transaction->account().id = accountId;
}

std::shared_ptr<qevClsTransactionLine> qevClsCashedCheck::firstLine() const
{
    const qevClsTransactionLineList& lines = m_transaction->list();
    return lines.Count() > 0 ? lines.item(1) : nullptr;
}

double qevClsCashedCheck::amount() const
{
    const auto line = firstLine();
    return line ? line->amount : 0;
}

void qevClsCashedCheck::setAmount(double value)
{
    if (const auto line = firstLine())
        line->amount = value;
}

QString qevClsCashedCheck::casher() const
{
    if (m_person->id() == -1)
        return m_company->companyName;
    return m_person->FullName(false);
}

QString qevClsCashedCheck::depositedMessage()
{
    return QStringLiteral("You cannot remove a cashed check that has been deposited.");
}

QString qevClsCashedCheck::removeDepositFirstMessage()
{
    return QStringLiteral("\tPlease remove the deposit and then remove the cashed check.");
}

QString qevClsCashedCheck::changeDepositedMessage()
{
    return QStringLiteral("You cannot change a cashed check that has been deposited.");
}

QString qevClsCashedCheck::changeAfterDepositMessage()
{
    return QStringLiteral("\tPlease remove the deposit and then change the cashed check.");
}

void qevClsCashedCheck::verifyClass(qevClsErrorMsgs& errors) const
{
    if (location.isEmpty())
        errors.Add(QStringLiteral("Please choose a Location."));
    double total = 0;
    for (const auto& line : m_transaction->list())
        total += line->amount;
    if (total == 0)
        errors.Add(QStringLiteral("Amount cannot be 0."));
    if (m_person->id() == -1)
        errors.Add(QStringLiteral("Please choose the person the check is from."));
    if (!m_date.isValid() || m_date.date() == EmptyDates::noDate())
        errors.Add(QStringLiteral("Please choose date of cashed check"));
    if (accountID() == -1)
        errors.Add(
            QStringLiteral("Please choose the account the cash you will be giving will come from"));
    const auto first = firstLine();
    if (!first)
        errors.Add(QStringLiteral("The cashed check has no transaction line: a program error."));
    else if (!first->account || first->account->id == -1)
        errors.Add(QStringLiteral("You have not set a clearing account.  Please goto accounts and "
                                  "set the clearing account"));
}

bool qevClsCashedCheck::addToDB(qevClsErrorMsgs& errors)
{
    const auto undeposited = DealPostingRoles::accountOf(DepositPostingRoles::undepositedFunds);
    if (!undeposited)
        errors.Add(QStringLiteral("An Account for undeposited funds has not yet been set up.  "
                                  "Please goto accounts and set up undeposited funds."));
    if (errors.Count() > 0)
        return false;
    const qint32 firstId = id;
    const qint32 firstTransactionId = m_transaction->id;
    const auto write = [&] {
        TransactionScope tx;
        const auto db = tx.connection();
        if (id != -1) {
            const QVariant stored = db->scalar(
                QStringLiteral("SELECT depositID FROM tblCashedChecks WHERE id = ?"), {id});
            if (!stored.isNull() && stored.toInt() != 0) {
                errors.Add(changeDepositedMessage());
                errors.Add(changeAfterDepositMessage());
                return false;
            }
        }
        qevClsJournalEntryList changed;
        if (!m_transaction->addToDB(errors, changed, -1))
            return false;
        const auto line = firstLine();
        const QVariantList common{amount(),
                                  undeposited->id,
                                  line && line->account ? line->account->id : -1,
                                  location,
                                  m_employee->id(),
                                  m_date,
                                  CheckNumber.isEmpty() ? QVariant() : QVariant(CheckNumber),
                                  m_transaction->id,
                                  m_date.date()};
        if (id == -1) {
            id = qint32(NextId::of(*db, QStringLiteral("tblCashedChecks"), QStringLiteral("id")));
            QVariantList values{id, depositId};
            values += common;
            values +=
                {cashedCheckIdOrNull(m_person->id()), cashedCheckIdOrNull(m_company->companyid)};
            db->execute(QStringLiteral("INSERT INTO tblCashedChecks (id, depositID, amount, "
                                       "toAccountID, fromAccountID, locationID, \"by\", date, "
                                       "checkNum, transactionID, qdate, custid, companyid) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        values);
        } else {
            // Only a check in no deposit is rewritten, and it stays in none:
            // a deposit number the object still carries from before its
            // deposit was removed names no deposit.
            QString statement =
                QStringLiteral("UPDATE tblCashedChecks SET amount = ?, toAccountID = ?, "
                               "fromAccountID = ?, locationID = ?, \"by\" = ?, "
                               "date = ?, checkNum = ?, transactionID = ?, qdate = ?");
            QVariantList values = common;
            // A part the object does not name keeps its stored value.
            if (m_person->id() != -1) {
                statement += QStringLiteral(", custid = ?");
                values.append(m_person->id());
            }
            if (m_company->companyid != -1) {
                statement += QStringLiteral(", companyid = ?");
                values.append(m_company->companyid);
            }
            statement += QStringLiteral(" WHERE id = ? AND depositID = 0");
            values.append(id);
            if (db->execute(statement, values) != 1) {
                errors.Add(changeDepositedMessage());
                errors.Add(changeAfterDepositMessage());
                return false;
            }
        }
        tx.commit();
        if (firstId != -1)
            depositId = 0;
        return true;
    };
    bool saved = false;
    try {
        saved = write();
    } catch (const DbException& failure) {
        errors.Add(failure.description());
    }
    if (!saved) {
        id = firstId;
        m_transaction->id = firstTransactionId;
    }
    return saved;
}

bool qevClsCashedCheck::removeFromDB(qevClsErrorMsgs& errors)
{
    try {
        TransactionScope tx;
        const auto db = tx.connection();
        const QVariant stored =
            db->scalar(QStringLiteral("SELECT depositID FROM tblCashedChecks WHERE id = ?"), {id});
        if (!stored.isNull() && stored.toInt() != 0) {
            errors.Add(depositedMessage());
            errors.Add(removeDepositFirstMessage());
            return false;
        }
        qevClsJournalEntryList changed;
        qint32 tid = -1;
        if (!m_transaction->removeTransaction(changed, errors, tid))
            return false;
        db->execute(QStringLiteral("DELETE FROM tblCashedChecks WHERE id = ? AND depositID = 0"),
                    {id});
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        errors.Add(failure.description());
        return false;
    }
}

void qevClsCashedCheck::updateQBID() const
{
    TransactionScope tx;
    tx.connection()->execute(
        QStringLiteral("UPDATE tblCashedChecks SET salesqbid = ?, journalqbid = ? WHERE id = ?"),
        {salesQBID, journalQBID, id});
    tx.commit();
}

void qevClsCashedCheck::fromID(qint32 checkId)
{
    if (checkId != -1)
        id = checkId;
    qevClsCashedChecks list;
    list.id = id;
    list.fillList();
    if (list.Count() == 0)
        return;
    const auto stored = list.item(1);
    m_employee = stored->sharedEmployee();
    m_transaction = stored->sharedTransaction();
    m_date = stored->CashedCheckDate();
    CheckNumber = stored->CheckNumber;
    m_person = stored->sharedPerson();
    depositId = stored->depositId;
    journalCredit = stored->journalCredit;
    journalQBID = stored->journalQBID;
    location = stored->location;
    salesQBID = stored->salesQBID;
    m_company = stored->sharedCompany();
    id = stored->id;
}

QDomElement qevClsCashedCheck::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(m_company->ExportElement(QStringLiteral("qevClsCompany")));
    element.appendChild(m_person->ExportElement(QStringLiteral("qevClsPerson")));
    QDomElement payout = m_transaction->ExportElement(QStringLiteral("qevClsTransaction"));
    // The payout's date is the moment the check was cashed, time of day
    // included.
    const QDomElement payoutDate = payout.firstChildElement(QStringLiteral("date"));
    if (!payoutDate.isNull() && m_date.isValid())
        payout.replaceChild(fuvModXml::newTextElement(QStringLiteral("date"),
                                                      ValueText::fromDateTime(m_date)),
                            payoutDate);
    element.appendChild(payout);
    element.appendChild(m_toAccount->ExportElement(QStringLiteral("qevClsAccount")));
    element.appendChild(m_employee->ExportElement(QStringLiteral("qevClsEmployee")));
    const auto add = [&](const QString& tag, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(tag, text));
    };
    add(QStringLiteral("location"), location);
    add(QStringLiteral("id"), ValueText::fromLong(id));
    add(QStringLiteral("depositID"), ValueText::fromLong(depositId));
    add(QStringLiteral("salesqbid"), salesQBID);
    add(QStringLiteral("journalqbid"), journalQBID);
    add(QStringLiteral("checkNum"), CheckNumber);
    return element;
}

void qevClsCashedCheck::ImportElement(const QDomElement& element)
{
    m_company->ImportElement(element.firstChildElement(QStringLiteral("qevClsCompany")));
    m_person->ImportElement(element.firstChildElement(QStringLiteral("qevClsPerson")));
    m_transaction->ImportElement(element.firstChildElement(QStringLiteral("qevClsTransaction")));
    m_employee->ImportElement(element.firstChildElement(QStringLiteral("qevClsEmployee")));
    m_toAccount->ImportElement(element.firstChildElement(QStringLiteral("qevClsAccount")));
    m_date = m_transaction->transactiondate;
    const auto text = [&](const QString& tag) {
        return fuvModXml::nodeText(element, tag);
    };
    location = text(QStringLiteral("location"));
    id = ValueText::toLong(text(QStringLiteral("id")));
    depositId = ValueText::toLong(text(QStringLiteral("depositID")));
    salesQBID = text(QStringLiteral("salesqbid"));
    journalQBID = text(QStringLiteral("journalqbid"));
    CheckNumber = text(QStringLiteral("checkNum"));
}

QString qevClsCashedCheck::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsCashedCheck")));
}

void qevClsCashedCheck::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
