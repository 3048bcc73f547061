#include "payments/qevClsRefundList.h"

#include "accounting/qevClsAccount.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsRefundLine.h"
#include "payments/qevClsRefundLineList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <QDomElement>

qevClsRefundList::qevClsRefundList() : maxDate(EmptyDates::noDate()), minDate(EmptyDates::noDate())
{}

qevClsRefundList::~qevClsRefundList() = default;

void qevClsRefundList::Clear()
{
    while (!m_refunds.isEmpty())
        m_refunds.removeLast();
}

std::shared_ptr<qevClsRefund> qevClsRefundList::addRefund(const qevClsRefund& refund)
{
    return Add(refund.id, refund.qbid, refund.tDate, refund.cust, refund.Company, refund.list,
               refund.toAccount);
}

std::shared_ptr<qevClsRefund> qevClsRefundList::Add(qint32 id, const QString& qbid,
                                                    const QDate& date,
                                                    std::shared_ptr<qevClsPerson> person,
                                                    std::shared_ptr<qevClsCompany> company,
                                                    std::shared_ptr<qevClsRefundLineList> lines,
                                                    std::shared_ptr<qevClsAccount> toAccount)
{
    auto refund = std::make_shared<qevClsRefund>();
    refund->id = id;
    refund->qbid = qbid;
    refund->tDate = date;
    if (person)
        refund->cust = std::move(person);
    if (company)
        refund->Company = std::move(company);
    if (lines)
        refund->list = std::move(lines);
    if (toAccount)
        refund->toAccount = std::move(toAccount);
    m_refunds.append(refund);
    return refund;
}

std::shared_ptr<qevClsRefund> qevClsRefundList::item(qint32 index) const
{
    if (index < 1 || index > Count())
        return {};
    return m_refunds.at(index - 1);
}

void qevClsRefundList::Remove(qint32 index)
{
    if (index >= 1 && index <= Count())
        m_refunds.removeAt(index - 1);
}

double qevClsRefundList::total() const
{
    double sum = 0;
    for (const auto& refund : m_refunds)
        sum += refund->totalRefund();
    return sum;
}

void qevClsRefundList::fillList()
{
    QString statement = QStringLiteral(
        "SELECT r.id AS refundid, r.date, r.qbid AS refundqbid, "
        "p.ID AS personid, p.First_Name, p.Last_Name, p.CompanyName, "
        "c.ID AS companyid, c.Company_Name, "
        "ta.ID AS toid, ta.Name AS toname, ta.qbid AS toqbid, "
        "l.amount, l.waypaid, fa.ID AS fromid, fa.Name AS fromname, fa.qbid AS fromqbid "
        "FROM tblRefund r "
        "LEFT JOIN tblPerson p ON r.FromCust = p.ID "
        "LEFT JOIN tblCompanies c ON r.FromCompany = c.ID "
        "INNER JOIN tblAccounts ta ON r.toAccount = ta.ID "
        "INNER JOIN tblRefundLines l ON r.id = l.refundid "
        "INNER JOIN tblAccounts fa ON l.fromAccount = fa.ID WHERE 1 = 1");
    QVariantList values;
    const auto where = [&statement, &values](const QString& condition, const QVariant& value) {
        statement += QStringLiteral(" AND ") + condition;
        values.append(value);
    };
    if (maxAmt != -1)
        where(QStringLiteral("l.amount <= ?"), maxAmt);
    if (minAmt != -1)
        where(QStringLiteral("l.amount >= ?"), minAmt);
    if (maxDate != EmptyDates::noDate())
        where(QStringLiteral("r.date <= ?"), maxDate);
    if (minDate != EmptyDates::noDate())
        where(QStringLiteral("r.date >= ?"), minDate);
    if (transactionID != -1)
        where(QStringLiteral("r.transactionID = ?"), transactionID);
    // The rows of one refund must come together to be read as one.
    statement += QStringLiteral(" ORDER BY r.id, l.id");

    Clear();
    Recordset rows(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    std::shared_ptr<qevClsRefund> current;
    for (; !rows.eof(); rows.moveNext()) {
        const qint32 refundId = rows.toInt(QStringLiteral("refundid"));
        if (!current || current->id != refundId) {
            current = std::make_shared<qevClsRefund>();
            current->id = refundId;
            current->tDate = rows.toDate(QStringLiteral("date"));
            current->qbid = rows.text(QStringLiteral("refundqbid"));
            current->toAccount->id = rows.toInt(QStringLiteral("toid"));
            current->toAccount->acctName = rows.text(QStringLiteral("toname"));
            current->toAccount->qbid = rows.text(QStringLiteral("toqbid"));
            if (!rows.isNull(QStringLiteral("personid"))) {
                current->cust->setId(rows.toInt(QStringLiteral("personid")));
                current->cust->setFirstName(rows.text(QStringLiteral("First_Name")));
                current->cust->setLastName(rows.text(QStringLiteral("Last_Name")));
                current->cust->setCompanyName(rows.text(QStringLiteral("CompanyName")));
            }
            if (!rows.isNull(QStringLiteral("companyid"))) {
                current->Company->companyid = rows.toInt(QStringLiteral("companyid"));
                current->Company->companyName = rows.text(QStringLiteral("Company_Name"));
            }
            addRefund(*current);
            current = m_refunds.last();
        }
        auto fromAccount = std::make_shared<qevClsAccount>();
        fromAccount->id = rows.toInt(QStringLiteral("fromid"));
        fromAccount->acctName = rows.text(QStringLiteral("fromname"));
        fromAccount->qbid = rows.text(QStringLiteral("fromqbid"));
        auto wayPaid = std::make_shared<qevClsWayPaid>();
        wayPaid->setId(rows.toInt(QStringLiteral("waypaid")));
        current->list->Add(-1, rows.toDouble(QStringLiteral("amount")), fromAccount, wayPaid);
    }
}

void qevClsRefundList::addToGrid(GridSink& grid) const
{
    grid.setRowCount(0);
    grid.setRowCount(Count() + 1);
    grid.setColumnCount(5);
    const QStringList headings{QStringLiteral("To Account"), QStringLiteral("From Accounts"),
                               QStringLiteral("Amount"), QStringLiteral("Date"),
                               QStringLiteral("Refunder")};
    for (int column = 0; column < 5; ++column) {
        grid.setColumnWidth(column, 1000);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
        grid.setText(0, column, headings.at(column));
    }
    for (qint32 row = 1; row <= Count(); ++row) {
        const auto refund = item(row);
        grid.setText(row, 0, refund->toAccount->acctName);
        grid.setText(row, 1, refund->allFrom());
        grid.setText(row, 2, ValueText::fromDouble(refund->totalRefund()));
        grid.setText(row, 3, ValueText::fromDate(refund->tDate));
        grid.setText(row, 4, refund->payer());
        grid.setRowData(row, row);
    }
}

void qevClsRefundList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsRefund refund;
        refund.ImportElement(child);
        addRefund(refund);
    }
}

QDomElement qevClsRefundList::ExportElements(const QString& elementName,
                                             const QString& childName) const
{
    return XmlListForm::listElement(elementName, childName, m_refunds);
}

QString qevClsRefundList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(QStringLiteral("qevClsRefundList"), QStringLiteral("qevClsRefund")));
}

void qevClsRefundList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}
