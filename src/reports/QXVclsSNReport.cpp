#include "reports/QXVclsSNReport.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/QXVclsFigureAccountReader.h"
#include "deal/QXVclsFigureMonth.h"
#include "deal/QXVclsFigureNoteRows.h"
#include "deal/QXVmodReports.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"

#include <array>
#include <utility>

namespace QXVclsSNReportForm {

using F = NoteMonthFigures;

// Fields 1 to 43 of the text form.
constexpr std::array<F::Figure, 43> fields = {&F::CarPrincBalA,  &F::CarPrincBalS,
                                              &F::CarPrincBalZ,  &F::CarPrincPmt,
                                              &F::ItemPrincBalA, &F::ItemPrincBalS,
                                              &F::ItemPrincBalZ, &F::ItemPrincPmt,
                                              &F::ShortIntBalA,  &F::ShortIntBalS,
                                              &F::ShortIntBalZ,  &F::ShortIntPmt,
                                              &F::IntBalA,       &F::IntBalS,
                                              &F::IntBalZ,       &F::IntPmt,
                                              &F::TaxBalA,       &F::TaxBalS,
                                              &F::TaxBalZ,       &F::TaxPmt,
                                              &F::LateFeeBalA,   &F::LateFeeBalS,
                                              &F::LateFeeBalZ,   &F::LateFeePmt,
                                              &F::MiscBalA,      &F::MiscBalS,
                                              &F::MiscBalZ,      &F::MiscPmt,
                                              &F::RTvsIdealBalA, &F::RTvsIdealBalS,
                                              &F::RTvsIdealBalZ, &F::NoteBalA,
                                              &F::NoteBalS,      &F::NoteBalZ,
                                              &F::NotePmt,       &F::CarPrincBalClosed,
                                              &F::IntBalClosed,  &F::ItemPrincBalClosed,
                                              &F::LateFeeClosed, &F::MiscBalClosed,
                                              &F::NoteClosed,    &F::ShortIntClosed,
                                              &F::TaxClosed};

QString className()
{
    return QStringLiteral("QXVclsSNReport");
}

QString separator()
{
    return QStringLiteral("#");
}

// A name must not split the report nor the list it travels in.
QStringList reserved()
{
    return {separator(), QStringLiteral("^^")};
}

} // namespace QXVclsSNReportForm

void QXVclsSNReport::setMainDB(bool value)
{
    m_mainDB = value;
    m_valid = false;
}

void QXVclsSNReport::setRDate(const QDate& value)
{
    m_rDate = value;
    m_valid = false;
}

void QXVclsSNReport::setstocknum(qint32 value)
{
    m_stocknum = value;
    m_valid = false;
}

void QXVclsSNReport::readCustName()
{
    Recordset buyer(Module1::getDatabase(),
                    QStringLiteral("SELECT \"tblbuyer1.social_security_number\", "
                                   "\"tblbuyer1.companyname\", \"tblbuyer1.last_name\", "
                                   "\"tblbuyer1.first_name\" FROM Main WHERE Stock_Number = ?"),
                    {m_stocknum}, Recordset::Access::ReadOnly);
    if (buyer.eof())
        return;
    if (!buyer.isNull(QStringLiteral("tblbuyer1.social_security_number")))
        m_custName = buyer.text(QStringLiteral("tblbuyer1.last_name")) + QStringLiteral(", ") +
                     buyer.text(QStringLiteral("tblbuyer1.first_name"));
    else
        m_custName = buyer.text(QStringLiteral("tblbuyer1.companyname"));
}

void QXVclsSNReport::CalculateAll()
{
    readCustName();
    m_mainDB = false;
    m_valid = false;
    const QDate date = m_rDate.isValid() ? m_rDate : ValueText::zeroDate();
    const QXVclsFigureMonth month(date);
    const std::shared_ptr<DbConnection> connection = Module1::getDatabase();
    QXVclsFigureAccountReader reader(connection);
    bool hasSchedule = false;
    NoteMonthFigures account;
    try {
        account = NoteMonthFigures::ofAccount(reader, m_stocknum, date, &hasSchedule);
    } catch (const DbException&) {
        // The account's rows could not be read at once: each figure is asked
        // on its own, in turn, so that a failing database stops the
        // calculation at the figure it fails on, those before it set.
        if (reader.noteRows(m_stocknum).isEmpty())
            return;
        setEachFigure(connection, date);
        closeIfClosedIn(month);
        return;
    }
    if (!hasSchedule)
        return;
    // What the account figures do not give keeps its value; the closed
    // figures too, until the account is known to have closed.
    account.ShortIntPmt = m_figures.ShortIntPmt;
    account.CarPrincDown = m_figures.CarPrincDown;
    account.ItemPrincDown = m_figures.ItemPrincDown;
    account.TaxDown = m_figures.TaxDown;
    account.CarPrincDDP = m_figures.CarPrincDDP;
    account.ItemPrincDDP = m_figures.ItemPrincDDP;
    account.TaxDDP = m_figures.TaxDDP;
    account.addClosed(m_figures);
    // The balances and payments are the report's from here on, also when
    // the question whether the account closed fails.
    m_figures = account;
    closeIfClosedIn(month);
}

void QXVclsSNReport::closeIfClosedIn(const QXVclsFigureMonth& month)
{
    if (ClosedThisMonth(month.first()))
        m_figures.closeAtEnd();
    m_valid = true;
}

void QXVclsSNReport::setEachFigure(const std::shared_ptr<DbConnection>& connection,
                                   const QDate& date)
{
    using Query = double (*)(qint64, const std::shared_ptr<DbConnection>&, const QDate&);
    using F = NoteMonthFigures;
    namespace R = QXVmodReports;
    const std::pair<F::Figure, Query> inTurn[] = {
        {&F::ShortIntBalA, &R::getShortIntBalA},   {&F::ShortIntBalS, &R::getShortIntBalS},
        {&F::ShortIntBalZ, &R::getShortIntBalZ},   {&F::IntBalA, &R::getIntBalA},
        {&F::IntBalS, &R::getIntBalS},             {&F::IntBalZ, &R::getIntBalZ},
        {&F::IntPmt, &R::getIntPmt},               {&F::CarPrincBalA, &R::getCarPrincBalA},
        {&F::CarPrincBalS, &R::getCarPrincBalS},   {&F::CarPrincBalZ, &R::getCarPrincBalZ},
        {&F::CarPrincPmt, &R::getCarPrincPmt},     {&F::ItemPrincBalA, &R::getItemPrincBalA},
        {&F::ItemPrincBalS, &R::getItemPrincBalS}, {&F::ItemPrincBalZ, &R::getItemPrincBalZ},
        {&F::ItemPrincPmt, &R::getItemPrincPmt},   {&F::TaxBalA, &R::getTaxBalA},
        {&F::TaxBalS, &R::getTaxBalS},             {&F::TaxBalZ, &R::getTaxBalZ},
        {&F::TaxPmt, &R::getTaxPmt},               {&F::LateFeeBalA, &R::getLateFeeBalA},
        {&F::LateFeeBalS, &R::getLateFeeBalS},     {&F::LateFeeBalZ, &R::getLateFeeBalZ},
        {&F::LateFeePmt, &R::getLateFeePmt},       {&F::MiscBalA, &R::getMiscBalA},
        {&F::MiscBalS, &R::getMiscBalS},           {&F::MiscBalZ, &R::getMiscBalZ},
        {&F::MiscPmt, &R::getMiscPmt},             {&F::NoteBalA, &R::getNoteBalA},
        {&F::NoteBalS, &R::getNoteBalS},           {&F::NoteBalZ, &R::getNoteBalZ},
        {&F::NotePmt, &R::getNotePmt},             {&F::RTvsIdealBalA, &R::getRTvsIdealBalA},
        {&F::RTvsIdealBalS, &R::getRTvsIdealBalS}, {&F::RTvsIdealBalZ, &R::getRTvsIdealBalZ},
    };
    for (const auto& [figure, query] : inTurn)
        m_figures.*figure = query(m_stocknum, connection, date);
}

bool QXVclsSNReport::ClosedThisMonth(const QDate& firstDay) const
{
    const QXVclsFigureMonth following(firstDay.addMonths(1));
    return !QXVmodReports::isInProgressAtAnyLocation(m_stocknum, following.first(),
                                                     following.last());
}

QString QXVclsSNReport::ToString() const
{
    using namespace QXVclsSNReportForm;
    QStringList texts{className()};
    for (const NoteMonthFigures::Figure figure : fields)
        texts.append(ValueText::fromDouble(m_figures.*figure));
    texts.append(ValueText::fromBool(m_mainDB));
    texts.append(ValueText::fromLong(m_stocknum));
    texts.append(TextForm::escape(m_custName, reserved()));
    texts.append(ValueText::fromDate(m_rDate.isValid() ? m_rDate : ValueText::zeroDate()));
    return TextForm::join(texts, separator()) + separator() + separator();
}

void QXVclsSNReport::FromString(const QString& text)
{
    using namespace QXVclsSNReportForm;
    if (!text.contains(separator()))
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("Invalid procedure call or argument"));
    const QStringList parts = text.split(separator());
    if (parts.at(0) != className()) {
        m_valid = false;
        return;
    }
    // Each field runs up to the "#" that ends it and is kept as it is read:
    // a field without its "#", or one that does not convert, stops the
    // reading there, the fields before it keeping their new values.
    const auto field = [&parts](int index) {
        if (index + 1 >= parts.size())
            throw RaisedError(RaisedError::InvalidArgument,
                              QStringLiteral("Invalid procedure call or argument"));
        return parts.at(index);
    };
    for (int i = 0; i < int(fields.size()); ++i)
        m_figures.*fields.at(i) = ValueText::toDouble(field(i + 1));
    m_mainDB = ValueText::toBool(field(44));
    m_stocknum = ValueText::toLong(field(45));
    m_custName = TextForm::unescape(field(46));
    m_rDate = ValueText::toDate(field(47));
    m_mainDB = false;
}
