#include "reports/QXVclsLocReport.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/QXVclsFigureAccountReader.h"
#include "deal/QXVclsFigureMonth.h"
#include "deal/QXVmodReports.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"

#include <QHash>
#include <QSet>
#include <array>

namespace QXVclsLocReportForm {

using F = NoteMonthFigures;

// Fields 1 to 49 of the text form.
constexpr std::array<F::Figure, 49> fields = {&F::CarPrincBalA,
                                              &F::CarPrincBalS,
                                              &F::CarPrincBalZ,
                                              &F::CarPrincPmt,
                                              &F::CarPrincDown,
                                              &F::CarPrincDDP,
                                              &F::ItemPrincBalA,
                                              &F::ItemPrincBalS,
                                              &F::ItemPrincBalZ,
                                              &F::ItemPrincPmt,
                                              &F::ItemPrincDown,
                                              &F::ItemPrincDDP,
                                              &F::ShortIntBalA,
                                              &F::ShortIntBalS,
                                              &F::ShortIntBalZ,
                                              &F::ShortIntPmt,
                                              &F::IntBalA,
                                              &F::IntBalS,
                                              &F::IntBalZ,
                                              &F::IntPmt,
                                              &F::TaxBalA,
                                              &F::TaxBalS,
                                              &F::TaxBalZ,
                                              &F::TaxPmt,
                                              &F::TaxDown,
                                              &F::TaxDDP,
                                              &F::LateFeeBalA,
                                              &F::LateFeeBalS,
                                              &F::LateFeeBalZ,
                                              &F::LateFeePmt,
                                              &F::MiscBalA,
                                              &F::MiscBalS,
                                              &F::MiscBalZ,
                                              &F::MiscPmt,
                                              &F::RTvsIdealBalA,
                                              &F::RTvsIdealBalS,
                                              &F::RTvsIdealBalZ,
                                              &F::NoteBalA,
                                              &F::NoteBalS,
                                              &F::NoteBalZ,
                                              &F::NotePmt,
                                              &F::ShortIntClosed,
                                              &F::IntBalClosed,
                                              &F::CarPrincBalClosed,
                                              &F::ItemPrincBalClosed,
                                              &F::TaxClosed,
                                              &F::MiscBalClosed,
                                              &F::LateFeeClosed,
                                              &F::NoteClosed};

QString className()
{
    return QStringLiteral("QXVclsLocReport");
}

QString separator()
{
    return TextForm::separator(QXVclsLocReport::kSeparatorCode);
}

// A location id must not split the report nor the list it travels in.
QStringList reserved()
{
    return {separator(), TextForm::separator(132)};
}

QList<qint64> stockNumbers(Recordset& rows)
{
    QList<qint64> numbers;
    for (; !rows.eof(); rows.moveNext())
        numbers.append(rows.toLong(QStringLiteral("Stock_Number")));
    return numbers;
}

} // namespace QXVclsLocReportForm

void QXVclsLocReport::setMainDB(bool value)
{
    m_mainDB = value;
    m_valid = false;
}

void QXVclsLocReport::setRDate(const QDate& value)
{
    m_rDate = value;
    m_valid = false;
}

void QXVclsLocReport::setlocationID(const QString& value)
{
    m_locationID = value;
    m_valid = false;
}

const Recordset* QXVclsLocReport::InvRS() const
{
    return m_invRS.get();
}

void QXVclsLocReport::CalculateAll(bool includeAdvanced)
{
    const QDate date = m_rDate.isValid() ? m_rDate : ValueText::zeroDate();
    const QXVclsFigureMonth month(date);
    m_valid = false;
    const auto connection = Module1::getDatabase();
    // Read to the end at once, so the rows kept hold no cursor open on the
    // database.
    m_invRS.reset();
    m_invRS = std::make_shared<Recordset>(
        connection, QStringLiteral("SELECT Stock_Number, INV_Tax_Rate, Car_Tax_Rate FROM Main"),
        QVariantList(), Recordset::Access::ReadOnly);
    m_invRS->readAllRows();
    Recordset location(connection,
                       QStringLiteral("SELECT * FROM tblLocation WHERE Location_ID = ?"),
                       {m_locationID}, Recordset::Access::ReadOnly);
    location.readAllRows();
    QSet<qint64> advanced;
    if (!includeAdvanced) {
        Recordset rows(connection,
                       QStringLiteral("SELECT Stock_Number FROM tblDeal WHERE Location_ID = ? "
                                      "AND TaxAdvanced = ?"),
                       {m_locationID, true}, Recordset::Access::ReadOnly);
        for (const qint64 stock : QXVclsLocReportForm::stockNumbers(rows))
            advanced.insert(stock);
    }
    if (location.eof())
        return;
    const QList<qint64> inProgress = QXVclsLocReportForm::stockNumbers(
        *QXVmodReports::openStatusInProgress(month.first(), month.last(), location));
    if (inProgress.isEmpty())
        return;
    QXVclsFigureAccountReader reader(connection);
    // The accounts closed in the month are among those in progress: their
    // figures are kept as they are read, for the closed balances.
    QXVmodReports::buildClosedStockList(month.first(), month.last(), location);
    QSet<qint64> closed;
    for (const qint64 stock : QXVmodReports::closedStockList()) {
        if (stock == 0)
            break;
        closed.insert(stock);
    }
    QHash<qint64, NoteMonthFigures> computed;
    for (const qint64 stock : inProgress) {
        bool hasSchedule = false;
        const bool withDown = !advanced.contains(stock);
        NoteMonthFigures down;
        NoteMonthFigures account = NoteMonthFigures::ofAccount(reader, stock, date, &hasSchedule,
                                                               withDown ? &down : nullptr);
        if (closed.contains(stock))
            computed.insert(stock, account);
        if (!hasSchedule || !withDown)
            continue;
        account += down;
        m_figures += account;
        addSurcharges(reader.surchargeRate(stock), account);
    }
    for (const qint64 stock : QXVmodReports::closedStockList()) {
        if (stock == 0)
            break;
        // The closed accounts were in progress in the month: their figures
        // are read already.
        NoteMonthFigures account = computed.contains(stock)
                                       ? computed.value(stock)
                                       : NoteMonthFigures::ofAccount(reader, stock, date);
        account.closeAtEnd();
        m_figures.addClosed(account);
    }
    m_valid = true;
}

void QXVclsLocReport::addSurcharges(const QVariant& surchargeRate, const NoteMonthFigures& account)
{
    const bool at25 = QXVmodReports::isSurcharge25(surchargeRate);
    if (!at25 && !QXVmodReports::isSurcharge1(surchargeRate))
        return;
    const double receipts = account.CarPrincPmt + account.CarPrincDown + account.CarPrincDDP;
    const double total = receipts * DbValue::toDouble(surchargeRate);
    (at25 ? Surcharge25Receipts : Surcharge1Receipts) += receipts;
    (at25 ? Surcharge25Total : Surcharge1Total) += total;
}

QString QXVclsLocReport::ToString() const
{
    using namespace QXVclsLocReportForm;
    QStringList texts{className()};
    for (const NoteMonthFigures::Figure figure : fields)
        texts.append(ValueText::fromDouble(m_figures.*figure));
    texts.append(ValueText::fromBool(m_mainDB));
    texts.append(TextForm::escape(m_locationID, reserved()));
    texts.append(ValueText::fromBool(m_valid));
    texts.append(ValueText::fromDate(m_rDate.isValid() ? m_rDate : ValueText::zeroDate()));
    return TextForm::join(texts, separator());
}

void QXVclsLocReport::FromString(const QString& text)
{
    using namespace QXVclsLocReportForm;
    // Field 0 names the class; the text is read whatever it holds. The fields
    // are kept one by one, as they are read: a field missing or that does not
    // convert stops the reading there, the fields before it keeping their new
    // values.
    const QStringList parts = TextForm::split(text, separator());
    for (int i = 0; i < int(fields.size()); ++i)
        m_figures.*fields.at(i) = ValueText::toDouble(TextForm::field(parts, i + 1));
    m_mainDB = ValueText::toBool(TextForm::field(parts, 50));
    m_locationID = TextForm::unescape(TextForm::field(parts, 51));
    m_valid = ValueText::toBool(TextForm::field(parts, 52));
    m_rDate = ValueText::toDate(TextForm::field(parts, 53));
}

void QXVclsLocReport::addToGrid(GridSink& grid, int startingRow) const
{
    m_figures.addToGrid(grid, startingRow);
}
