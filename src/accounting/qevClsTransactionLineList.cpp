#include "accounting/qevClsTransactionLineList.h"

#include "accounting/RegisterLineDeal.h"
#include "accounting/RegisterVehicleRules.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransactionLine.h"
#include "common/RaisedError.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "platform/DbConnection.h"

#include <QDomElement>

namespace {

template <typename T>
int lineOrder(const T& mine, const T& theirs)
{
    if (mine < theirs)
        return -1;
    return theirs < mine ? 1 : 0;
}

int compareLines(const qevClsTransactionLine& mine, const qevClsTransactionLine& theirs)
{
    if (const int byAccount = lineOrder(mine.account->id, theirs.account->id))
        return byAccount;
    if (const int byAmount = lineOrder(mine.amount, theirs.amount))
        return byAmount;
    if (const int byMemo = lineOrder(mine.memo, theirs.memo))
        return byMemo;
    return lineOrder(mine.stockNum(), theirs.stockNum());
}

bool listHasVehicle(const qevClsTransactionLineList& lines)
{
    for (const auto& line : lines) {
        if (line->stockNum() > 0)
            return true;
    }
    return false;
}

} // namespace

qevClsTransactionLineList::qevClsTransactionLineList() = default;
qevClsTransactionLineList::~qevClsTransactionLineList() = default;

std::shared_ptr<qevClsTransactionLine>
qevClsTransactionLineList::Add(double amount, const QString& memo,
                               std::shared_ptr<qevClsAccount> account,
                               std::shared_ptr<qevClsDeal> deal)
{
    auto line = std::make_shared<qevClsTransactionLine>();
    line->amount = amount;
    line->memo = memo;
    if (account)
        line->account = std::move(account);
    if (deal)
        line->deal = std::move(deal);
    m_lines.append(line);
    return line;
}

std::shared_ptr<qevClsTransactionLine>
qevClsTransactionLineList::Add(double amount, const QString& memo,
                               std::shared_ptr<qevClsAccount> account, qint32 stockNum)
{
    return Add(amount, memo, std::move(account), RegisterLineDeal::ofStock(stockNum));
}

std::shared_ptr<qevClsTransactionLine>
qevClsTransactionLineList::addLine(const qevClsTransactionLine& line)
{
    return Add(line.amount, line.memo, line.account, line.deal);
}

namespace {

RaisedError missingLine()
{
    return RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                       QStringLiteral("qevClsTransactionLineList"));
}

} // namespace

std::shared_ptr<qevClsTransactionLine> qevClsTransactionLineList::item(qint32 index) const
{
    if (index < 1 || index > Count())
        throw missingLine();
    return m_lines.at(index - 1);
}

void qevClsTransactionLineList::Remove(qint32 index)
{
    if (index < 1 || index > Count())
        throw missingLine();
    m_lines.removeAt(index - 1);
}

double qevClsTransactionLineList::total() const
{
    double sum = 0;
    for (const auto& line : m_lines)
        sum += line->amount;
    return fuvModMath::roundTo(sum, 2);
}

QDomElement qevClsTransactionLineList::ExportElements(const QString& elementName,
                                                      const QString& childName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    for (const auto& line : m_lines)
        element.appendChild(line->ExportElement(childName));
    return element;
}

void qevClsTransactionLineList::ImportElements(const QDomElement& element)
{
    Clear();
    if (element.isNull())
        return;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsTransactionLine line;
        line.ImportElement(child);
        addLine(line);
    }
}

QString qevClsTransactionLineList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(QStringLiteral("qevClsTransactionLineList"),
                                               QStringLiteral("qevClsTransactionLine")));
}

void qevClsTransactionLineList::FromString(const QString& text)
{
    ImportElements(fuvModXml::elementFromString(text));
}

bool qevClsTransactionLineList::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    const qint32 before = errmsgs.Count();
    const RegisterVehicleRules rules;
    if (listHasVehicle(*this) && !rules.bothSetUp(errmsgs))
        return false;
    qint32 position = 0;
    for (const auto& line : m_lines) {
        const QString prefix = QStringLiteral("Line ") + QString::number(++position);
        const qint32 accountId = line->account->id;
        const qint32 stock = line->stockNum();
        if (line->memo.size() > 100)
            errmsgs.Add(prefix + QStringLiteral(": Memo must be 100 characters or less"));
        if (stock == -1 && accountId != -1 && accountId == rules.inventoryId())
            errmsgs.Add(
                prefix +
                QStringLiteral(": A line using Inventory Asset account must contain a deal."));
        if (stock == -1 && accountId != -1 && accountId == rules.costOfGoodsId())
            errmsgs.Add(prefix + QStringLiteral(
                                     ": A line using Cost of Goods account must contain a deal."));
        if (stock > 0) {
            const bool sold = line->deal->car().isSold();
            if (sold && accountId != rules.costOfGoodsId())
                errmsgs.Add(
                    prefix +
                    QStringLiteral(": The account used for a sold car should be Cost of Goods"));
            if (!sold && accountId != rules.inventoryId())
                errmsgs.Add(prefix +
                            QStringLiteral(
                                ": The account used for an unsold car should be Inventory Asset"));
        }
        if (line->amount != 0 && accountId == -1)
            errmsgs.Add(prefix +
                        QStringLiteral(": An account must be assigned for any non zero amount"));
    }
    return errmsgs.Count() == before;
}

void qevClsTransactionLineList::copy(const qevClsTransactionLineList& other)
{
    if (&other == this)
        return;
    Clear();
    for (const auto& line : other.m_lines) {
        auto account = std::make_shared<qevClsAccount>();
        account->copy(*line->account);
        auto deal = RegisterLineDeal::none();
        deal->copy(*line->deal);
        Add(line->amount, line->memo, account, deal);
    }
}

int qevClsTransactionLineList::compare(const qevClsTransactionLineList& other) const
{
    if (const int byCount = lineOrder(Count(), other.Count()))
        return byCount;
    for (qint32 index = 0; index < Count(); ++index) {
        if (const int byLine = compareLines(*m_lines.at(index), *other.m_lines.at(index)))
            return byLine;
    }
    return 0;
}

bool qevClsTransactionLineList::addToDB(qint32 transactionId, qevClsErrorMsgs& errmsgs) const
{
    if (m_lines.isEmpty()) {
        errmsgs.Add(QStringLiteral("Transaction list empty"));
        return false;
    }
    const auto db = Module1::getDatabase();
    for (const auto& line : m_lines) {
        const qint32 stock = line->stockNum();
        db->execute(QStringLiteral("INSERT INTO tblTransactionLines (transactionID, memo, "
                                   "stockNum, amount, accountid) VALUES (?, ?, ?, ?, ?)"),
                    {transactionId, line->memo.isEmpty() ? QVariant() : QVariant(line->memo),
                     stock == -1 ? QVariant() : QVariant(stock), line->amount, line->account->id});
    }
    return true;
}
