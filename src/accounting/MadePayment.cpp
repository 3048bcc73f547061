#include "accounting/MadePayment.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/Recordset.h"

#include <QDomElement>

MadePayment::MadePayment()
    : account(std::make_shared<qevClsAccount>()),
      list(std::make_shared<qevClsTransactionLineList>()),
      PaymentTo(std::make_shared<qevClsCompany>()), paymenttoCust(std::make_shared<qevClsPerson>())
{}

MadePayment::~MadePayment() = default;

double MadePayment::total() const
{
    return list->total();
}

bool MadePayment::fromID(qint32 transactionId)
{
    const auto db = Module1::getDatabase();
    const Recordset row(db, QStringLiteral("SELECT * FROM tblTransactionRegister WHERE ID = ?"),
                        {transactionId}, Recordset::Access::ReadOnly);
    if (row.eof())
        return false;
    m_id = transactionId;
    transactiondate = row.toDate(QStringLiteral("transaction_Date"));
    toPrint = row.toBool(QStringLiteral("toprint"));
    account = std::make_shared<qevClsAccount>();
    account->fromID(row.toInt(QStringLiteral("AccountID")));
    PaymentTo = std::make_shared<qevClsCompany>();
    if (!row.isNull(QStringLiteral("Payment_To")) && row.toInt(QStringLiteral("Payment_To")) > 0) {
        qint32 companyId = row.toInt(QStringLiteral("Payment_To"));
        PaymentTo->fromID(companyId);
    }
    paymenttoCust = std::make_shared<qevClsPerson>();
    if (!row.isNull(QStringLiteral("payment_to_person")) &&
        row.toInt(QStringLiteral("payment_to_person")) > 0)
        paymenttoCust->fromID(row.toInt(QStringLiteral("payment_to_person")));
    list->Clear();
    Recordset lines(
        db,
        QStringLiteral("SELECT l.amount, l.memo, l.stockNum, l.accountid, a.Name, a.qbid "
                       "FROM tblTransactionLines l LEFT JOIN tblAccounts a ON "
                       "a.ID = l.accountid WHERE l.transactionID = ? ORDER BY l.ID"),
        {transactionId}, Recordset::Access::ReadOnly);
    for (; !lines.eof(); lines.moveNext()) {
        auto lineAccount = std::make_shared<qevClsAccount>();
        lineAccount->id = lines.toInt(QStringLiteral("accountid"));
        lineAccount->acctName = lines.text(QStringLiteral("Name"));
        lineAccount->qbid = lines.text(QStringLiteral("qbid"));
        list->Add(lines.toDouble(QStringLiteral("amount")), lines.text(QStringLiteral("memo")),
                  lineAccount, lines.toInt(QStringLiteral("stockNum")));
    }
    return true;
}

QDomElement MadePayment::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("id"), ValueText::fromLong(m_id)));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("transactiondate"),
                                                  ValueText::fromDate(transactiondate)));
    element.appendChild(account->ExportElement(QStringLiteral("qevClsAccount")));
    element.appendChild(PaymentTo->ExportElement(QStringLiteral("qevClsCompany")));
    element.appendChild(paymenttoCust->ExportElement(QStringLiteral("qevClsPerson")));
    QDomElement lines = fuvModXml::newTextElement(QStringLiteral("qevClsTransactionLineList"), {});
    for (qint32 index = 1; index <= list->Count(); ++index) {
        const auto line = list->item(index);
        QDomElement lineElement =
            fuvModXml::newTextElement(QStringLiteral("qevClsTransactionLine"), {});
        lineElement.appendChild(fuvModXml::newTextElement(QStringLiteral("amount"),
                                                          ValueText::fromDouble(line->amount)));
        lineElement.appendChild(fuvModXml::newTextElement(QStringLiteral("memo"), line->memo));
        lineElement.appendChild(fuvModXml::newTextElement(QStringLiteral("stocknum"),
                                                          ValueText::fromLong(line->stockNum())));
        lineElement.appendChild(line->account->ExportElement(QStringLiteral("qevClsAccount")));
        lines.appendChild(lineElement);
    }
    element.appendChild(lines);
    return element;
}

void MadePayment::ImportElement(const QDomElement& element)
{
    m_id = ValueText::toLong(fuvModXml::nodeTextOrMinusOne(element, QStringLiteral("id")));
    const QString date = fuvModXml::nodeText(element, QStringLiteral("transactiondate"));
    transactiondate =
        date.isEmpty() || date == QStringLiteral("0") ? QDate() : ValueText::toDate(date);
    account = std::make_shared<qevClsAccount>();
    const QDomElement accountElement = element.firstChildElement(QStringLiteral("qevClsAccount"));
    if (!accountElement.isNull())
        account->ImportElement(accountElement);
    PaymentTo = std::make_shared<qevClsCompany>();
    const QDomElement company = element.firstChildElement(QStringLiteral("qevClsCompany"));
    if (!company.isNull())
        PaymentTo->ImportElement(company);
    paymenttoCust = std::make_shared<qevClsPerson>();
    const QDomElement person = element.firstChildElement(QStringLiteral("qevClsPerson"));
    if (!person.isNull())
        paymenttoCust->ImportElement(person);
    list->Clear();
    const QDomElement lines =
        element.firstChildElement(QStringLiteral("qevClsTransactionLineList"));
    for (QDomElement line = lines.firstChildElement(); !line.isNull();
         line = line.nextSiblingElement()) {
        auto lineAccount = std::make_shared<qevClsAccount>();
        const QDomElement lineAccountElement =
            line.firstChildElement(QStringLiteral("qevClsAccount"));
        if (!lineAccountElement.isNull())
            lineAccount->ImportElement(lineAccountElement);
        list->Add(ValueText::toDouble(fuvModXml::nodeText(line, QStringLiteral("amount"))),
                  fuvModXml::nodeText(line, QStringLiteral("memo")), lineAccount,
                  ValueText::toLong(fuvModXml::nodeText(line, QStringLiteral("stocknum"))));
    }
}
