#include "reports/ui/QXVfrmSFTR.h"

#include "common/ValueText.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvModControls.h"
#include "forms/ScannedFormFrame.h"
#include "forms/ui/ScannedFormWindow.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "reports/SellerFinancedCounties.h"
#include "reports/SellerFinancedReturnForm.h"
#include "service/qevClsVoreClient.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <array>

namespace QXVfrmSFTRLayout {

constexpr int kInsideWidth = 11400;
constexpr int kInsideHeight = 7800;
constexpr int kColumns = 13;
// The print dialog's request: a printer to draw on, no selection to print.
constexpr long kPrintFlags = 260;

struct Text {
    const char16_t* english;
    const char16_t* spanish;
};

constexpr std::array<Text, kColumns> headings = {{
    {u"Account Location", u"Locacion de Cuenta"},
    {u"Car Principal -- Note", u"Nota Principal de Vehículo"},
    {u"Car Principal -- Down", u"Enganche Principal de Vehículo"},
    {u"Car Principal -- DDP", u"DDP Principal de Vehículo"},
    {u"Taxable Total", u"Total a Imponer"},
    {u"Contract Interest Payment", u"Pago de Interes por Contracto"},
    {u"Itemized Principal -- Note", u"Detalle de Nota Principal"},
    {u"Itemized Principal -- Down", u"Detalle de Engancho Principal"},
    {u"Itemized Principal -- DDP", u"Detalle DDP Principal"},
    {u"Sales Tax -- Note", u"Impuesto de Venta de Nota"},
    {u"Sales Tax -- Down", u"Impuesto de Enganche"},
    {u"Sales Tax -- DDP", u"Impuesto de DDP"},
    {u"Gross Payment", u"Pago Grueso"},
}};

struct Line {
    const char* caption;
    const char* value;
    const char16_t* english;
    const char16_t* spanish;
};

// Lines #2 to #10.
constexpr std::array<Line, 9> lines = {{
    {"lblTotalTaxable", "lblTotalTaxableVal", u"#2  Total Taxable", u"#2 Total a Imponer"},
    {"lblTaxRate", "lblTaxRateVal", u"#3 Tax Rate ", u"#3 Cuota de Impuesto"},
    {"lblTotalTax", "lblTotalTaxVal", u"#4 Total Tax", u"#4 Impuesto Total"},
    {"lblPrepayments", "lblPrepaymentsVal", u"#5 Prepayments", u"#5 Prepagos"},
    {"lblNetTax", "lblNetTaxVal", u"#6 Net Tax", u"#6 Impuesto Neto"},
    {"lblOnTimeDisc", "lblOnTimeDiscVal", u"#7 On Time Discount", u"#7 Descuento"},
    {"lblTotalTaxDue", "lblTotalTaxDueVal", u"#8 Total Tax Due", u"#8 Vencimiento Impuesto Total"},
    {"lblPenalty", "lblPenaltyVal", u"#9 Penalty and Interest", u"#9 Multa e Interes"},
    {"lblAmountDue", "lblAmountDueVal", u"#10 Amount Due", u"#10 Cantidad Vencida"},
}};

// The twelve figures of a county, columns 1 to 12.
std::array<double, kColumns - 1> figures(const QXVclsSFTRSingleCounty& county)
{
    return {county.CarPrincPmt(),   county.CarPrincDown(), county.CarPrincDDP(),
            county.TaxableTot(),    county.IntPmt(),       county.ItemPrincPmt(),
            county.ItemPrincDown(), county.ItemPrincDDP(), county.TaxPmt(),
            county.TaxDown(),       county.TaxDDP(),       county.GrossTot()};
}

void setCell(QTableWidget* grid, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (column > 0 && row > 0)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->setItem(row, column, item);
}

QString cell(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace QXVfrmSFTRLayout

QXVfrmSFTR::QXVfrmSFTR(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : ReportWindow(client, user, parent)
{
    using namespace QXVfrmSFTRLayout;
    setObjectName(QStringLiteral("QXVfrmSFTR"));
    setWindowTitle(QStringLiteral("Seller Finance Tax Report"));
    flxSFTR()->setObjectName(QStringLiteral("flxSFTR"));
    flxSFTR()->setColumnCount(kColumns);
    flxSFTR()->setRowCount(2);
    m_print = new QPushButton(QStringLiteral("Print"), this);
    m_print->setObjectName(QStringLiteral("cmbPrint"));
    m_print->setAutoDefault(false);
    m_print->setEnabled(false);
    for (int i = 0; i < int(lines.size()); ++i) {
        m_captions[i] = new QLabel(QString::fromUtf16(lines.at(i).english), this);
        m_captions[i]->setObjectName(QString::fromLatin1(lines.at(i).caption));
        m_values[i] = new QLabel(this);
        m_values[i]->setObjectName(QString::fromLatin1(lines.at(i).value));
        m_values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    setTabOrder(flxSFTR(), m_print);
    connect(m_print, &QPushButton::clicked, this, [this] { Print(); });
    sizeInside(kInsideWidth, kInsideHeight);
    watchKeys();
}

QXVfrmSFTR::~QXVfrmSFTR() = default;

QLabel* QXVfrmSFTR::lineValue(int line) const
{
    return line >= 2 && line <= 10 ? m_values[line - 2] : nullptr;
}

QLabel* QXVfrmSFTR::lineCaption(int line) const
{
    return line >= 2 && line <= 10 ? m_captions[line - 2] : nullptr;
}

QDate QXVfrmSFTR::today() const
{
    return m_today.value_or(QDate::currentDate());
}

std::optional<QXVclsSFTRSingleCounty> QXVfrmSFTR::calculateCounty(const QString& countyId,
                                                                  const QDate& month)
{
    QXVclsSFTRSingleCounty county;
    county.setMainDB(true);
    county.setCountyID(countyId);
    county.setRDate(month);
    qevClsErrorMsgs errors;
    if (!runReport(
            [this, &county](qevClsErrorMsgs& list) {
                return client().getSellerFinancedTaxReport(user(), county, list);
            },
            errors))
        return std::nullopt;
    return county;
}

void QXVfrmSFTR::build()
{
    using namespace QXVfrmSFTRLayout;
    m_built = true;
    // The form image is read once a report is built and stays with the
    // window for every page drawn of it.
    m_formImage = ScannedFormWindow::readImage(SellerFinancedReturnForm::imageFile(),
                                               SellerFinancedReturnForm::blank(), nullptr);
    m_owner.reset();
    m_counties = 0;
    m_print->setEnabled(false);
    QTableWidget* grid = flxSFTR();
    grid->clearContents();
    SellerFinancedCounties counties;
    qevClsErrorMsgs errors;
    if (!runReport(
            [this, &counties](qevClsErrorMsgs& list) {
                return client().getSellerFinancedCounties(user(), counties, list);
            },
            errors))
        return;
    if (counties.counties().isEmpty()) {
        MessageBox::error(QStringLiteral("There is no active location to report on."));
        return;
    }
    const bool spanish = LanguageSwitch::isSpanish();
    const int n = int(counties.counties().size());
    m_counties = n;
    grid->setRowCount(n + 2);
    grid->setRowHeight(0, fuvModControls::twipsToPixelsY(660));
    grid->setColumnWidth(0, fuvModControls::twipsToPixelsX(1800));
    for (int column = 0; column < kColumns; ++column)
        setCell(grid, 0, column,
                QString::fromUtf16(spanish ? headings.at(column).spanish
                                           : headings.at(column).english));
    setCell(grid, n + 1, 0, QStringLiteral("Total"));
    for (int row = 1; row <= n; ++row) {
        const SellerFinancedCounties::County& county = counties.counties().at(row - 1);
        setCell(grid, row, 0, county.name);
        const std::optional<QXVclsSFTRSingleCounty> computed =
            calculateCounty(county.id, m_startDate);
        if (computed && !m_owner)
            m_owner = computed;
        const auto values = figures(computed.value_or(QXVclsSFTRSingleCounty()));
        for (int column = 1; column < kColumns; ++column)
            setCell(grid, row, column, SellerFinancedReturnLines::standard(values.at(column - 1)));
    }
    // The Total adds up what is shown, already rounded to cents.
    for (int column = 1; column < kColumns; ++column) {
        QStringList shown;
        for (int row = 1; row <= n; ++row)
            shown.append(cell(grid, row, column));
        setCell(grid, n + 1, column, SellerFinancedReturnLines::totalOfShown(shown));
    }
    const SellerFinancedReturnLines computed =
        SellerFinancedReturnLines::compute(cell(grid, n + 1, 4), counties.carTaxRate(), today());
    const QString texts[9] = {computed.totalTaxable, computed.taxRate, computed.totalTax,
                              computed.prepayments,  computed.netTax,  computed.onTimeDiscount,
                              computed.totalTaxDue,  computed.penalty, computed.amountDue};
    for (int i = 0; i < 9; ++i)
        m_values[i]->setText(texts[i]);
    grid->setCurrentCell(0, 0);
    shadeFixedCells();
    m_print->setEnabled(true);
}

bool QXVfrmSFTR::Print()
{
    // Nothing computed, nothing to print.
    if (m_counties == 0)
        return false;
    if (m_counties > SellerFinancedReturnForm::maxCounties) {
        MessageBox::error(QStringLiteral("The return has room for %1 counties and this report "
                                         "has %2: it cannot be printed on the return.")
                              .arg(SellerFinancedReturnForm::maxCounties)
                              .arg(m_counties));
        return false;
    }
    fuvClsProgramPrinter::instance().printer().setPageOrientation(QPageLayout::Portrait);
    return ShowPrinter(this, QXVfrmSFTRLayout::kPrintFlags, 1);
}

bool QXVfrmSFTR::ShowPrinter(QWidget* owner, qint32 printFlags, qint16 pageCount)
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    QPrinter& printer = program.printer();
    int first = 1;
    int last = pageCount;
    const QString documentName = QStringLiteral("VITaxRep");
    if (!fuvModPrinting::showPrintDialog(owner, printFlags, first, last, documentName))
        return false;
    program.beginJob(documentName);
    bool printed = false;
    {
        QPainter painter;
        if (program.isUsable() && painter.begin(&printer)) {
            const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
            if (printer.fullPage())
                painter.translate(area.topLeft());
            for (int number = first; number <= last; ++number) {
                if (number > first)
                    printer.newPage();
                drawPage(painter, 1.0);
            }
            printed = painter.end();
        }
    }
    program.endJob();
    if (!printed)
        MessageBox::error(QStringLiteral("Printer Error"));
    return printed;
}

void QXVfrmSFTR::drawPage(QPainter& painter, double scale) const
{
    using namespace QXVfrmSFTRLayout;
    // The page is as tall as the target can draw: a printer's printable
    // area, any other device's own height; its width follows the paper's.
    const QPaintDevice* target = painter.device();
    int height = target ? target->height() : 0;
    if (const auto* printer = dynamic_cast<const QPrinter*>(target))
        height = printer->pageLayout().paintRectPixels(printer->resolution()).height();
    const QSize page = ScannedFormFrame::pageSize(height, scale);
    SellerFinancedReturnForm::Values values;
    if (m_owner) {
        values.taxPayerNum = m_owner->TaxPAyerNum();
        values.ownerName = m_owner->OwnerName();
        values.ownerStreet = m_owner->OwnerStreetAddr();
        values.ownerCityStZip = m_owner->OwnerCityStZip();
        values.busPhone = m_owner->BusPhone();
    }
    values.month = m_startDate.toString(QStringLiteral("MM/yyyy"));
    values.printedOn = ValueText::fromDate(today());
    const QTableWidget* grid = flxSFTR();
    for (int row = 1; row <= m_counties; ++row)
        values.counties.append({cell(grid, row, 0), cell(grid, row, 12), cell(grid, row, 4)});
    values.totalTaxable = m_values[0]->text();
    values.totalTax = m_values[2]->text();
    values.prepayments = m_values[3]->text();
    values.netTax = m_values[4]->text();
    values.onTimeDiscount = m_values[5]->text();
    values.totalTaxDue = m_values[6]->text();
    values.penalty = m_values[7]->text();
    values.amountDue = m_values[8]->text();
    ScannedFormFrame::paint(painter, m_formImage, page, [&values](ScannedFormPainter& writer) {
        SellerFinancedReturnForm::draw(writer, values);
    });
}

void QXVfrmSFTR::SetSpanish()
{
    using namespace QXVfrmSFTRLayout;
    setWindowTitle(QStringLiteral("Reporte de Impuesto por Financiamiento"));
    m_print->setText(QStringLiteral("Imprimir"));
    for (int i = 0; i < int(lines.size()); ++i)
        m_captions[i]->setText(QString::fromUtf16(lines.at(i).spanish));
}

bool QXVfrmSFTR::event(QEvent* event)
{
    const bool handled = ReportWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        if (!m_built)
            build();
        if (LanguageSwitch::isSpanish())
            SetSpanish();
    }
    return handled;
}

void QXVfrmSFTR::placeControls(int width, int height)
{
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    const int gridHeight = std::max(600, height - 3600);
    flxSFTR()->setGeometry(twipsToPixelsX(240), twipsToPixelsY(240),
                           twipsToPixelsX(std::max(600, width - 480)), twipsToPixelsY(gridHeight));
    const int top = 240 + gridHeight + 180;
    for (int i = 0; i < 9; ++i) {
        const int column = i < 5 ? 0 : 1;
        const int row = i < 5 ? i : i - 5;
        const int left = 240 + column * 5400;
        const int y = top + row * 300;
        m_captions[i]->setGeometry(twipsToPixelsX(left), twipsToPixelsY(y), twipsToPixelsX(2800),
                                   twipsToPixelsY(255));
        m_values[i]->setGeometry(twipsToPixelsX(left + 2880), twipsToPixelsY(y),
                                 twipsToPixelsX(1800), twipsToPixelsY(255));
    }
    prgProgress()->setGeometry(twipsToPixelsX(240), twipsToPixelsY(height - 600),
                               twipsToPixelsX(std::max(600, width - 2900)), twipsToPixelsY(255));
    m_print->setGeometry(twipsToPixelsX(std::max(0, width - 2300)), twipsToPixelsY(height - 660),
                         twipsToPixelsX(2055), twipsToPixelsY(375));
}
