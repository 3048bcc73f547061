#include "deal/qevClsAmount.h"

#include "accounting/qevClsAccountList.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "payments/qevClsWayPaid.h"
#include "platform/Recordset.h"

#include <QDomElement>
#include <QTime>

namespace qevClsAmountRules {

// The posting role of the clearing account through which sale payments pass.
constexpr qint16 clearingAccountRole = 15;

bool hasClearingAccount()
{
    qevClsAccountList accounts;
    accounts.fillList(nullptr, false, false, false, false, false, QDate(), -1, clearingAccountRole);
    return accounts.Count() > 0;
}

} // namespace qevClsAmountRules

qevClsAmount::qevClsAmount() = default;
qevClsAmount::~qevClsAmount() = default;

qevClsWayPaid& qevClsAmount::wayPaid() const
{
    if (!m_wayPaid)
        m_wayPaid = std::make_unique<qevClsWayPaid>();
    return *m_wayPaid;
}

QDomElement qevClsAmount::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(wayPaid().ExportElement(QStringLiteral("qevClsWayPaid")));
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("amt"), ValueText::fromDouble(m_amount)));
    return element;
}

void qevClsAmount::ImportElement(const QDomElement& element)
{
    wayPaid().ImportElement(
        fuvModXml::childNode(element, QStringLiteral("qevClsWayPaid")).toElement());
    m_amount = ValueText::toDouble(fuvModXml::nodeText(element, QStringLiteral("amt")));
}

QString qevClsAmount::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsAmount")));
}

void qevClsAmount::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

void qevClsAmount::fromStock(qint32 stocknum, const QDate& payDate, qevClsErrorMsgs& errmsgs)
{
    if (!qevClsAmountRules::hasClearingAccount()) {
        errmsgs.Add(QStringLiteral("Clearing Account not setup."));
        return;
    }
    // Purposes 1 down payment, 4 wholesale and 5 retail, from 12:00 AM to
    // 11:59 PM of the day.
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT Receipt_Number, Amount_Paid FROM tblReceipt"
                                  " WHERE Stock_Number = ? AND Date_Paid >= ? AND Date_Paid <= ?"
                                  " AND Purpose IN (?, ?, ?) AND Amount_Paid > ?"
                                  " ORDER BY Receipt_Number"),
                   {stocknum, QDateTime(payDate, QTime(0, 0)), QDateTime(payDate, QTime(23, 59)), 1,
                    4, 5, 0.0},
                   Recordset::Access::ReadOnly);
    if (!rows.eof())
        m_amount = rows.toDouble(QStringLiteral("Amount_Paid"));
}
