#include "PaymentFixture.h"

#include "deal/qevClsDeal.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "support/TestDatabase.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

void PaymentTest::SetUp()
{
    DealTest::SetUp();
}

void PaymentTest::TearDown()
{
    qevClsPaymentGroup::setStepProbe(nullptr);
    m_checks.reset();
    DealTest::TearDown();
}

qint32 PaymentTest::soldNote(const QString& vin)
{
    const qint32 stock = stockCar(vin);
    auto deal = saleOf(stock, 3);
    // The down payment pays the sale invoice down to what is financed.
    deal->dealPayment().paymentType->setId(qevClsPaymentType::down);
    deal->dealPayment().paymentList->addTendered(1, 5000);
    qevClsErrorMsgs errors;
    EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    return stock;
}

std::unique_ptr<qevClsPaymentGroup>
PaymentTest::groupOf(qint32 payType, const QList<std::pair<qint32, double>>& paid)
{
    auto group = std::make_unique<qevClsPaymentGroup>();
    group->paymentType->setId(payType);
    group->paymentDate = QDate::currentDate();
    group->placePaid = QStringLiteral("01");
    for (const auto& [way, amount] : paid)
        group->paymentList->addTendered(way, amount);
    return group;
}

bool PaymentTest::post(qevClsPaymentGroup& group, qint32 stock, qevClsErrorMsgs& errors) const
{
    return group.post(stock, 1, errors);
}

QStringList PaymentTest::bookProblems() const
{
    QStringList problems;
    const auto rows = [this](const QString& statement) {
        QStringList found;
        Recordset all(checks(), statement, {}, Recordset::Access::ReadOnly);
        for (; !all.eof(); all.moveNext())
            found.append(all.value(all.fieldNames().first()).toString());
        return found;
    };
    for (const QString& id : rows(QStringLiteral(
             "SELECT g.id FROM tblPaymentGroup g WHERE NOT EXISTS (SELECT 1 FROM tblPayment p "
             "WHERE p.paymentGroupID = g.id)")))
        problems.append(QStringLiteral("group without payments: ") + id);
    for (const QString& id : rows(QStringLiteral(
             "SELECT p.id FROM tblPayment p WHERE NOT EXISTS (SELECT 1 FROM tblPaymentLines l "
             "WHERE l.paymentID = p.id) OR NOT EXISTS (SELECT 1 FROM tblPaymentGroup g WHERE "
             "g.id = p.paymentGroupID)")))
        problems.append(QStringLiteral("payment without lines or group: ") + id);
    // A removed group keeps its lines; the invoices its posting wrote went
    // with the removal.
    for (const QString& id : rows(QStringLiteral(
             "SELECT l.id FROM tblPaymentLines l JOIN tblPayment p ON p.id = l.paymentID JOIN "
             "tblPaymentGroup g ON g.id = p.paymentGroupID WHERE (g.removed IS NULL OR g.removed = "
             "FALSE) AND NOT "
             "EXISTS (SELECT 1 FROM tblMiscInvoices i WHERE i.id = l.invoiceID)")))
        problems.append(QStringLiteral("line on no stored invoice: ") + id);
    for (const QString& id : rows(QStringLiteral(
             "SELECT g.id FROM tblPaymentGroup g WHERE g.payType IN (3, 6) AND NOT EXISTS "
             "(SELECT 1 FROM tblPaymentBreakDown b WHERE b.GroupID = g.id)")))
        problems.append(QStringLiteral("account payment without break-down: ") + id);
    // What a group applies is what its break-down split.
    for (const QString& id : rows(QStringLiteral(
             "SELECT g.id FROM tblPaymentGroup g WHERE g.payType IN (3, 6) AND ABS((SELECT "
             "SUM(b.NoteAmt + b.MiscAmt) FROM tblPaymentBreakDown b WHERE b.GroupID = g.id) - "
             "(SELECT SUM(l.amount) FROM tblPaymentLines l JOIN tblPayment p ON p.id = "
             "l.paymentID WHERE p.paymentGroupID = g.id)) > 0.005")))
        problems.append(QStringLiteral("break-down differs from the lines: ") + id);
    // No invoice is paid beyond its total.
    for (const QString& id : rows(QStringLiteral(
             "SELECT i.id FROM tblMiscInvoices i WHERE (SELECT COALESCE(SUM(l.amount), 0) FROM "
             "tblPaymentLines l JOIN tblPayment p ON p.id = l.paymentID JOIN tblPaymentGroup g "
             "ON g.id = p.paymentGroupID WHERE l.invoiceID = i.id AND (g.removed IS NULL OR "
             "g.removed = FALSE)) > (SELECT COALESCE(SUM(il.amount), 0) FROM "
             "tblMiscInvoiceLines il WHERE il.invoiceID = i.id) + 0.005")))
        problems.append(QStringLiteral("invoice paid beyond its total: ") + id);
    const double ledger =
        checks()
            ->scalar(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM currentBallance"))
            .toDouble();
    if (std::fabs(ledger) > 0.005)
        problems.append(QStringLiteral("ledger sums to %1").arg(ledger));
    if (std::fabs(journalSum()) > 0.005)
        problems.append(QStringLiteral("journal sums to %1").arg(journalSum()));
    return problems;
}

qint32 PaymentTest::statusOf(qint32 stock) const
{
    return value(QStringLiteral("SELECT New_Status_Type FROM tblStatusChange WHERE Stock_Number "
                                "= ? ORDER BY Status_ID DESC"),
                 {stock})
        .toInt();
}

QVariant PaymentTest::buyerLock(qint32 stock) const
{
    return value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
                 {stock});
}

QStringList PaymentTest::withoutLateCounter(const QStringList& rows)
{
    QStringList kept;
    for (const QString& row : rows)
        if (!row.startsWith(u"tblLate:"_s, Qt::CaseInsensitive))
            kept.append(row);
    return kept;
}

qint32 PaymentTest::lateCounter(qint32 stock) const
{
    return value(QStringLiteral("SELECT Late_Payment FROM tblLate WHERE Stock_Number = ?"), {stock})
        .toInt();
}

QStringList PaymentTest::accountRows(qint32 stock, qint32 journalAfter) const
{
    static const QStringList statements{
        QStringLiteral("SELECT * FROM tblDeal WHERE Stock_Number = ?"),
        QStringLiteral("SELECT * FROM tblNote WHERE Stock_Number = ?"),
        // No counter row counts as a counter of 0.
        QStringLiteral("SELECT * FROM tblLate WHERE Stock_Number = ? AND Late_Payment <> 0"),
        QStringLiteral("SELECT * FROM tblcustaccts WHERE stocknum = ?"),
        QStringLiteral("SELECT * FROM tblcustacctsmisc WHERE stocknum = ?"),
        QStringLiteral("SELECT * FROM tblMiscInvoices WHERE stockNum = ?"),
        QStringLiteral("SELECT * FROM tblMiscInvoiceLines WHERE invoiceID IN (SELECT id FROM "
                       "tblMiscInvoices WHERE stockNum = ?)"),
        QStringLiteral("SELECT * FROM tblPaymentGroup WHERE stocknum = ? AND removed = FALSE"),
        QStringLiteral("SELECT * FROM tblPayment WHERE paymentGroupID IN (SELECT id FROM "
                       "tblPaymentGroup WHERE stocknum = ? AND removed = FALSE)"),
        QStringLiteral("SELECT * FROM tblJournalEntry WHERE id > ?"),
        QStringLiteral("SELECT * FROM tblJournalEntryLines WHERE journalid > ?"),
    };
    QStringList found;
    for (const QString& statement : statements) {
        const bool journal = statement.contains(u"tblJournalEntry"_s);
        Recordset rows(checks(), statement, {journal ? journalAfter : stock},
                       Recordset::Access::ReadOnly);
        QStringList tableRows;
        for (; !rows.eof(); rows.moveNext()) {
            QStringList cells;
            for (const QString& field : rows.fieldNames()) {
                // An account opened again is marked open by a closing
                // date of 1/1/2075, as good as none.
                QString cell = rows.value(field).toString();
                if (field.compare(u"closed_date"_s, Qt::CaseInsensitive) == 0 &&
                    rows.toDate(field) == QDate(2075, 1, 1))
                    cell.clear();
                cells.append(field + u'=' + cell);
            }
            tableRows.append(statement.section(u' ', 3, 3) + u':' + cells.join(u'|'));
        }
        tableRows.sort();
        found.append(tableRows);
    }
    return found;
}

QStringList PaymentTest::changedRows(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    for (const QString& row : before)
        if (!after.contains(row))
            changed.append(u"- "_s + row);
    for (const QString& row : after)
        if (!before.contains(row))
            changed.append(u"+ "_s + row);
    return changed;
}

namespace {

// One row of the misc ledger as accountRows shows it: its cells in column
// order, each "name=value".
class MiscRowText {
public:
    static constexpr QStringView prefix = u"tblcustacctsmisc:";

    explicit MiscRowText(const QString& row) : m_cells(row.mid(prefix.size()).split(u'|')) {}

    QString value(QStringView name) const
    {
        for (const QString& cell : m_cells)
            if (cell.section(u'=', 0, 0).compare(name, Qt::CaseInsensitive) == 0)
                return cell.section(u'=', 1);
        return {};
    }
    void set(QStringView name, const QString& value)
    {
        for (QString& cell : m_cells)
            if (cell.section(u'=', 0, 0).compare(name, Qt::CaseInsensitive) == 0)
                cell = cell.section(u'=', 0, 0) + u'=' + value;
    }
    double number(QStringView name) const { return value(name).toDouble(); }
    // Number moved by the shift, written the way it was.
    void moveNumber(int shift)
    {
        const QString old = value(u"Number");
        const int moved = int(std::lround(old.toDouble())) + shift;
        set(u"Number",
            old.contains(u'.') ? QString::number(moved, 'f', 2) : QString::number(moved));
    }
    // An empty amount as the row shows it: the server engine's driver reads
    // an empty money column as 0.
    QString emptyMoney() const
    {
        if (TestDatabase::engineUnderTest() != SqlEngine::Postgres)
            return {};
        return value(u"Number").contains(u'.') ? u"0.00"_s : u"0"_s;
    }
    bool isOpenCharge() const
    {
        return number(u"amount paid or charged") < 0 && value(u"payment date").isEmpty();
    }
    // The same charge, dated by a payment.
    bool isTakenUpOf(const MiscRowText& open) const
    {
        return !value(u"payment date").isEmpty() && number(u"amount paid or charged") < 0 &&
               value(u"stocknum") == open.value(u"stocknum") && value(u"ID") == open.value(u"ID") &&
               value(u"for") == open.value(u"for") &&
               value(u"amount paid or charged") == open.value(u"amount paid or charged") &&
               value(u"date due") == open.value(u"date due") &&
               value(u"date posted") == open.value(u"date posted");
    }
    QString text() const { return prefix.toString() + m_cells.join(u'|'); }
    // The row's cells but its Number.
    QString withoutNumber() const
    {
        QStringList cells;
        for (const QString& cell : m_cells)
            if (cell.section(u'=', 0, 0).compare(u"Number", Qt::CaseInsensitive) != 0)
                cells.append(cell);
        return cells.join(u'|');
    }
    bool isOpenDue() const
    {
        return value(u"payment date").isEmpty() && number(u"amount paid or charged") >= 0;
    }
    // A paid row of this open row's charge and due date.
    bool pays(const MiscRowText& open) const
    {
        return !value(u"payment date").isEmpty() && number(u"amount paid or charged") > 0 &&
               value(u"stocknum") == open.value(u"stocknum") && value(u"ID") == open.value(u"ID") &&
               value(u"date due") == open.value(u"date due");
    }
    bool paysInFull(const MiscRowText& open) const
    {
        return pays(open) &&
               std::abs(number(u"amount paid or charged") - open.number(u"misc due payment")) <
                   0.005;
    }
    // The amount of 0 a removal leaves on an open row it re-created.
    QString zeroMoney() const { return value(u"Number").contains(u'.') ? u"0.00"_s : u"0"_s; }

private:
    QStringList m_cells;
};

} // namespace

QStringList PaymentTest::takenBack(const QStringList& before, const QStringList& paid)
{
    QList<MiscRowText> paidCharges;
    for (const QString& row : paid)
        if (row.startsWith(MiscRowText::prefix, Qt::CaseInsensitive))
            paidCharges.append(MiscRowText(row));
    QSet<QString> rowsBefore;
    for (const QString& row : before)
        if (row.startsWith(MiscRowText::prefix, Qt::CaseInsensitive))
            rowsBefore.insert(MiscRowText(row).withoutNumber());
    // An open row the payment paid is open again once the payment is taken
    // back: with an amount of 0 when it was paid in full, as the open row
    // the part payment left (no amount) when it was paid in part.
    const auto reopen = [&](MiscRowText& open) {
        if (!open.isOpenDue())
            return;
        for (const MiscRowText& p : paidCharges) {
            if (!p.pays(open) || rowsBefore.contains(p.withoutNumber()))
                continue;
            open.set(u"amount paid or charged",
                     p.paysInFull(open) ? open.zeroMoney() : open.emptyMoney());
            return;
        }
    };
    QStringList others;
    QMap<std::pair<QString, double>, MiscRowText> misc; // by stocknum and Number
    for (const QString& row : before) {
        if (!row.startsWith(MiscRowText::prefix, Qt::CaseInsensitive)) {
            others.append(row);
            continue;
        }
        const MiscRowText text(row);
        misc.insert({text.value(u"stocknum"), text.number(u"Number")}, text);
    }
    QStringList expected = others;
    QString stock;
    int shift = 0;
    for (auto it = misc.cbegin(); it != misc.cend(); ++it) {
        if (it.key().first != stock) {
            stock = it.key().first;
            shift = 0;
        }
        MiscRowText row = it.value();
        row.moveNumber(shift);
        const auto takenUp =
            std::find_if(paidCharges.cbegin(), paidCharges.cend(),
                         [&row](const MiscRowText& p) { return p.isTakenUpOf(row); });
        if (!row.isOpenCharge() || takenUp == paidCharges.cend()) {
            reopen(row);
            expected.append(row.text());
            continue;
        }
        MiscRowText open = row;
        open.moveNumber(1);
        open.set(u"date posted", {});
        open.set(u"payment date", {});
        open.set(u"amount paid or charged", open.emptyMoney());
        reopen(open);
        row.set(u"payment date", takenUp->value(u"payment date"));
        row.set(u"misc due sum", takenUp->value(u"misc due sum"));
        expected.append(row.text());
        expected.append(open.text());
        ++shift;
    }
    return expected;
}

const std::shared_ptr<DbConnection>& PaymentTest::checks() const
{
    if (!m_checks)
        m_checks = db->connect();
    return m_checks;
}
