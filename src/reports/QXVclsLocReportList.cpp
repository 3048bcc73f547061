#include "reports/QXVclsLocReportList.h"

#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "db/Module1.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <array>

namespace QXVclsLocReportListLayout {

constexpr int kHeadingHeight = 800;
constexpr int kRowHeight = 450;
constexpr int kLabelWidth = 2000;
constexpr int kColumns = 8;

struct Text {
    const char16_t* english;
    const char16_t* spanish;
};

constexpr std::array<Text, kColumns> headings = {{
    {u"Summary Transaction Date", u"Fecha de Sumario de Transaccion"},
    {u"Misc", u"Varios"},
    {u"Late Fees", u"Cuotas por Retraso"},
    {u"Note Interest", u"Interes de Nota"},
    {u"Vehicle Principal", u"Vehículo Principal"},
    {u"Itemized Principal", u"Detalle Principal"},
    {u"Sales Tax", u"Impuesto de Venta"},
    {u"Note Balance", u"Balance de Nota"},
}};

QString text(const Text& text)
{
    return QString::fromUtf16(LanguageSwitch::isSpanish() ? text.spanish : text.english);
}

QString separator()
{
    return TextForm::separator(QXVclsLocReportList::kSeparatorCode);
}

} // namespace QXVclsLocReportListLayout

void QXVclsLocReportList::Add(const Item& report)
{
    m_items.add(report, report->locationID());
}

void QXVclsLocReportList::CalculateAll()
{
    Recordset locations(Module1::getDatabase(),
                        QStringLiteral("SELECT Location_ID FROM tblLocation "
                                       "WHERE Location_ID <> 'NA'"),
                        {}, Recordset::Access::ReadOnly);
    QStringList ids;
    for (; !locations.eof(); locations.moveNext())
        ids.append(locations.text(QStringLiteral("Location_ID")));
    for (const QString& id : ids) {
        auto report = Item::create();
        report->setRDate(m_rDate);
        report->setlocationID(id);
        report->CalculateAll(true);
        Add(report);
    }
}

QString QXVclsLocReportList::ToString() const
{
    QStringList texts;
    for (const Item& report : m_items.items())
        texts.append(report->ToString());
    return TextForm::join(texts, QXVclsLocReportListLayout::separator());
}

void QXVclsLocReportList::FromString(const QString& text)
{
    // Each piece is appended as it is read: a piece that does not read, or
    // a location already in the list, stops there, the pieces before it
    // staying in the list.
    for (const QString& piece : TextForm::split(text, QXVclsLocReportListLayout::separator())) {
        auto report = Item::create();
        report->FromString(piece);
        Add(report);
    }
}

void QXVclsLocReportList::addToGrid(GridSink& grid) const
{
    using namespace QXVclsLocReportListLayout;
    const QList<Item> reports = m_items.items();
    const int n = int(reports.size());
    grid.clearCells();
    grid.setRowCount(6 * n + 6);
    grid.setColumnCount(kColumns);
    grid.setRowHeight(0, kHeadingHeight);
    for (int row = 1; row < grid.rowCount(); ++row)
        grid.setRowHeight(row, kRowHeight);
    grid.setColumnWidth(0, kLabelWidth);
    const bool spanish = LanguageSwitch::isSpanish();
    for (int j = 0; j < n; ++j)
        NoteMonthFigures::addLabels(grid, 6 * j + 1, reports.at(j)->locationID(), spanish);
    NoteMonthFigures::addLabels(grid, 6 * n + 1, QStringLiteral("All Locations"), spanish);
    for (int column = 0; column < kColumns; ++column)
        grid.setText(0, column, text(headings.at(column)));
    for (int row = 1; row <= 6 * n + 5; ++row)
        for (int column = 1; column < kColumns; ++column)
            grid.setCellAlignment(row, column, GridSink::Alignment::Right);
    NoteMonthFigures allLocations;
    for (int j = 0; j < n; ++j) {
        reports.at(j)->addToGrid(grid, 6 * j + 1);
        allLocations += reports.at(j)->figures();
    }
    allLocations.addToGrid(grid, 6 * n + 1);
}
