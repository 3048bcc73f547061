#include "payments/qevClsPaymentGroupList.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/PaymentStamp.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "platform/GridSink.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"

#include <QDomElement>

namespace qevClsPaymentGroupListRows {

// The pay type 40 of the queue that takes a queued payment back.
constexpr qint32 kRemovePaymentCommand = 40;

qint32 idOr(const Recordset& row, const QString& column, qint32 fallback)
{
    return row.isNull(column) ? fallback : row.toInt(column);
}

std::shared_ptr<qevClsPaymentGroup> groupFrom(const Recordset& row)
{
    auto group = std::make_shared<qevClsPaymentGroup>();
    group->id = row.toInt(QStringLiteral("tblpaymentgroup.id"));
    group->cust->setId(idOr(row, QStringLiteral("tblperson.id"), -1));
    group->cust->setFirstName(row.text(QStringLiteral("First_Name")));
    group->cust->setLastName(row.text(QStringLiteral("Last_Name")));
    group->cust->setCompanyName(row.text(QStringLiteral("CompanyName")));
    group->casher->setId(idOr(row, QStringLiteral("employeeid"), -1));
    group->casher->setDisplay_ID(row.text(QStringLiteral("Display_ID")));
    qevClsDeal& deal = *group->deal;
    const qint32 stock = idOr(row, QStringLiteral("stocknum"), -1);
    deal.setStocknum(stock);
    qevClsCar& car = deal.car();
    car.setStocknum(stock);
    car.setVin(row.text(QStringLiteral("Vehicle_Identification_Number")));
    car.setYear(qint16(idOr(row, QStringLiteral("Year_of_Vehicle"), 0)));
    car.setMake(row.text(QStringLiteral("Make")));
    car.setModel(row.text(QStringLiteral("Model")));
    car.setBody(row.text(QStringLiteral("Body")));
    car.setLocation(row.text(QStringLiteral("Location_ID")));
    deal.setDealTypeID(idOr(row, QStringLiteral("sale_type"), 0));
    deal.setDealType(row.text(QStringLiteral("deal_Type")));
    PaymentStamp::read(row.value(QStringLiteral("paymentDate")), group->paymentDate,
                       group->paymentTime);
    group->postDate = row.toDate(QStringLiteral("postDate"));
    group->paymentType->setId(row.toInt(QStringLiteral("payType")));
    group->toAccount->id = idOr(row, QStringLiteral("toaccount.id"), -1);
    group->toAccount->acctName = row.text(QStringLiteral("toaccount.name"));
    return group;
}

void paymentFrom(const Recordset& row, qevClsPayment& payment)
{
    payment.id = row.toInt(QStringLiteral("tblpayment.id"));
    payment.qbid = row.text(QStringLiteral("tblpayment.qbid"));
    payment.totalPayment = row.toDouble(QStringLiteral("totalPayment"));
    payment.wayPaid->setId(idOr(row, QStringLiteral("wayPaid"), -1));
    payment.depositId = idOr(row, QStringLiteral("depositid"), 0);
    if (!row.isNull(QStringLiteral("changeID")))
        payment.Change->fromID(row.toInt(QStringLiteral("changeID")));
    if (!row.isNull(QStringLiteral("journalID")))
        payment.changeJE->fromID(row.toInt(QStringLiteral("journalID")));
}

} // namespace qevClsPaymentGroupListRows

qevClsPaymentGroupList::qevClsPaymentGroupList() = default;
qevClsPaymentGroupList::~qevClsPaymentGroupList() = default;

void qevClsPaymentGroupList::Clear()
{
    while (!m_groups.isEmpty())
        m_groups.removeLast();
}

void qevClsPaymentGroupList::addGroup(const std::shared_ptr<qevClsPaymentGroup>& group)
{
    if (!group)
        return;
    const auto added =
        Add(group->id, group->paymentDate, group->postDate, group->transactionID, group->placePaid,
            group->remark, group->paymentList.ptr(), group->toAccount.ptr(),
            group->paymentType.ptr(), group->deal.isCreated() ? group->deal.ptr() : nullptr,
            group->cust.ptr(), group->casher.ptr(), group->discountAccount.ptr());
    // The time of day travels with the payment date.
    added->paymentTime = group->paymentTime;
}

std::shared_ptr<qevClsPaymentGroup> qevClsPaymentGroupList::Add(
    qint32 id, const QDate& paymentDate, const QDate& postDate, qint32 transactionID,
    const QString& placePaid, const QString& remark, std::shared_ptr<qevClsPaymentList> paymentList,
    std::shared_ptr<qevClsAccount> toAccount, std::shared_ptr<qevClsPaymentType> paymentType,
    std::shared_ptr<qevClsDeal> deal, std::shared_ptr<qevClsPerson> cust,
    std::shared_ptr<qevClsEmployee> casher, std::shared_ptr<qevClsAccount> discountAccount)
{
    auto group = std::make_shared<qevClsPaymentGroup>();
    group->id = id;
    group->paymentDate = paymentDate;
    group->postDate = postDate;
    group->transactionID = transactionID;
    group->placePaid = placePaid;
    group->remark = remark;
    group->paymentList.set(std::move(paymentList));
    group->toAccount.set(std::move(toAccount));
    group->paymentType.set(std::move(paymentType));
    group->deal.set(std::move(deal));
    group->cust.set(std::move(cust));
    group->casher.set(std::move(casher));
    group->discountAccount.set(std::move(discountAccount));
    m_groups.append(group);
    return group;
}

qevClsPaymentGroup* qevClsPaymentGroupList::item(qint32 position) const
{
    return shared(position).get();
}

std::shared_ptr<qevClsPaymentGroup> qevClsPaymentGroupList::shared(qint32 position) const
{
    return m_groups.at(checkedIndex(position));
}

void qevClsPaymentGroupList::Remove(qint32 position)
{
    m_groups.removeAt(checkedIndex(position));
}

qsizetype qevClsPaymentGroupList::checkedIndex(qint32 position) const
{
    if (position < 1 || position > m_groups.size())
        throw RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                          QStringLiteral("qevClsPaymentGroupList"));
    return position - 1;
}

void qevClsPaymentGroupList::fillList(bool ignoreInvoices)
{
    if (clientInfoOnly) {
        fillPendingDeposits();
        return;
    }
    Clear();
    QStringList terms;
    QVariantList values;
    const auto term = [&terms, &values](const QString& text, const QVariant& value) {
        terms.append(text);
        values.append(value);
    };
    if (id != -1)
        term(QStringLiteral("\"tblpaymentgroup.id\" = ?"), id);
    if (stocknum != -1)
        term(QStringLiteral("stocknum = ?"), stocknum);
    if (paymentType->id() != -1)
        term(QStringLiteral("payType = ?"), paymentType->id());
    if (minAmount != -1.0)
        term(QStringLiteral("totalPayment >= ?"), minAmount);
    if (maxAmount != -1.0)
        term(QStringLiteral("totalPayment <= ?"), maxAmount);
    if (minDate != EmptyDates::noDate())
        term(QStringLiteral("paymentDate >= ?"), minDate);
    // The bound is compared with the stored payment date as it is: a
    // payment taken later on the last day carries its time of day and
    // falls after it.
    if (maxDate != EmptyDates::noDate())
        term(QStringLiteral("paymentDate <= ?"), maxDate);
    if (depositId != -1)
        term(QStringLiteral("depositid = ?"), depositId);
    if (checkCashMoneyOrderOnly)
        terms.append(QStringLiteral("\"tblwaypaid.id\" IN (1, 2, 3)"));
    if (creditCardsOnly)
        terms.append(QStringLiteral("\"tblwaypaid.id\" = 4"));
    if (wayPaid->id() != -1)
        term(QStringLiteral("\"tblwaypaid.id\" = ?"), wayPaid->id());
    const QString escape = LikePattern::escapeClause();
    if (!companyName.isEmpty())
        term(QStringLiteral("CompanyName ILIKE ?") + escape, LikePattern::startsWith(companyName));
    if (!FirstName.isEmpty())
        term(QStringLiteral("First_Name ILIKE ?") + escape, LikePattern::fromWildcards(FirstName));
    if (!LastName.isEmpty())
        term(QStringLiteral("Last_Name ILIKE ?") + escape, LikePattern::fromWildcards(LastName));
    if (!location.isEmpty())
        term(QStringLiteral("placePaid ILIKE ?") + escape, LikePattern::fromWildcards(location));
    if (deposited)
        terms.append(QStringLiteral("depositid <> 0"));
    term(QStringLiteral("(Removed IS NULL OR Removed = ?)"), false);
    const auto db = Module1::getDatabase();
    Recordset rows(db,
                   QStringLiteral("SELECT * FROM paymentWPayer WHERE ") +
                       terms.join(QStringLiteral(" AND ")) +
                       QStringLiteral(" ORDER BY \"tblpaymentgroup.id\", \"tblpayment.id\", "
                                      "paymentLineID"),
                   values, Recordset::Access::ReadOnly);
    while (!rows.eof()) {
        auto group = qevClsPaymentGroupListRows::groupFrom(rows);
        while (!rows.eof() && rows.toInt(QStringLiteral("tblpaymentgroup.id")) == group->id) {
            qevClsPayment payment;
            qevClsPaymentGroupListRows::paymentFrom(rows, payment);
            while (!rows.eof() && rows.toInt(QStringLiteral("tblpaymentgroup.id")) == group->id &&
                   rows.toInt(QStringLiteral("tblpayment.id")) == payment.id) {
                if (!rows.isNull(QStringLiteral("paymentLineID"))) {
                    auto invoice = std::make_shared<qevClsInvoice>();
                    invoice->id =
                        qevClsPaymentGroupListRows::idOr(rows, QStringLiteral("invoiceID"), -1);
                    invoice->accountTo()->id =
                        qevClsPaymentGroupListRows::idOr(rows, QStringLiteral("fromAccount"), -1);
                    if (!ignoreInvoices)
                        invoice->fromID();
                    payment.list->Add(rows.toInt(QStringLiteral("paymentLineID")),
                                      rows.toDouble(QStringLiteral("Amount")), invoice, true);
                }
                payment.discountAccount->id =
                    qevClsPaymentGroupListRows::idOr(rows, QStringLiteral("toaccount.id"), -1);
                payment.discountAccount->qbid = rows.text(QStringLiteral("toaccount.qbid"));
                payment.discountAccount->acctName = rows.text(QStringLiteral("toaccount.name"));
                rows.moveNext();
            }
            if (const auto first = payment.list->first())
                payment.fromAccount->id = first->invoice()->accountTo()->id;
            payment.paymentDate = group->paymentDate;
            payment.paymentTime = group->paymentTime;
            payment.cust.set(group->cust.ptr());
            payment.casher.set(group->casher.ptr());
            payment.deal.set(group->deal.ptr());
            payment.paymentType.set(group->paymentType.ptr());
            group->paymentList->addPayment(payment, true);
        }
        addGroup(group);
    }
}

void qevClsPaymentGroupList::fillPendingDeposits()
{
    Clear();
    const auto db = Module1::getDatabase();
    Recordset rows(db,
                   QStringLiteral("SELECT p.Server_Group_ID, p.payment FROM "
                                  "tblPendingTransactions p WHERE p.isDeposit = ? AND "
                                  "p.stock_Number = ? AND EXISTS (SELECT 1 FROM tblDeal d WHERE "
                                  "d.Stock_Number = p.stock_Number) AND NOT EXISTS (SELECT 1 "
                                  "FROM tblPendingTransactions r WHERE r.Command = ? AND "
                                  "r.Server_Group_ID = p.Server_Group_ID) ORDER BY p.ID"),
                   {true, stocknum, qevClsPaymentGroupListRows::kRemovePaymentCommand},
                   Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        auto group = std::make_shared<qevClsPaymentGroup>();
        group->FromString(rows.text(QStringLiteral("payment")));
        group->id = qevClsPaymentGroupListRows::idOr(rows, QStringLiteral("Server_Group_ID"), 0);
        addGroup(group);
    }
}

void qevClsPaymentGroupList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        auto group = std::make_shared<qevClsPaymentGroup>();
        group->ImportElement(child);
        addGroup(group);
    }
}

QDomElement qevClsPaymentGroupList::ExportElements(const QString& ElementName,
                                                   const QString& ChildName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    for (const auto& group : m_groups)
        element.appendChild(group->ExportElement(ChildName));
    return element;
}

QString qevClsPaymentGroupList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(QStringLiteral("qevClsPaymentGroupList"),
                                               QStringLiteral("qevClsPaymentGroup")));
}

void qevClsPaymentGroupList::FromString(const QString& tStr)
{
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}

template <typename Accept>
double qevClsPaymentGroupList::sumTendered(Accept accept) const
{
    double sum = 0;
    for (const auto& group : m_groups) {
        for (const auto& payment : group->paymentList->NewEnum()) {
            if (accept(payment->wayPaid->id()))
                sum += payment->totalPayment;
        }
    }
    return fuvModMath::roundTo(sum, 2);
}

double qevClsPaymentGroupList::totalCheckAndMoneyorder() const
{
    return sumTendered([](qint32 way) {
        return way == qevClsWayPaid::cash || way == qevClsWayPaid::check ||
               way == qevClsWayPaid::moneyOrder;
    });
}

double qevClsPaymentGroupList::totalCreditCard() const
{
    return sumTendered([](qint32 way) { return way == qevClsWayPaid::creditCard; });
}

double qevClsPaymentGroupList::totalCash() const
{
    return sumTendered([](qint32 way) { return way == qevClsWayPaid::cash; });
}

double qevClsPaymentGroupList::total() const
{
    double sum = 0;
    for (const auto& group : m_groups)
        sum += group->total();
    return sum;
}

void qevClsPaymentGroupList::addToGrid(GridSink& theGrid) const
{
    theGrid.setRowCount(0);
    theGrid.setColumnCount(4);
    const QList<int> widths{4000, 900, 700, 3500};
    for (int column = 0; column < 4; ++column) {
        theGrid.setColumnWidth(column, widths.at(column));
        theGrid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    // Rows are written by number: a grid whose heading row always stands
    // (the results window's) takes the same rows as a plain one.
    theGrid.setRowCount(Count() + 1);
    const QStringList headings{QStringLiteral("Car description"), QStringLiteral("Date"),
                               QStringLiteral("Amount"), QStringLiteral("Payer")};
    for (int column = 0; column < 4; ++column)
        theGrid.setText(0, column, headings.at(column));
    int row = 0;
    for (const auto& group : m_groups) {
        ++row;
        const QStringList cells{group->deal->car().carInfo(),
                                ValueText::fromDate(group->paymentDate),
                                ValueText::fromDouble(group->total()), group->cust->FullName(false)};
        for (int column = 0; column < 4; ++column)
            theGrid.setText(row, column, cells.at(column));
    }
}

void qevClsPaymentGroupList::removeAfterReciptDate(const QDateTime& tDate)
{
    for (qint32 i = qint32(m_groups.size()) - 1; i >= 0; --i) {
        const qevClsPaymentGroup& group = *m_groups.at(i);
        if (PaymentStamp::moment(group.paymentDate, group.paymentTime) > tDate)
            m_groups.removeAt(i);
    }
}

void qevClsPaymentGroupList::removeAfterReciptNumber(qint32 recieptNumber)
{
    for (qint32 i = qint32(m_groups.size()) - 1; i >= 0; --i) {
        if (m_groups.at(i)->id >= recieptNumber)
            m_groups.removeAt(i);
    }
}
