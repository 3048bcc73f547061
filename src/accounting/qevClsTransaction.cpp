#include "accounting/qevClsTransaction.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsg.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "printing/Module1Printing.h"
#include "printing/fuvClsDirectPrintPort.h"
#include "printing/fuvClsPrintSurface.h"

#include <QDomElement>

namespace {

template <typename T>
int order(const T& mine, const T& theirs)
{
    if (mine < theirs)
        return -1;
    return theirs < mine ? 1 : 0;
}

// True sorts first: a voided transaction before one that is not, one to
// print before one that is not.
int trueFirst(bool mine, bool theirs)
{
    return order(!mine, !theirs);
}

template <typename T>
T& created(std::shared_ptr<T>& field)
{
    if (!field)
        field = std::make_shared<T>();
    return *field;
}

void addText(QDomElement& element, const QString& name, const QString& text)
{
    element.appendChild(fuvModXml::newTextElement(name, text));
}

QDomElement child(const QDomElement& element, const QString& name)
{
    return element.firstChildElement(name);
}

// A part the document cannot do without: without it the text is no
// transaction, and reading it stops there.
QDomElement requiredChild(const QDomElement& element, const QString& name)
{
    const QDomElement found = element.firstChildElement(name);
    if (found.isNull())
        throw RaisedError(RaisedError::ObjectNotSet,
                          QStringLiteral("The transaction has no %1.").arg(name),
                          QStringLiteral("qevClsTransaction"));
    return found;
}

} // namespace

qevClsTransaction::qevClsTransaction() = default;
qevClsTransaction::~qevClsTransaction() = default;

qevClsAccount& qevClsTransaction::account() const
{
    return created(m_account);
}

void qevClsTransaction::setAccount(std::shared_ptr<qevClsAccount> account)
{
    m_account = std::move(account);
}

qevClsTransactionLineList& qevClsTransaction::list() const
{
    return created(m_lines);
}

void qevClsTransaction::setList(std::shared_ptr<qevClsTransactionLineList> lines)
{
    m_lines = std::move(lines);
}

qevClsCompany& qevClsTransaction::PaymentTo() const
{
    return created(m_company);
}

void qevClsTransaction::setPaymentTo(std::shared_ptr<qevClsCompany> company)
{
    m_company = std::move(company);
}

qevClsPerson& qevClsTransaction::paymenttoCust() const
{
    return created(m_payee);
}

void qevClsTransaction::setPaymenttoCust(std::shared_ptr<qevClsPerson> person)
{
    m_payee = std::move(person);
}

qevClsOtherName& qevClsTransaction::paymentToOther() const
{
    return created(m_other);
}

void qevClsTransaction::setPaymentToOther(std::shared_ptr<qevClsOtherName> other)
{
    m_other = std::move(other);
}

void qevClsTransaction::setTransactionDay(const QDate& day)
{
    if (day != transactiondate.date())
        transactiondate = day.startOfDay();
}

QString qevClsTransaction::Payee() const
{
    if (PaymentTo().companyid > 1)
        return PaymentTo().companyName;
    if (paymenttoCust().id() > 0)
        return paymenttoCust().FullName(false);
    return paymentToOther().FullName(false);
}

double qevClsTransaction::total() const
{
    return list().total();
}

bool qevClsTransaction::partsHaveSameAccount() const
{
    qint32 remembered = -1;
    for (const auto& line : list()) {
        if (remembered == -1)
            remembered = line->account->id;
        else if (line->account->id != remembered)
            return false;
    }
    return true;
}

QDomElement qevClsTransaction::ExportElement(const QString& ElementName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    element.appendChild(account().ExportElement(QStringLiteral("qevClsAccount")));
    element.appendChild(list().ExportElements(QStringLiteral("qevClsTransactionLineList"),
                                              QStringLiteral("qevClsTransactionLine")));
    element.appendChild(PaymentTo().ExportElement(QStringLiteral("qevClsCompany")));
    element.appendChild(paymenttoCust().ExportElement(QStringLiteral("qevClsPerson")));
    element.appendChild(paymentToOther().ExportElement(QStringLiteral("qevClsOtherName")));
    addText(element, QStringLiteral("clearDate"), ValueText::fromDateTime(transactionCleardate));
    addText(element, QStringLiteral("date"), ValueText::fromDateTime(transactiondate));
    addText(element, QStringLiteral("checkNumber"), CheckNumber);
    addText(element, QStringLiteral("id"), ValueText::fromLong(id));
    addText(element, QStringLiteral("void"), ValueText::fromBool(Void));
    addText(element, QStringLiteral("qbid"), qbid);
    addText(element, QStringLiteral("editSequence"), ValueText::fromLong(EditSequence));
    addText(element, QStringLiteral("changeJournalID"), changeJournalID);
    addText(element, QStringLiteral("noQB"), ValueText::fromBool(doNotAddToQB));
    addText(element, QStringLiteral("memo"), memo);
    addText(element, QStringLiteral("toPrint"), ValueText::fromBool(toPrint));
    addText(element, QStringLiteral("pendingID"), ValueText::fromLong(pendingID));
    return element;
}

void qevClsTransaction::ImportElement(const QDomElement& element)
{
    const auto text = [&element](const QString& name) {
        return fuvModXml::nodeText(element, name);
    };
    // The short change element the payments stored before carries its date
    // under a name of its own, and no payee records.
    const bool shortChange = child(element, QStringLiteral("date")).isNull() &&
                             !child(element, QStringLiteral("transactionDate")).isNull();
    if (shortChange) {
        if (const QDomElement accountElement = child(element, QStringLiteral("qevClsAccount"));
            !accountElement.isNull())
            account().ImportElement(accountElement);
        list().ImportElements(child(element, QStringLiteral("qevClsTransactionLineList")));
    } else {
        account().ImportElement(requiredChild(element, QStringLiteral("qevClsAccount")));
        list().ImportElements(child(element, QStringLiteral("qevClsTransactionLineList")));
        PaymentTo().ImportElement(requiredChild(element, QStringLiteral("qevClsCompany")));
        paymenttoCust().ImportElement(requiredChild(element, QStringLiteral("qevClsPerson")));
    }
    if (const QDomElement other = child(element, QStringLiteral("qevClsOtherName"));
        !other.isNull())
        paymentToOther().ImportElement(other);
    id = ValueText::toLong(text(QStringLiteral("id")));
    memo = text(QStringLiteral("memo"));
    if (shortChange) {
        // One amount on one account, the payee by id.
        transactiondate = ValueText::toDateTime(text(QStringLiteral("transactionDate")));
        list().Clear();
        auto lineAccount = std::make_shared<qevClsAccount>();
        lineAccount->id = ValueText::toLong(text(QStringLiteral("lineAccountID")));
        list().Add(ValueText::toDouble(text(QStringLiteral("amount"))), memo, lineAccount, -1);
        if (!child(element, QStringLiteral("payee")).isNull())
            paymenttoCust().setId(ValueText::toLong(text(QStringLiteral("payee"))));
        return;
    }
    // Texts written before the time of day was kept hold the date alone,
    // which reads as midnight.
    transactionCleardate = ValueText::toDateTime(text(QStringLiteral("clearDate")));
    transactiondate = ValueText::toDateTime(text(QStringLiteral("date")));
    CheckNumber = text(QStringLiteral("checkNumber"));
    Void = ValueText::toBool(text(QStringLiteral("void")));
    qbid = text(QStringLiteral("qbid"));
    EditSequence = ValueText::toLong(text(QStringLiteral("editSequence")));
    changeJournalID = text(QStringLiteral("changeJournalID"));
    doNotAddToQB = ValueText::toBool(text(QStringLiteral("noQB")));
    toPrint = ValueText::toBool(text(QStringLiteral("toPrint")));
    pendingID = ValueText::toLong(text(QStringLiteral("pendingID")));
}

QString qevClsTransaction::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsTransaction")));
}

void qevClsTransaction::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}

void qevClsTransaction::copy(const qevClsTransaction& other)
{
    if (&other == this)
        return;
    auto account = std::make_shared<qevClsAccount>();
    account->copy(other.account());
    m_account = account;
    changeJournalID = other.changeJournalID;
    CheckNumber = other.CheckNumber;
    doNotAddToQB = other.doNotAddToQB;
    EditSequence = other.EditSequence;
    id = other.id;
    auto lines = std::make_shared<qevClsTransactionLineList>();
    lines->copy(other.list());
    m_lines = lines;
    memo = other.memo;
    auto company = std::make_shared<qevClsCompany>();
    company->copy(other.PaymentTo());
    m_company = company;
    auto person = std::make_shared<qevClsPerson>();
    person->copy(other.paymenttoCust());
    m_payee = person;
    auto otherName = std::make_shared<qevClsOtherName>();
    otherName->copy(other.paymentToOther());
    m_other = otherName;
    qbid = other.qbid;
    transactionCleardate = other.transactionCleardate;
    transactiondate = other.transactiondate;
    Void = other.Void;
    toPrint = other.toPrint;
    pendingID = other.pendingID;
}

int qevClsTransaction::compare(const qevClsTransaction& other) const
{
    // The window takes any difference for an edit, so the other-name payee
    // counts as well: choosing one is a change to record.
    const int keys[] = {
        order(account().acctName, other.account().acctName),
        order(transactiondate, other.transactiondate),
        trueFirst(Void, other.Void),
        order(total(), other.total()),
        order(CheckNumber, other.CheckNumber),
        order(memo, other.memo),
        order(PaymentTo().companyid, other.PaymentTo().companyid),
        order(paymenttoCust().id(), other.paymenttoCust().id()),
        order(paymentToOther().id(), other.paymentToOther().id()),
        trueFirst(toPrint, other.toPrint),
    };
    for (const int key : keys) {
        if (key != 0)
            return key;
    }
    return list().compare(other.list());
}

bool qevClsTransaction::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    const qint32 before = errmsgs.Count();
    if (list().Count() == 0)
        errmsgs.Add(QStringLiteral("You cannot record a blank transaction.  Please fill in the "
                                   "appropriate fields and try again."));
    list().verifyClass(errmsgs);
    if (memo.size() > 100)
        errmsgs.Add(QStringLiteral("Memo must be 100 characters or less"));
    if (account().id == -1)
        errmsgs.Add(QStringLiteral("Please enter which account the transaction is from"));
    const double sum = total();
    if (!Void && sum == 0)
        errmsgs.Add(QStringLiteral("Transaction must be for more than $0.00"));
    if (Void && sum != 0)
        errmsgs.Add(QStringLiteral("Voided transactions must be for $0.00"));
    if (sum < 0)
        errmsgs.Add(QStringLiteral("Transaction cannot be negative"));
    return errmsgs.Count() == before;
}

void qevClsTransaction::fromID(qint32 tid)
{
    if (tid == -1)
        return;
    qevClsTransactionList stored;
    stored.id = tid;
    stored.fillList();
    if (stored.Count() == 0)
        return;
    takeStored(*stored.item(1));
}

void qevClsTransaction::shareObjectsOf(const qevClsTransaction& other)
{
    other.account();
    other.list();
    other.PaymentTo();
    other.paymenttoCust();
    other.paymentToOther();
    m_account = other.m_account;
    m_lines = other.m_lines;
    m_company = other.m_company;
    m_payee = other.m_payee;
    m_other = other.m_other;
}

void qevClsTransaction::takeStored(const qevClsTransaction& stored)
{
    shareObjectsOf(stored);
    CheckNumber = stored.CheckNumber;
    EditSequence = stored.EditSequence;
    id = stored.id;
    qbid = stored.qbid;
    changeJournalID = stored.changeJournalID;
    doNotAddToQB = stored.doNotAddToQB;
    transactionCleardate = stored.transactionCleardate;
    transactiondate = stored.transactiondate;
    toPrint = stored.toPrint;
    Void = stored.Void;
    memo = stored.memo;
}

void qevClsTransaction::loadFromGroupID(qint32 groupId)
{
    list().Clear();
    const QVariant first = Module1::getDatabase()->scalar(
        QStringLiteral("SELECT MIN(ID) FROM tblTransactionRegister WHERE Group_ID = ?"), {groupId});
    if (first.isNull())
        return;
    qevClsTransactionList stored;
    stored.id = first.toInt();
    stored.fillList();
    if (stored.Count() == 0)
        return;
    const qevClsTransaction& found = *stored.item(1);
    account().id = found.account().id;
    account().acctName = found.account().acctName;
    transactiondate = found.transactiondate;
    if (!found.CheckNumber.isEmpty())
        CheckNumber = found.CheckNumber;
    PaymentTo().companyid = found.PaymentTo().companyid;
    PaymentTo().companyName = found.PaymentTo().companyName;
    if (found.paymenttoCust().id() != -1) {
        paymenttoCust().setId(found.paymenttoCust().id());
        paymenttoCust().setFirstName(found.paymenttoCust().FirstName());
        paymenttoCust().setLastName(found.paymenttoCust().LastName());
        paymenttoCust().setCompanyName(found.paymenttoCust().companyName());
    }
    qbid = found.qbid;
    changeJournalID = found.changeJournalID;
    id = found.id;
    for (const auto& line : found.list())
        list().addLine(*line);
}

void qevClsTransaction::reportAddError(const qevClsErrorMsgs& errmsgs, qint32 transactionId)
{
    fuvClsDirectPrintPort& port = fuvClsDirectPrintPort::current();
    QString failure;
    const std::unique_ptr<fuvClsPrintSurface> job = port.startJob(1, failure);
    // The notice is the last word on a failure already reported; a printer
    // that cannot print it has nothing to add.
    if (!job)
        return;
    const QString font = QStringLiteral("Tahoma");
    int row = 1;
    const auto printRow = [&](const QString& text) {
        Module1::printAt(*job, text, 12, 1, row++, font, nullptr, true, true);
    };
    printRow(QStringLiteral("There was an error adding a transaction to the database."));
    for (qint32 index = 1; index <= errmsgs.Count(); ++index)
        printRow(errmsgs.item(index)->ErrorMsg());
    printRow(QStringLiteral("transaction ID = ") + QString::number(transactionId));
    printRow(QStringLiteral("Please contact an administrator."));
    port.endJob(*job, failure);
}

void qevClsTransaction::fillAllAccountingInfo()
{
    for (const auto& line : list())
        line->account->fromID(line->account->id);
    qint32 own = -1;
    PaymentTo().fromID(own);
}

namespace {

// Writes one QuickBooks id into the stored row. A row that is not there is
// the database's failure, as editing a missing record always was: the
// posting must not count as done.
void writeIntoStoredRow(const QString& statement, const QVariantList& values)
{
    if (Module1::getDatabase()->execute(statement, values) == 0)
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."),
                          statement);
}

} // namespace

void qevClsTransaction::updateQBID() const
{
    writeIntoStoredRow(QStringLiteral("UPDATE tblTransactionRegister SET qbid = ? WHERE ID = ?"),
                       {qbid.isEmpty() ? QVariant() : QVariant(qbid), id});
}

void qevClsTransaction::updateChangeJournalId() const
{
    writeIntoStoredRow(
        QStringLiteral("UPDATE tblTransactionRegister SET changeJournalqbID = ? WHERE ID = ?"),
        {changeJournalID.isEmpty() ? QVariant() : QVariant(changeJournalID), id});
}
