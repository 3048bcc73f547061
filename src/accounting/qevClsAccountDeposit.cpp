#include "accounting/qevClsAccountDeposit.h"

#include "accounting/DepositPostingRoles.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDepositItemList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsJournalEntry.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "deal/DealPostingRoles.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/GridSink.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "printing/Module1Printing.h"
#include "printing/fuvClsDirectPrintPort.h"
#include "printing/fuvClsPrintSurface.h"

#include <QDomElement>
#include <stdexcept>

namespace {

// Ids marked per statement; well below every engine's limit of bound values.
constexpr qsizetype depositMarkBatch = 400;

double depositCents(double value)
{
    return fuvModMath::roundTo(value, 2);
}

// Marks the rows of the ids with the deposit number, only where they are in
// no deposit yet; false when another deposit holds one of them.
bool markDepositRows(DbConnection& db, const QString& table, const QList<qint32>& ids,
                     qint32 number)
{
    for (qsizetype start = 0; start < ids.size(); start += depositMarkBatch) {
        const QList<qint32> part = ids.mid(start, depositMarkBatch);
        QStringList marks;
        QVariantList values{number, 0};
        for (const qint32 id : part) {
            marks.append(QStringLiteral("?"));
            values.append(id);
        }
        const int changed =
            db.execute(QStringLiteral("UPDATE %1 SET depositID = ? WHERE depositID = ? AND id IN "
                                      "(%2)")
                           .arg(table, marks.join(u',')),
                       values);
        if (changed != part.size())
            return false;
    }
    return true;
}

void releaseDepositRows(DbConnection& db, qint32 number)
{
    db.execute(QStringLiteral("UPDATE tblPayment SET depositID = 0 WHERE depositID = ?"), {number});
    db.execute(QStringLiteral("UPDATE tblCashedChecks SET depositID = 0 WHERE depositID = ?"),
               {number});
    db.execute(QStringLiteral("DELETE FROM tblSurplusDeposit WHERE DepositID = ?"), {number});
}

} // namespace

QList<qint32> qevClsAccountDeposit::paymentIdsClause() const
{
    QList<qint32> ids;
    for (const auto& item : reciepts())
        ids.append(item->id);
    return ids;
}

QList<qint32> qevClsAccountDeposit::cashedCheckIdsClause() const
{
    QList<qint32> ids;
    for (const auto& check : cashedChecks())
        ids.append(check->id);
    return ids;
}

// A deposit is not dated until the cashier dates it: it carries the zero date.
qevClsAccountDeposit::qevClsAccountDeposit() : DepositDate(ValueText::zeroDate()) {}

template <typename T>
static const std::shared_ptr<T>& madeOnFirstUse(std::shared_ptr<T>& part)
{
    if (!part)
        part = std::make_shared<T>();
    return part;
}

const std::shared_ptr<qevClsAccountDepositItemList>& qevClsAccountDeposit::sharedReciepts() const
{
    return madeOnFirstUse(m_reciepts);
}

const std::shared_ptr<qevClsCashedChecks>& qevClsAccountDeposit::sharedCashedChecks() const
{
    return madeOnFirstUse(m_cashedChecks);
}

const std::shared_ptr<qevClsAccount>& qevClsAccountDeposit::sharedDepositTo() const
{
    return madeOnFirstUse(m_depositTo);
}

const std::shared_ptr<qevClsAccount>& qevClsAccountDeposit::sharedDepositFrom() const
{
    return madeOnFirstUse(m_depositFrom);
}

const std::shared_ptr<qevClsAccount>& qevClsAccountDeposit::sharedSurplusFunds() const
{
    return madeOnFirstUse(m_surplusFunds);
}

const std::shared_ptr<qevClsJournalEntry>& qevClsAccountDeposit::sharedJournalEntry() const
{
    return madeOnFirstUse(m_journalEntry);
}

qevClsAccountDeposit::~qevClsAccountDeposit() = default;

void qevClsAccountDeposit::setReciepts(std::shared_ptr<qevClsAccountDepositItemList> list)
{
    m_reciepts = std::move(list);
}

void qevClsAccountDeposit::setCashedChecks(std::shared_ptr<qevClsCashedChecks> list)
{
    m_cashedChecks = std::move(list);
}

void qevClsAccountDeposit::setDepositTo(std::shared_ptr<qevClsAccount> account)
{
    m_depositTo = std::move(account);
}

void qevClsAccountDeposit::setDepositFrom(std::shared_ptr<qevClsAccount> account)
{
    m_depositFrom = std::move(account);
}

void qevClsAccountDeposit::setSurplusFunds(std::shared_ptr<qevClsAccount> account)
{
    m_surplusFunds = std::move(account);
}

void qevClsAccountDeposit::setJournalEntry(std::shared_ptr<qevClsJournalEntry> entry)
{
    m_journalEntry = std::move(entry);
}

QString qevClsAccountDeposit::takenMeanwhileMessage()
{
    return QStringLiteral("A payment or cashed check of this deposit has been deposited from "
                          "another workstation meanwhile. Load the deposit again.");
}

void qevClsAccountDeposit::addToGrid(GridSink& theGrid) const
{
    sharedReciepts()->addToGrid(theGrid);
}

void qevClsAccountDeposit::fillDeposit()
{
    sharedReciepts()->depositId = notDeposited ? 0 : DepositNumber;
    sharedReciepts()->location = location;
    sharedReciepts()->checkCashMoneyOrderOnly = checkCashMoneyOrderOnly;
    sharedReciepts()->creditCardsOnly = creditCardsOnly;
    sharedReciepts()->fillList();
    sharedCashedChecks()->Clear();
    sharedCashedChecks()->locationID = location;
    sharedCashedChecks()->undeposited = notDeposited;
    sharedCashedChecks()->DepositNum = DepositNumber;
    sharedCashedChecks()->fillList();
}

bool qevClsAccountDeposit::loadExistingDeposit(qevClsErrorMsgs& errmsgs)
{
    try {
        const Recordset row(Module1::getDatabase(),
                            QStringLiteral("SELECT Actual_Cash, Actual_Credit_Card, Date, "
                                           "Location_ID, qbid, Account, fromAccount FROM "
                                           "tblDeposit WHERE Deposit_Number = ?"),
                            {DepositNumber}, Recordset::Access::ReadOnly);
        if (row.eof()) {
            errmsgs.Add(QStringLiteral("Deposit Number ") + ValueText::fromLong(DepositNumber) +
                        QStringLiteral(" Not Found."));
            return false;
        }
        ActualCashDeposited = row.toDouble(QStringLiteral("Actual_Cash"));
        actualCreditCardDeposited = row.toDouble(QStringLiteral("Actual_Credit_Card"));
        DepositDate = row.toDate(QStringLiteral("Date"));
        location = row.text(QStringLiteral("Location_ID"));
        qbid = row.text(QStringLiteral("qbid"));
        sharedDepositTo()->fromID(row.toInt(QStringLiteral("Account")));
        sharedDepositFrom()->fromID(row.toInt(QStringLiteral("fromAccount")));
        fillDeposit();
        const Recordset surplus(
            Module1::getDatabase(),
            QStringLiteral("SELECT fromAccount, amount FROM tblSurplusDeposit WHERE DepositID = ?"),
            {DepositNumber}, Recordset::Access::ReadOnly);
        if (!surplus.eof()) {
            sharedSurplusFunds()->fromID(surplus.toInt(QStringLiteral("fromAccount")));
            surplusAmount = surplus.toDouble(QStringLiteral("amount"));
        }
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

bool qevClsAccountDeposit::getServerGroupIDs(qevClsArray& serverGroupIDArray) const
{
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT DISTINCT Group_ID FROM tblPayment WHERE depositID = ?"),
                   {DepositNumber}, Recordset::Access::ReadOnly);
    if (rows.eof())
        return false;
    for (; !rows.eof(); rows.moveNext())
        serverGroupIDArray.AddItem(rows.value(QStringLiteral("Group_ID")));
    return true;
}

bool qevClsAccountDeposit::removeDeposit(qevClsErrorMsgs& errmsgs, qint32 tDepositNum,
                                         bool removeDepositEntry)
{
    try {
        TransactionScope tx;
        const auto db = tx.connection();
        releaseDepositRows(*db, tDepositNum);
        if (removeDepositEntry)
            db->execute(QStringLiteral("DELETE FROM tblDeposit WHERE Deposit_Number = ?"),
                        {tDepositNum});
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

bool qevClsAccountDeposit::addToDB(qevClsErrorMsgs& errmsgs)
{
    const auto undeposited = DealPostingRoles::accountOf(DepositPostingRoles::undepositedFunds);
    if (!undeposited) {
        errmsgs.Add(QStringLiteral("Undeposited funds account is not setup."));
        return false;
    }
    if (sharedReciepts()->Count() == 0 && sharedCashedChecks()->Count() == 0) {
        errmsgs.Add(QStringLiteral("There are no payments to deposit"));
        return false;
    }
    const qint32 firstNumber = DepositNumber;
    const auto write = [&] {
        TransactionScope tx;
        const auto db = tx.connection();
        if (DepositNumber == -1) {
            DepositNumber = qint32(
                NextId::of(*db, QStringLiteral("tblDeposit"), QStringLiteral("Deposit_Number")));
            db->execute(QStringLiteral("INSERT INTO tblDeposit (Deposit_Number) VALUES (?)"),
                        {DepositNumber});
        } else {
            releaseDepositRows(*db, DepositNumber);
        }
        const double cashTotal = totalCash();
        // Cash beyond what was collected is kept in the surplus row alone.
        const double actualCash = depositCents(ActualCashDeposited) > depositCents(cashTotal)
                                      ? cashTotal
                                      : ActualCashDeposited;
        const int updated = db->execute(
            QStringLiteral("UPDATE tblDeposit SET Actual_Cash = ?, Actual_Credit_Card = ?, "
                           "Account = ?, fromAccount = ?, Date = ?, Location_ID = ? "
                           "WHERE Deposit_Number = ?"),
            {actualCash, actualCreditCardDeposited, sharedDepositTo()->id, undeposited->id,
             DepositDate, location, DepositNumber});
        if (updated != 1) {
            errmsgs.Add(QStringLiteral("Deposit Number ") + ValueText::fromLong(DepositNumber) +
                        QStringLiteral(" Not Found."));
            return false;
        }
        sharedDepositFrom()->id = undeposited->id;
        if (!markDepositRows(*db, QStringLiteral("tblPayment"), paymentIdsClause(),
                             DepositNumber) ||
            !markDepositRows(*db, QStringLiteral("tblCashedChecks"), cashedCheckIdsClause(),
                             DepositNumber)) {
            errmsgs.Add(takenMeanwhileMessage());
            return false;
        }
        // Compared to the cent: rounding noise is no surplus.
        const double cashDifference = depositCents(ActualCashDeposited - cashTotal);
        const double cardDifference = depositCents(actualCreditCardDeposited - totalCreditCard());
        if (cashDifference != 0 || cardDifference != 0) {
            const qint64 surplusId =
                NextId::of(*db, QStringLiteral("tblSurplusDeposit"), QStringLiteral("ID"));
            db->execute(QStringLiteral("INSERT INTO tblSurplusDeposit (ID, DepositID, date, "
                                       "toAccount, fromAccount, amount, extra) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        {surplusId, DepositNumber, DepositDate, sharedDepositTo()->id,
                         sharedSurplusFunds()->id,
                         cashDifference != 0 ? cashDifference : cardDifference, true});
        }
        tx.commit();
        return true;
    };
    bool saved = false;
    try {
        saved = write();
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
    if (!saved)
        DepositNumber = firstNumber;
    return saved;
}

bool qevClsAccountDeposit::removeLastDeposit(const QString& location, bool creditCard, bool cash,
                                             qevClsErrorMsgs& errmsgs)
{
    Q_UNUSED(cash)
    try {
        TransactionScope tx;
        const auto db = tx.connection();
        const QVariant newest = db->scalar(
            QStringLiteral(
                "SELECT MAX(Deposit_Number) FROM tblDeposit WHERE Location_ID = ? AND ") +
                (creditCard ? QStringLiteral("Actual_Credit_Card <> ?")
                            : QStringLiteral("Actual_Credit_Card = ?")),
            {location, 0.0});
        if (newest.isNull()) {
            errmsgs.Add(QStringLiteral("There is no deposit to remove."));
            return false;
        }
        DepositNumber = newest.toInt();
        qevClsErrorMsgs ignored;
        loadExistingDeposit(ignored);
        releaseDepositRows(*db, DepositNumber);
        db->execute(QStringLiteral("DELETE FROM tblDeposit WHERE Deposit_Number = ?"),
                    {DepositNumber});
        db->execute(QStringLiteral("DELETE FROM tblJournalEntry WHERE id = ?"),
                    {sharedJournalEntry()->id});
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

QDomElement qevClsAccountDeposit::ExportElement(const QString& ElementName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    element.appendChild(
        sharedReciepts()->ExportElements(QStringLiteral("qevClsAccountDepositItemList"),
                                         QStringLiteral("qevClsAccountDepositItem")));
    element.appendChild(sharedCashedChecks()->ExportElements(QStringLiteral("qevClsCashedChecks"),
                                                             QStringLiteral("qevClsCashedCheck")));
    element.appendChild(sharedDepositTo()->ExportElement(QStringLiteral("DepositTo")));
    element.appendChild(sharedDepositFrom()->ExportElement(QStringLiteral("DepositFrom")));
    element.appendChild(sharedSurplusFunds()->ExportElement(QStringLiteral("surplusFunds")));
    element.appendChild(sharedJournalEntry()->ExportElement(QStringLiteral("journalEntry")));
    const auto add = [&](const QString& name, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(name, text));
    };
    add(QStringLiteral("qbid"), qbid);
    add(QStringLiteral("checkCashMO"), ValueText::fromBool(checkCashMoneyOrderOnly));
    add(QStringLiteral("CCOnly"), ValueText::fromBool(creditCardsOnly));
    add(QStringLiteral("ActualCash"), ValueText::fromDouble(ActualCashDeposited));
    add(QStringLiteral("ActualCredit"), ValueText::fromDouble(actualCreditCardDeposited));
    add(QStringLiteral("DepositDate"), ValueText::fromDate(DepositDate));
    add(QStringLiteral("Location"), location);
    add(QStringLiteral("notDeposited"), ValueText::fromBool(notDeposited));
    add(QStringLiteral("Number"), ValueText::fromLong(DepositNumber));
    add(QStringLiteral("surplusAmount"), ValueText::fromDouble(surplusAmount));
    return element;
}

void qevClsAccountDeposit::ImportElement(const QDomElement& Element)
{
    sharedReciepts()->ImportElements(
        Element.firstChildElement(QStringLiteral("qevClsAccountDepositItemList")));
    sharedCashedChecks()->ImportElements(
        Element.firstChildElement(QStringLiteral("qevClsCashedChecks")));
    sharedDepositTo()->ImportElement(Element.firstChildElement(QStringLiteral("DepositTo")));
    sharedDepositFrom()->ImportElement(Element.firstChildElement(QStringLiteral("DepositFrom")));
    sharedSurplusFunds()->ImportElement(Element.firstChildElement(QStringLiteral("surplusFunds")));
    sharedJournalEntry()->ImportElement(Element.firstChildElement(QStringLiteral("journalEntry")));
    const auto text = [&](const QString& name) {
        return fuvModXml::nodeText(Element, name);
    };
    qbid = text(QStringLiteral("qbid"));
    checkCashMoneyOrderOnly = ValueText::toBool(text(QStringLiteral("checkCashMO")));
    creditCardsOnly = ValueText::toBool(text(QStringLiteral("CCOnly")));
    ActualCashDeposited = ValueText::toDouble(text(QStringLiteral("ActualCash")));
    actualCreditCardDeposited = ValueText::toDouble(text(QStringLiteral("ActualCredit")));
    // An undated deposit's text holds the zero date; older texts held none.
    const QDate depositDate = ValueText::toDate(text(QStringLiteral("DepositDate")));
    DepositDate = depositDate.isValid() ? depositDate : ValueText::zeroDate();
    location = text(QStringLiteral("Location"));
    notDeposited = ValueText::toBool(text(QStringLiteral("notDeposited")));
    DepositNumber = ValueText::toLong(text(QStringLiteral("Number")));
    surplusAmount = ValueText::toDouble(text(QStringLiteral("surplusAmount")));
}

QString qevClsAccountDeposit::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsAccountDeposit")));
}

void qevClsAccountDeposit::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

void qevClsAccountDeposit::addToGridForaccountDeposit(GridSink& theGrid) const
{
    const qint32 rows = sharedReciepts()->addToGrid(theGrid);
    const qint32 separator = rows - 1;
    const QString stars(26, u'*');
    for (const int column : {0, 1, 2, 4, 5, 6, 8})
        theGrid.setText(separator, column, stars);
    theGrid.setText(separator, 3, QStringLiteral("Cashed"));
    theGrid.setText(separator, 7, QStringLiteral("Checks"));
    qint32 totalsRow = sharedCashedChecks()->addToGridForaccountDeposit(theGrid, rows);
    if (totalsRow == 0) {
        // Without the cashed checks the totals still get a row of their own.
        totalsRow = theGrid.rowCount();
        theGrid.setRowCount(totalsRow + 1);
    }
    theGrid.setText(totalsRow, 6, ValueText::fromDouble(depositCents(totalCash())));
    theGrid.setText(totalsRow, 7, ValueText::fromDouble(depositCents(totalCheckAndMoneyorder())));
    theGrid.setText(totalsRow, 8, ValueText::fromDouble(depositCents(totalCreditCard())));
}

double qevClsAccountDeposit::totalCash() const
{
    return sharedReciepts()->totalCash() - sharedCashedChecks()->totalCashFromUF();
}

double qevClsAccountDeposit::totalCheckAndMoneyorder() const
{
    return sharedCashedChecks()->total() + sharedReciepts()->totalCheckAndMoneyorder();
}

double qevClsAccountDeposit::totalCreditCard() const
{
    return sharedReciepts()->totalCreditCard();
}

void qevClsAccountDeposit::updateQBID() const
{
    TransactionScope tx;
    tx.connection()->execute(QStringLiteral("UPDATE tblDeposit SET qbid = ? WHERE "
                                            "Deposit_Number = ?"),
                             {qbid, DepositNumber});
    tx.commit();
}

double qevClsAccountDeposit::total() const
{
    return depositCents(totalCreditCard() + totalCash() + totalCheckAndMoneyorder() +
                        surplusAmount);
}

namespace {

// The deepest line of a page, in sixths of an inch; the body goes on at
// line 0 of the next page.
constexpr double lastLineOfPage = 58;
constexpr int amountCellWidth = 12;

// A printout that has to stop, with the reason shown to the user.
class RecordNotPrinted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record's cells go to one surface and step down its pages.
class DepositRecordPage {
public:
    explicit DepositRecordPage(fuvClsPrintSurface& surface) : m_surface(surface) {}

    void text(const QVariant& value, int size, double x, double line)
    {
        Module1::printAt(m_surface, value, size, x, line, QStringLiteral("Tahoma"), nullptr, true,
                         true);
    }

    // Two decimals, no grouping, right-aligned in twelve monospaced
    // characters, so that every amount of a column ends at the same place.
    void printAmountCell(double value, int size, double x, double line)
    {
        double cents = depositCents(value);
        if (cents == 0)
            cents = 0; // no "-0.00"
        const QString figure = QString::number(cents, 'f', 2);
        if (figure.size() > amountCellWidth)
            throw RecordNotPrinted("The amount " + figure.toStdString() +
                                   " does not fit its column.");
        const QFont before = m_surface.font();
        QFont mono = before;
        mono.setFamily(QStringLiteral("Courier New"));
        mono.setStyleHint(QFont::TypeWriter);
        m_surface.setFont(mono);
        text(figure.rightJustified(amountCellWidth, QLatin1Char(' ')), size, x, line);
        m_surface.setFont(before);
    }

    double nextLine(double line)
    {
        const double next = qevClsAccountDeposit::getNextLine(line, 0);
        if (next == 0)
            m_surface.NewPage();
        return next;
    }

private:
    fuvClsPrintSurface& m_surface;
};

QString monthDayYear(const QDate& date)
{
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

} // namespace

double qevClsAccountDeposit::getNextLine(double& curLine, qint32 begLine)
{
    if (curLine < lastLineOfPage)
        return curLine + 1;
    curLine = begLine;
    return 0;
}

void qevClsAccountDeposit::printDepositRecord(qint32 hundred, qint32 fifty, qint32 twenty,
                                              qint32 ten, qint32 five, qint32 one) const
{
    const QString failureTitle = QStringLiteral("Error.");
    const QString failureText = QStringLiteral("Deposit record could not be printed: ");
    fuvClsDirectPrintPort& port = fuvClsDirectPrintPort::current();
    QString failure;
    const std::unique_ptr<fuvClsPrintSurface> job = port.startDocument(
        1, QStringLiteral("Deposit Record ") + QString::number(DepositNumber), failure);
    if (!job) {
        MessageBox::show(failureText + failure, failureTitle);
        return;
    }
    try {
        DepositRecordPage page(*job);
        page.text(
            QString(QStringLiteral("Deposit Record For Deposit ") + QString::number(DepositNumber)),
            14, 0, 1);
        page.text(QString(QStringLiteral("Deposit Location: ") + location), 14, 5, 1);
        const std::pair<double, const char*> headings[] = {
            {0, "Stock"},      {0.75, "Way Paid"}, {1.85, "By"},  {3.25, "Date"},
            {3.8, "Taken By"}, {4.5, "Acct Loc"},  {5.6, "Cash"}, {6.75, "Check/Money Order"}};
        for (const auto& [x, heading] : headings)
            page.text(QString::fromLatin1(heading), 10, x, 3);

        double line = 5;
        for (const auto& item : reciepts()) {
            page.text(item->stocknum, 10, 0, line);
            page.text(item->wayPaid, 10, 0.75, line);
            page.text(item->paymentBy.left(15), 10, 1.85, line);
            page.text(monthDayYear(item->payDate.date()), 10, 3.25, line);
            page.text(item->takenBy, 10, 4.0, line);
            page.text(item->location, 10, 4.5, line);
            if (item->waypaidid == 1)
                page.printAmountCell(item->cash, 10, 5.0, line);
            else if (item->waypaidid == 2 || item->waypaidid == 3)
                page.printAmountCell(item->checkMo, 10, 6.5, line);
            line = page.nextLine(line);
        }
        for (const auto& check : cashedChecks()) {
            page.text(QStringLiteral("Check"), 10, 0.75, line);
            page.text(QStringLiteral("Cashed Check"), 10, 1.5, line);
            page.text(check->casher(), 10, 2.3, line);
            page.text(ValueText::fromDateTime(check->CashedCheckDate()), 10, 3.25, line);
            page.text(check->cashedBy().Display_ID(), 10, 4.0, line);
            // Cash paid out of the drawer.
            page.printAmountCell(-check->amount(), 10, 5.0, line);
            line = page.nextLine(line);
        }
        line = page.nextLine(line);

        // The payments' own totals: the cashed checks are not in them.
        const double checksAndMoneyOrders = reciepts().totalCheckAndMoneyorder();
        page.printAmountCell(reciepts().totalCash(), 10, 5.0, line);
        page.printAmountCell(checksAndMoneyOrders, 10, 6.5, line);
        line = page.nextLine(line);

        const std::pair<qint32, qint64> bills[] = {{hundred, 100}, {fifty, 50}, {twenty, 20},
                                                   {ten, 10},      {five, 5},   {one, 1}};
        for (const auto& [count, value] : bills) {
            page.text(qint64(count), 10, 1.0, line);
            page.text(QString::number(value), 10, 2.0, line);
            page.text(qint64(count) * value, 10, 3.0, line);
            line = page.nextLine(line);
        }

        page.text(ActualCashDeposited, 10, 3.0, line);
        page.text(QStringLiteral("Deposit = "), 10, 5.0, line);
        page.printAmountCell(ActualCashDeposited + checksAndMoneyOrders, 10, 6.5, line);
    } catch (const std::exception& error) {
        // The job is not handed on: the record stops where the error came.
        MessageBox::show(failureText + QString::fromLocal8Bit(error.what()), failureTitle);
        return;
    }
    if (!port.endJob(*job, failure))
        MessageBox::show(failureText + failure, failureTitle);
}
