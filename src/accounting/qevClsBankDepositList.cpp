#include "accounting/qevClsBankDepositList.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositLine.h"
#include "accounting/qevClsBankDepositLineList.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <QDomElement>

qevClsBankDepositList::qevClsBankDepositList() = default;
qevClsBankDepositList::~qevClsBankDepositList() = default;

qevClsBankDepositList::Item qevClsBankDepositList::addLine(const qevClsBankDeposit& deposit)
{
    return Add(deposit.id, deposit.tDate, deposit.list, deposit.account, deposit.qbid);
}

qevClsBankDepositList::Item
qevClsBankDepositList::Add(qint32 depositId, const QDate& date,
                           std::shared_ptr<qevClsBankDepositLineList> lines,
                           std::shared_ptr<qevClsAccount> account, const QString& qbid)
{
    auto deposit = std::make_shared<qevClsBankDeposit>();
    deposit->id = depositId;
    deposit->tDate = date;
    deposit->list = std::move(lines);
    deposit->account = std::move(account);
    deposit->qbid = qbid;
    m_items.append(deposit);
    return deposit;
}

qevClsBankDepositList::Item qevClsBankDepositList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        return {};
    return m_items.at(position - 1);
}

void qevClsBankDepositList::Remove(qint32 position)
{
    if (position >= 1 && position <= Count())
        m_items.removeAt(position - 1);
}

void qevClsBankDepositList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsBankDeposit deposit;
        deposit.ImportElement(child);
        addLine(deposit);
    }
}

QDomElement qevClsBankDepositList::ExportElements(const QString& elementName,
                                                  const QString& childName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    for (const auto& deposit : m_items)
        element.appendChild(deposit->ExportElement(childName));
    return element;
}

QString qevClsBankDepositList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(QStringLiteral("qevClsBankDepositList"),
                                               QStringLiteral("qevClsBankDeposit")));
}

void qevClsBankDepositList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}

void qevClsBankDepositList::fillList()
{
    QString statement = QStringLiteral(
        "SELECT bl.bankdepositid AS bankdepositid, bl.amount AS amount, "
        "bl.toAccount AS toaccount, bl.fromAccount AS fromaccount, bl.date AS depositdate, "
        "bl.custid AS custid, bl.venderid AS venderid, bl.otherid AS otherid, bl.qbid AS qbid, "
        "pe.Last_Name AS last_name, pe.First_Name AS first_name, "
        "pe.CompanyName AS personcompany, o.FirstName AS otherfirst, o.LastName AS otherlast, "
        "o.companyname AS othercompany, c.Company_Name AS company_name, "
        "fa.Name AS fromname, ta.Name AS toname "
        "FROM tblBankDepositLines bl "
        "LEFT JOIN tblPerson pe ON bl.custid = pe.ID "
        "LEFT JOIN tblOtherName o ON bl.otherid = o.ID "
        "LEFT JOIN tblCompanies c ON bl.venderid = c.ID "
        "INNER JOIN tblAccounts fa ON bl.fromAccount = fa.ID "
        "INNER JOIN tblAccounts ta ON bl.toAccount = ta.ID WHERE 1 = 1");
    QVariantList values;
    const auto where = [&](const QString& condition, const QVariant& value) {
        statement += QStringLiteral(" AND ") + condition;
        values.append(value);
    };
    const QString among =
        QStringLiteral("bl.bankdepositid IN (SELECT bankdepositid FROM tblBankDepositLines "
                       "WHERE %1 = ?)");
    if (m_id != -1)
        where(QStringLiteral("bl.bankdepositid = ?"), m_id);
    if (acctid != -1)
        where(QStringLiteral("bl.toAccount = ?"), acctid);
    if (custID != -1)
        where(among.arg(QStringLiteral("custid")), custID);
    if (vendID != -1)
        where(among.arg(QStringLiteral("venderid")), vendID);
    if (OtherId != -1)
        where(among.arg(QStringLiteral("otherid")), OtherId);
    if (intoID != -1)
        where(among.arg(QStringLiteral("fromAccount")), intoID);
    if (minAmt != -1)
        where(QStringLiteral("bl.bankdepositid IN (SELECT bankdepositid FROM totalBankDeposit "
                             "WHERE sum >= ?)"),
              minAmt);
    if (maxAmt != -1)
        where(QStringLiteral("bl.bankdepositid IN (SELECT bankdepositid FROM totalBankDeposit "
                             "WHERE sum <= ?)"),
              maxAmt);
    if (minDate != EmptyDates::noDate())
        where(QStringLiteral("bl.date >= ?"), minDate);
    if (maxDate != EmptyDates::noDate())
        where(QStringLiteral("bl.date <= ?"), maxDate);
    // The rows of one deposit must come together to be grouped.
    statement += QStringLiteral(" ORDER BY bl.bankdepositid, bl.ID");
    Recordset rows(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    Clear();
    while (!rows.eof()) {
        qevClsBankDeposit deposit;
        deposit.id = rows.toInt(QStringLiteral("bankdepositid"));
        deposit.tDate = rows.toDate(QStringLiteral("depositdate"));
        deposit.account->id = rows.toInt(QStringLiteral("toaccount"));
        deposit.account->acctName = rows.text(QStringLiteral("toname"));
        deposit.qbid = rows.text(QStringLiteral("qbid"));
        while (!rows.eof() && rows.toInt(QStringLiteral("bankdepositid")) == deposit.id) {
            qevClsBankDepositLine line;
            if (!rows.isNull(QStringLiteral("custid"))) {
                line.cust->setId(rows.toInt(QStringLiteral("custid")));
                line.cust->setLastName(rows.text(QStringLiteral("last_name")));
                line.cust->setFirstName(rows.text(QStringLiteral("first_name")));
                line.cust->setCompanyName(rows.text(QStringLiteral("personcompany")));
            }
            if (!rows.isNull(QStringLiteral("otherid"))) {
                line.other->setId(rows.toInt(QStringLiteral("otherid")));
                line.other->setFirstName(rows.text(QStringLiteral("otherfirst")));
                line.other->setLastName(rows.text(QStringLiteral("otherlast")));
                line.other->setCompanyName(rows.text(QStringLiteral("othercompany")));
            }
            if (!rows.isNull(QStringLiteral("venderid"))) {
                line.vend->companyid = rows.toInt(QStringLiteral("venderid"));
                line.vend->companyName = rows.text(QStringLiteral("company_name"));
            }
            line.amount = rows.toDouble(QStringLiteral("amount"));
            line.account->id = rows.toInt(QStringLiteral("fromaccount"));
            line.account->acctName = rows.text(QStringLiteral("fromname"));
            deposit.list->addLine(line);
            rows.moveNext();
        }
        addLine(deposit);
    }
}

void qevClsBankDepositList::addToGrid(GridSink& grid) const
{
    const int usable = grid.widthTwips() - grid.scrollBarTwips();
    const double unit = usable / 100.0;
    grid.setRowCount(0);
    grid.setRowCount(Count() + 1);
    grid.setColumnCount(3);
    grid.clearCells();
    grid.setColumnWidth(0, int(fuvModMath::roundTo(unit * 60, 0)));
    grid.setColumnWidth(1, int(fuvModMath::roundTo(unit * 15, 0)));
    grid.setColumnWidth(2, int(fuvModMath::roundTo(unit * 15, 0)));
    grid.setText(0, 0, QStringLiteral("Account"));
    grid.setText(0, 1, QStringLiteral("Amount"));
    grid.setText(0, 2, QStringLiteral("Date"));
    qint32 row = 1;
    for (const auto& deposit : m_items) {
        grid.setText(row, 0, deposit->account->acctName);
        grid.setText(row, 1, ValueText::fromDouble(deposit->total()));
        grid.setText(row, 2, ValueText::fromDate(deposit->tDate));
        ++row;
    }
}
