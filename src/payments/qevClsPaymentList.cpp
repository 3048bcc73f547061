#include "payments/qevClsPaymentList.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsTransaction.h"
#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/PaymentStamp.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/ComboSink.h"
#include "platform/DbConnection.h"
#include "platform/GridSink.h"

#include <QDomElement>
#include <QLocale>

namespace qevClsPaymentListText {

RaisedError missingPayment()
{
    return RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                       QStringLiteral("qevClsPaymentList"));
}

// "$1234.50 Cash": two decimals, no thousands separator.
QString amountAndWay(const qevClsPayment& payment)
{
    return QStringLiteral("$") + QString::number(payment.total(), 'f', 2) + QLatin1Char(' ') +
           payment.wayPaid->description();
}

} // namespace qevClsPaymentListText

QString qevClsPaymentList::keyOf(const qevClsPayment& payment)
{
    return ValueText::fromLong(payment.fromAccount->id) + QLatin1Char(' ') +
           ValueText::fromLong(payment.wayPaid->id());
}

void qevClsPaymentList::Clear()
{
    while (!m_payments.isEmpty())
        m_payments.removeLast();
}

qevClsPaymentList::Payment qevClsPaymentList::Add(
    qint32 id, std::shared_ptr<qevClsPaymentLineList> list, double totalPayment,
    std::shared_ptr<qevClsJournalEntry> changeJE, std::shared_ptr<qevClsAccount> discountAccount,
    const QString& qbid, std::shared_ptr<qevClsTransaction> Change,
    std::shared_ptr<qevClsWayPaid> wayPaid, std::shared_ptr<qevClsAccount> fromAccount,
    const QDate& paymentDate, std::shared_ptr<qevClsPerson> cust,
    std::shared_ptr<qevClsEmployee> casher, std::shared_ptr<qevClsDeal> deal,
    std::shared_ptr<qevClsPaymentType> paymentType, qint32 depositId, bool noKey)
{
    auto added = std::make_shared<qevClsPayment>();
    added->id = id;
    added->depositId = depositId;
    added->totalPayment = totalPayment;
    added->qbid = qbid;
    added->discountAccount.set(std::move(discountAccount));
    added->list.set(std::move(list));
    added->changeJE.set(std::move(changeJE));
    added->Change.set(std::move(Change));
    added->wayPaid.set(std::move(wayPaid));
    added->fromAccount.set(std::move(fromAccount));
    added->casher.set(std::move(casher));
    added->cust.set(std::move(cust));
    added->deal.set(std::move(deal));
    added->paymentType.set(std::move(paymentType));
    added->paymentDate = paymentDate;
    if (noKey) {
        m_payments.append({added, QString()});
        return added;
    }
    if (added->list->Count() > 1)
        return nullptr;
    const QString key = keyOf(*added);
    if (const Payment existing = itemByKey(key)) {
        if (const auto first = added->list->first())
            existing->list->addLine(*first);
        return nullptr;
    }
    m_payments.append({added, key});
    return added;
}

qevClsPaymentList::Payment qevClsPaymentList::addPayment(const qevClsPayment& payment, bool noKey)
{
    // The record parts are the caller's very objects, the deal too (made
    // here when the caller had not made it yet).
    Payment added = Add(payment.id, payment.list.ptr(), payment.totalPayment,
                        payment.changeJE.ptr(), payment.discountAccount.ptr(), payment.qbid,
                        payment.Change.ptr(), payment.wayPaid.ptr(), payment.fromAccount.ptr(),
                        payment.paymentDate, payment.cust.ptr(), payment.casher.ptr(),
                        payment.deal.ptr(),
                        payment.paymentType.ptr(), payment.depositId, noKey);
    if (added)
        added->paymentTime = payment.paymentTime;
    return added;
}

namespace qevClsPaymentListParts {

qevClsPayment tendered(qint32 wayPaid, double amount)
{
    qevClsPayment payment;
    payment.wayPaid->setId(wayPaid);
    payment.totalPayment = amount;
    payment.list->Add(-1, amount, nullptr, false);
    return payment;
}

} // namespace qevClsPaymentListParts

qevClsPaymentList::Payment qevClsPaymentList::addTendered(qint32 wayPaid, double amount)
{
    return addPayment(qevClsPaymentListParts::tendered(wayPaid, amount), false);
}

qevClsPaymentLineList::Line qevClsPaymentList::addTenderedLine(qint32 wayPaid, double amount)
{
    const qevClsPayment payment = qevClsPaymentListParts::tendered(wayPaid, amount);
    if (const Payment added = addPayment(payment, false))
        return added->list->first();
    const Payment joined = itemByKey(keyOf(payment));
    if (!joined || joined->list->Count() == 0)
        return nullptr;
    return joined->list->item(joined->list->Count());
}

qevClsPaymentList::Payment qevClsPaymentList::item(qint32 position) const
{
    if (position < 1 || position > m_payments.size())
        throw qevClsPaymentListText::missingPayment();
    return m_payments.at(position - 1).payment;
}

qevClsPaymentList::Payment qevClsPaymentList::item(const QString& key) const
{
    if (Payment payment = itemByKey(key))
        return payment;
    throw qevClsPaymentListText::missingPayment();
}

qevClsPaymentList::Payment qevClsPaymentList::itemByKey(const QString& key) const
{
    for (const Entry& entry : m_payments) {
        if (!entry.key.isEmpty() && entry.key == key)
            return entry.payment;
    }
    return nullptr;
}

void qevClsPaymentList::Remove(qint32 position)
{
    if (position < 1 || position > m_payments.size())
        throw qevClsPaymentListText::missingPayment();
    m_payments.removeAt(position - 1);
}

void qevClsPaymentList::Remove(const QString& key)
{
    for (qsizetype i = 0; i < m_payments.size(); ++i) {
        if (!m_payments[i].key.isEmpty() && m_payments[i].key == key) {
            m_payments.removeAt(i);
            return;
        }
    }
    throw qevClsPaymentListText::missingPayment();
}

QList<qevClsPaymentList::Payment> qevClsPaymentList::NewEnum() const
{
    QList<Payment> payments;
    for (const Entry& entry : m_payments)
        payments.append(entry.payment);
    return payments;
}

void qevClsPaymentList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsPayment payment;
        payment.ImportElement(child);
        addPayment(payment, true);
    }
}

QDomElement qevClsPaymentList::ExportElements(const QString& ElementName,
                                              const QString& ChildName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    for (const Entry& entry : m_payments)
        element.appendChild(entry.payment->ExportElement(ChildName));
    return element;
}

QString qevClsPaymentList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(QStringLiteral("qevClsPaymentList"), QStringLiteral("qevClsPayment")));
}

void qevClsPaymentList::FromString(const QString& tStr)
{
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}

template <typename Accept>
double qevClsPaymentList::sumTendered(Accept accept) const
{
    double sum = 0;
    for (const Entry& entry : m_payments) {
        if (accept(entry.payment->wayPaid->id()))
            sum += entry.payment->totalPayment;
    }
    return fuvModMath::roundTo(sum, 2);
}

template <typename Accept>
double qevClsPaymentList::sumLines(Accept accept) const
{
    double sum = 0;
    for (const Entry& entry : m_payments) {
        for (const auto& line : entry.payment->list->NewEnum()) {
            if (accept(*line->invoice()))
                sum += line->amount;
        }
    }
    return fuvModMath::roundTo(sum, 2);
}

double qevClsPaymentList::total() const
{
    double sum = 0;
    for (const Entry& entry : m_payments)
        sum += entry.payment->total();
    return fuvModMath::roundTo(sum, 2);
}

double qevClsPaymentList::totalPrincipal() const
{
    return sumLines([](const qevClsInvoice& invoice) { return invoice.isNotePrinc(); });
}

double qevClsPaymentList::totalTax() const
{
    return sumLines(
        [](const qevClsInvoice& invoice) { return invoice.isTax() && !invoice.isNotePrinc(); });
}

double qevClsPaymentList::TotalInterest() const
{
    return sumLines([](const qevClsInvoice& invoice) { return invoice.isInterest(); });
}

double qevClsPaymentList::totalCash() const
{
    return sumTendered([](qint32 way) { return way == qevClsWayPaid::cash; });
}

double qevClsPaymentList::totalCheckAndMoneyorder() const
{
    return sumTendered(
        [](qint32 way) { return way == qevClsWayPaid::check || way == qevClsWayPaid::moneyOrder; });
}

double qevClsPaymentList::totalCreditCard() const
{
    return sumTendered([](qint32 way) { return way == qevClsWayPaid::creditCard; });
}

double qevClsPaymentList::totalCredits() const
{
    return sumTendered([](qint32 way) {
        return way == qevClsWayPaid::credit || way == qevClsWayPaid::specialCredit;
    });
}

double qevClsPaymentList::totalSpecialCredit() const
{
    return sumTendered([](qint32 way) { return way == qevClsWayPaid::specialCredit; });
}

qint16 qevClsPaymentList::smallestTotalIndex() const
{
    double smallest = 0;
    qint16 position = -1;
    for (qint32 i = 0; i < m_payments.size(); ++i) {
        const qevClsPayment& payment = *m_payments.at(i).payment;
        const qint32 way = payment.wayPaid->id();
        const double amount = payment.total();
        const bool candidate =
            amount != 0 && (way == qevClsWayPaid::cash || way == qevClsWayPaid::check ||
                            way == qevClsWayPaid::moneyOrder);
        if (candidate && (smallest == 0 || amount < smallest)) {
            smallest = amount;
            position = qint16(i + 1);
        }
    }
    return position;
}

bool qevClsPaymentList::addToDB(qevClsPaymentGroup& paymentGroup)
{
    const auto db = Module1::getDatabase();
    for (const Entry& entry : m_payments) {
        qevClsPayment& payment = *entry.payment;
        // A payment is written from the receivable of its first line; one
        // without lines stops the write here, before its row.
        const auto first = payment.list->first();
        if (!first)
            throw qevClsPaymentListText::missingPayment();
        const qint32 receivable = first->invoice()->accountTo()->id;
        const qint32 way = payment.wayPaid->id();
        const bool credit = way == qevClsWayPaid::credit || way == qevClsWayPaid::specialCredit;
        const qint32 toAccount =
            credit ? paymentGroup.discountAccount->id : paymentGroup.toAccount->id;
        // Each row claims its id in its own INSERT.
        payment.id = qint32(NextId::insertNext(
            *db, QStringLiteral("tblPayment"), QStringLiteral("id"),
            {QStringLiteral("fromAccount"), QStringLiteral("wayPaid"),
             QStringLiteral("totalPayment"), QStringLiteral("changeID"),
             QStringLiteral("journalID"), QStringLiteral("paymentGroupID"),
             QStringLiteral("toAccount"), QStringLiteral("depositid")},
            {receivable, way, payment.totalPayment,
             payment.Change->id == -1 ? QVariant() : QVariant(payment.Change->id),
             payment.changeJE->id == -1 ? QVariant() : QVariant(payment.changeJE->id),
             paymentGroup.id, toAccount, 0}));
        payment.list->addToDB(payment.id);
        if (payment.Change->total() > 0) {
            qevClsErrorMsgs errors;
            if (const auto debit = payment.changeJE->list()->item(2)) {
                debit->account()->id = receivable;
                debit->setCust(paymentGroup.cust.ptr());
            }
            if (!payment.Change->addToDB(errors))
                return false;
            if (!payment.changeJE->addToDB(errors)) {
                payment.Change->removeTransaction(errors, -1);
                return false;
            }
            db->execute(
                QStringLiteral("UPDATE tblPayment SET journalID = ?, changeID = ? WHERE id = ?"),
                {payment.changeJE->id, payment.Change->id, payment.id});
        }
    }
    return true;
}

void qevClsPaymentList::addToList(ComboSink& list) const
{
    list.clear();
    for (const Entry& entry : m_payments)
        list.addItem(qevClsPaymentListText::amountAndWay(*entry.payment));
}

void qevClsPaymentList::addToGrid(GridSink& theGrid) const
{
    const bool spanish = LanguageSwitch::isSpanish();
    theGrid.setRowCount(0);
    theGrid.setColumnCount(4);
    const QList<int> widths{4000, 900, 1500, 3500};
    for (int column = 0; column < 4; ++column) {
        theGrid.setColumnWidth(column, widths.at(column));
        theGrid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    theGrid.appendRow(
        spanish ? QStringList{QStringLiteral("Descripcion del Vehículo"), QStringLiteral("Fecha"),
                              QStringLiteral("Cantidad"), QStringLiteral("Pagador")}
                : QStringList{QStringLiteral("Car description"), QStringLiteral("Date"),
                              QStringLiteral("Amount"), QStringLiteral("Payer")});
    for (const Entry& entry : m_payments) {
        const qevClsPayment& payment = *entry.payment;
        theGrid.appendRow({payment.deal->car().carInfo(),
                           PaymentStamp::text(payment.paymentDate, payment.paymentTime),
                           qevClsPaymentListText::amountAndWay(payment),
                           payment.cust->FullName(false)});
    }
}

qint32 qevClsPaymentList::addToGridForaccountDeposit(GridSink& theGrid) const
{
    const qint32 rows = qint32(m_payments.size()) + 3;
    theGrid.setRowCount(0);
    theGrid.setColumnCount(9);
    theGrid.setColumnWidth(0, 500);
    for (int column = 1; column < 9; ++column) {
        theGrid.setColumnWidth(column, 1400);
        theGrid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    theGrid.setColumnWidth(5, 500);
    theGrid.setColumnWidth(4, 500);
    theGrid.appendRow({QStringLiteral("receipt Number"), QStringLiteral("Way Paid"),
                       QStringLiteral("Payment By"), QStringLiteral("Date Paid"),
                       QStringLiteral("Payment Taken By"), QStringLiteral("Account Location"),
                       QStringLiteral("Cash"), QStringLiteral("Check/Moneyorder"),
                       QStringLiteral("Credit Card")});
    for (const Entry& entry : m_payments) {
        const qevClsPayment& payment = *entry.payment;
        QStringList cells{ValueText::fromLong(payment.id),
                          payment.wayPaid->description(),
                          payment.cust->FullName(false),
                          PaymentStamp::text(payment.paymentDate, payment.paymentTime),
                          payment.casher->Display_ID(),
                          payment.deal->car().location(),
                          QString(),
                          QString(),
                          QString()};
        const qint32 way = payment.wayPaid->id();
        const QString amount = ValueText::fromDouble(payment.totalPayment);
        if (way == qevClsWayPaid::cash)
            cells[6] = amount;
        else if (way == qevClsWayPaid::check || way == qevClsWayPaid::moneyOrder)
            cells[7] = amount;
        else if (way == qevClsWayPaid::creditCard)
            cells[8] = amount;
        theGrid.appendRow(cells);
    }
    theGrid.setRowCount(rows);
    return rows;
}

QString qevClsPaymentList::RecieptDays() const
{
    QStringList days;
    for (const Entry& entry : m_payments) {
        const QString day = ValueText::fromLong(entry.payment->paymentDate.day());
        if (!days.contains(day))
            days.append(day);
    }
    return days.join(QLatin1Char(','));
}

void qevClsPaymentList::removeAfterReciptDate(const QDateTime& tDate)
{
    for (qint32 i = qint32(m_payments.size()) - 1; i >= 0; --i) {
        const qevClsPayment& payment = *m_payments.at(i).payment;
        if (PaymentStamp::moment(payment.paymentDate, payment.paymentTime) > tDate)
            m_payments.removeAt(i);
    }
}

void qevClsPaymentList::removeAfterReciptNumber(qint32 recieptNumber)
{
    for (qint32 i = qint32(m_payments.size()) - 1; i >= 0; --i) {
        if (m_payments.at(i).payment->id >= recieptNumber)
            m_payments.removeAt(i);
    }
}

bool qevClsPaymentList::deposited() const
{
    for (const Entry& entry : m_payments) {
        if (entry.payment->depositId != 0)
            return true;
    }
    return false;
}
