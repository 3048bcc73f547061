#include "deal/qevClsBuyer.h"

#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

namespace qevClsBuyerOrder {

// Ordinal comparison of the lower-cased texts: -1, 0 or 1.
qint32 compareText(const QString& mine, const QString& theirs)
{
    const int result = QString::compare(mine.toLower(), theirs.toLower(), Qt::CaseSensitive);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// Blanks off both ends; other white space in a name stays.
QString trimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

void loadQbOf(qevClsPerson& buyer)
{
    Recordset row(Module1::getDatabase(),
                  QStringLiteral("SELECT ID, QBID, editsequence FROM tblPerson"
                                 " WHERE Social_Security_Number = ? ORDER BY ID"),
                  {buyer.SSN()}, Recordset::Access::ReadOnly);
    if (row.eof())
        return;
    if (!row.isNull(QStringLiteral("QBID")))
        buyer.setQbid(row.text(QStringLiteral("QBID")));
    if (!row.isNull(QStringLiteral("editsequence")))
        buyer.setEditSequence(row.toInt(QStringLiteral("editsequence")));
}

} // namespace qevClsBuyerOrder

qevClsBuyer::qevClsBuyer() = default;
qevClsBuyer::~qevClsBuyer() = default;

qevClsPerson& qevClsBuyer::Buyer1() const
{
    return *sharedBuyer1();
}

const std::shared_ptr<qevClsPerson>& qevClsBuyer::sharedBuyer1() const
{
    if (!m_buyer1)
        m_buyer1 = std::make_shared<qevClsPerson>();
    return m_buyer1;
}

void qevClsBuyer::setBuyer1(std::shared_ptr<qevClsPerson> person)
{
    if (person)
        m_buyer1 = std::move(person);
}

qevClsPerson& qevClsBuyer::Buyer2() const
{
    if (!m_buyer2)
        m_buyer2 = std::make_shared<qevClsPerson>();
    return *m_buyer2;
}

void qevClsBuyer::setBuyer2(std::shared_ptr<qevClsPerson> person)
{
    if (person)
        m_buyer2 = std::move(person);
}

qevClsCompany& qevClsBuyer::Auction() const
{
    if (!m_auction)
        m_auction = std::make_shared<qevClsCompany>();
    return *m_auction;
}

void qevClsBuyer::setAuction(std::shared_ptr<qevClsCompany> company)
{
    if (company)
        m_auction = std::move(company);
}

void qevClsBuyer::loadQB()
{
    qevClsBuyerOrder::loadQbOf(Buyer1());
    qevClsBuyerOrder::loadQbOf(Buyer2());
}

void qevClsBuyer::setClientInfoOnly(bool value)
{
    m_clientInfoOnly = value;
    Buyer1().setClientInfoOnly(value);
    Buyer2().setClientInfoOnly(value);
}

void qevClsBuyer::copy(const qevClsBuyer& other)
{
    Buyer1().copy(other.Buyer1());
    Buyer2().copy(other.Buyer2());
    Auction().copy(other.Auction());
    m_clientInfoOnly = other.m_clientInfoOnly;
    m_loadBuyer = other.m_loadBuyer;
}

QDomElement qevClsBuyer::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(Buyer1().ExportElement(QStringLiteral("buyer1")));
    element.appendChild(Buyer2().ExportElement(QStringLiteral("buyer2")));
    element.appendChild(Auction().ExportElement(QStringLiteral("qevClsCompany")));
    return element;
}

void qevClsBuyer::ImportElement(const QDomElement& element)
{
    using fuvModXml::childNode;
    Buyer1().ImportElement(childNode(element, QStringLiteral("buyer1")).toElement());
    Buyer2().ImportElement(childNode(element, QStringLiteral("buyer2")).toElement());
    Auction().ImportElement(childNode(element, QStringLiteral("qevClsCompany")).toElement());
}

QString qevClsBuyer::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsBuyer")));
}

void qevClsBuyer::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

void qevClsBuyer::fromStock(qint32 stockNumber)
{
    Buyer1().fromStock(stockNumber, 1);
    Buyer2().fromStock(stockNumber, 2);
    Auction().fromStock(stockNumber);
}

bool qevClsBuyer::addToDB(qevClsErrorMsgs& errmsgs)
{
    // A party stored before a later refusal is rolled back with the rest, so
    // it must not keep the id of a row that no longer exists.
    const qint32 buyer1Id = Buyer1().id();
    const qint32 buyer2Id = Buyer2().id();
    const qint32 auctionId = Auction().companyid;
    const auto refused = [&] {
        Buyer1().setId(buyer1Id);
        Buyer2().setId(buyer2Id);
        Auction().companyid = auctionId;
        return false;
    };
    try {
        TransactionScope tx;
        // An empty first buyer answers True with "Customer is Invalid." in
        // the list; a deal recorded as "No Deal" has no buyer, so the save
        // goes on and the message stays for the caller to show.
        if (!Buyer1().addToDB(errmsgs, false, true))
            return refused();
        if (!Buyer2().addToDB(errmsgs, false, false) || !Auction().addToDB(errmsgs, false))
            return refused();
        tx.commit();
        return true;
    } catch (const DbException& error) {
        errmsgs.Add(error.message());
        return refused();
    }
}

QString qevClsBuyer::FullBuyer() const
{
    using qevClsBuyerOrder::trimBlanks;
    const qevClsPerson& first = Buyer1();
    QString text = trimBlanks(first.FirstName() + QLatin1Char(' ') + first.LastName() +
                              QLatin1Char(' ') + first.companyName());
    const qevClsPerson& second = Buyer2();
    if (!second.FirstName().isEmpty() || !second.companyName().isEmpty())
        text = trimBlanks(text + QStringLiteral(" & ") + second.FirstName() + QLatin1Char(' ') +
                          second.LastName() + QLatin1Char(' ') + second.companyName());
    if (!Auction().companyName.isEmpty())
        text += QStringLiteral(" via ") + Auction().companyName;
    return text;
}

qint32 qevClsBuyer::compare(const qevClsBuyer& other, qint16& buyerNumber) const
{
    using qevClsBuyerOrder::compareText;
    if (Buyer2().id() == -1)
        buyerNumber = 1;
    const bool byFirst = buyerNumber != 2;
    const qevClsPerson& mineP = byFirst ? Buyer1() : Buyer2();
    const qevClsPerson& mineS = byFirst ? Buyer2() : Buyer1();
    const qevClsPerson& theirsP = byFirst ? other.Buyer1() : other.Buyer2();
    const qevClsPerson& theirsS = byFirst ? other.Buyer2() : other.Buyer1();
    // A company customer (no SSN) sorts by its company name, or by the
    // auction when the second buyer is asked for.
    const auto keyOf = [byFirst](const qevClsBuyer& pair, const qevClsPerson& person) {
        if (!person.SSN().isEmpty())
            return person.LastName();
        return byFirst ? person.companyName() : pair.Auction().companyName;
    };
    if (const qint32 key = compareText(keyOf(*this, mineP), keyOf(other, theirsP)); key != 0)
        return key;
    if (mineP.SSN().isEmpty() && theirsP.SSN().isEmpty())
        return 0;
    if (theirsP.SSN().isEmpty())
        return -1;
    if (const qint32 first = compareText(mineP.FirstName(), theirsP.FirstName()); first != 0)
        return first;
    if (mineS.SSN().isEmpty() && theirsS.SSN().isEmpty())
        return 0;
    if (mineS.SSN().isEmpty())
        return -1;
    if (theirsS.SSN().isEmpty())
        return 1;
    if (const qint32 last = compareText(mineS.LastName(), theirsS.LastName()); last != 0)
        return last;
    return compareText(mineS.FirstName(), theirsS.FirstName());
}
