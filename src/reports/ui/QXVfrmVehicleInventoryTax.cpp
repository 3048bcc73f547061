#include "reports/ui/QXVfrmVehicleInventoryTax.h"

#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/EditablePickList.h"
#include "forms/ScannedFormFrame.h"
#include "forms/ScannedFormPainter.h"
#include "forms/ui/ScannedFormWindow.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "reports/InventoryTaxStatementForm.h"
#include "reports/QXVclsSalesCommissionReport.h"
#include "service/qevClsVoreClient.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

namespace QXVfrmVehicleInventoryTaxLayout {

// The print dialog's request: a printer to draw on, no selection to print.
constexpr long kPrintFlags = 260;
constexpr int kMinWidth = 10845;
constexpr int kMinHeight = 6570;

int px(int twips)
{
    return twips / 15;
}

// The nearest whole pixel, halves to the even neighbour.
int nearestEven(double value)
{
    return int(std::nearbyint(value));
}

template <typename Control>
Control* named(QWidget* parent, const QString& name)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    return control;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* control = named<QPushButton>(parent, name);
    control->setText(text);
    control->setAutoDefault(false);
    return control;
}

} // namespace QXVfrmVehicleInventoryTaxLayout

QXVfrmVehicleInventoryTax::QXVfrmVehicleInventoryTax(qevClsVoreClient& client, qint32 user,
                                                     QWidget* parent)
    : QDialog(parent), m_client(client), m_user(user)
{
    using namespace QXVfrmVehicleInventoryTaxLayout;
    setObjectName(QStringLiteral("QXVfrmVehicleInventoryTax"));
    setWindowTitle(QStringLiteral("Vehicle Inventory Tax Report"));
    m_frame = named<QWidget>(this, QStringLiteral("Picture2"));
    m_frame->setAutoFillBackground(true);
    m_picture = named<QLabel>(m_frame, QStringLiteral("Picture1"));
    m_picture->setCursor(Qt::SizeAllCursor);
    m_picture->installEventFilter(this);
    m_location = named<QComboBox>(this, QStringLiteral("cboLocation"));
    EditablePickList::makeEditable(m_location);
    m_date = named<QDateEdit>(this, QStringLiteral("dtpReportDate"));
    m_date->setCalendarPopup(true);
    m_date->setDate(QDate::currentDate().addMonths(-1));
    m_calculate = button(this, QStringLiteral("cmbCalculate"), QStringLiteral("Calculate"));
    m_previous = button(this, QStringLiteral("cmbPreviousPAge"), QStringLiteral("Prev Page"));
    m_next = button(this, QStringLiteral("cmbNextPage"), QStringLiteral("Next Page"));
    m_print = button(this, QStringLiteral("cmbPrint"), QStringLiteral("Print"));
    m_zoomIn = button(this, QStringLiteral("cmbZoomin"), QStringLiteral("+"));
    m_zoomOut = button(this, QStringLiteral("cmbZoomout"), QStringLiteral("-"));
    m_personLabel = named<QLabel>(this, QStringLiteral("lblPersonCompleting"));
    m_personLabel->setText(QStringLiteral("Name of Person Completing Statement :"));
    m_titleLabel = named<QLabel>(this, QStringLiteral("lblPersonTitle"));
    m_titleLabel->setText(QStringLiteral("Title of Person Completing Statement :"));
    m_person = named<QLineEdit>(this, QStringLiteral("Text1"));
    m_title = named<QLineEdit>(this, QStringLiteral("Text2"));
    m_progress = named<QProgressBar>(this, QStringLiteral("prgProgress"));
    m_progress->setTextVisible(false);
    for (QPushButton* control : {m_previous, m_next, m_print, m_zoomIn, m_zoomOut})
        control->setEnabled(false);
    for (QPushButton* zoomButton : {m_zoomIn, m_zoomOut})
        zoomButton->resize(px(375), px(375));
    m_calculate->resize(px(1095), px(375));
    m_print->resize(px(1095), px(375));
    m_previous->setGeometry(px(360), 0, px(1095), px(375));
    m_next->setGeometry(px(1560), 0, px(1095), px(375));
    m_date->setGeometry(px(2760), 0, px(1575), px(375));
    m_location->resize(px(2055), px(375));
    m_personLabel->setGeometry(px(360), 0, px(4500), px(375));
    m_titleLabel->resize(px(4200), px(375));
    m_person->setGeometry(px(360), 0, px(4500), px(375));
    m_title->resize(px(3300), px(375));
    m_frame->move(px(360), px(360));

    connect(m_calculate, &QPushButton::clicked, this, &QXVfrmVehicleInventoryTax::Calculate);
    connect(m_next, &QPushButton::clicked, this, &QXVfrmVehicleInventoryTax::nextPage);
    connect(m_previous, &QPushButton::clicked, this, &QXVfrmVehicleInventoryTax::previousPage);
    connect(m_zoomIn, &QPushButton::clicked, this, &QXVfrmVehicleInventoryTax::zoomIn);
    connect(m_zoomOut, &QPushButton::clicked, this, &QXVfrmVehicleInventoryTax::zoomOut);
    connect(m_print, &QPushButton::clicked, this, [this] {
        // A failure ends the printing with its own words under the
        // program's title; the page on the screen stays as it was.
        try {
            if (portraitBeforePrinting())
                fuvClsProgramPrinter::instance().printer().setPageOrientation(
                    QPageLayout::Portrait);
            ShowPrinter(this, QXVfrmVehicleInventoryTaxLayout::kPrintFlags,
                        qint16(printablePages()));
            drawPreview();
        } catch (const RaisedError& failure) {
            MessageBox::show(failure.description(), MessageBox::programTitle());
        } catch (const std::exception& failure) {
            MessageBox::show(QString::fromLocal8Bit(failure.what()), MessageBox::programTitle());
        }
    });
    for (QLineEdit* box : {m_person, m_title})
        connect(box, &QLineEdit::returnPressed, this, [this] {
            if (m_statement)
                drawPreview();
        });

    using Kind = InventoryTaxStatementForm::Kind;
    const Kind kinds[] = {Kind::First, Kind::Continuation, Kind::Last};
    for (int i = 0; i < 3; ++i)
        m_images[i] =
            ScannedFormWindow::readImage(InventoryTaxStatementForm::imageFile(kinds[i]),
                                         InventoryTaxStatementForm::blank(kinds[i]), nullptr);
    loadLocations();
    // Below this size the layout rules would place controls outside the
    // window, so the window does not go smaller.
    setMinimumSize(px(kMinWidth), px(kMinHeight));
    resize(px(kMinWidth), px(8415));
}

QXVfrmVehicleInventoryTax::~QXVfrmVehicleInventoryTax() = default;

void QXVfrmVehicleInventoryTax::loadLocations()
{
    const QList<QXVclsSalesCommissionReport::Location> locations =
        QXVclsSalesCommissionReport::locations(false);
    for (const auto& location : locations)
        m_location->addItem(location.id + QStringLiteral(" -- ") + location.name, location.id);
    if (!locations.isEmpty())
        m_location->setCurrentIndex(0);
}

QSize QXVfrmVehicleInventoryTax::pageSize(int targetHeight, double zoom)
{
    return ScannedFormFrame::pageSize(targetHeight, zoom);
}

void QXVfrmVehicleInventoryTax::Calculate()
{
    if (modMainForm::isBusy(this))
        return;
    // The page keeps a pointer of its own, so the hourglass is set on it.
    m_picture->setCursor(Qt::WaitCursor);
    m_statement = std::make_unique<QXVclsInventoryTaxReport>();
    m_statement->setLocID(m_location->currentText().left(2));
    setPeriod(*m_statement, m_date->date());
    m_statement->setONMainDB(true);
    modMainForm::beginBusy(this);
    qevClsErrorMsgs errors;
    const bool succeeded = m_client.getInventoryTaxReport(m_user, *m_statement, errors);
    if (succeeded) {
        m_zoomIn->setEnabled(true);
        m_zoomOut->setEnabled(true);
        m_picture->setCursor(Qt::SizeAllCursor);
        m_page = 1;
        updatePageButtons();
        drawPreview();
        // Every calculation shows the page one step smaller.
        stepZoom(-0.1);
        modMainForm::letPendingEventsRun(this);
        m_print->setEnabled(true);
    } else {
        // The new statement stays the current one; the buttons and the page
        // stay as they were.
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
        m_picture->setCursor(Qt::SizeAllCursor);
    }
    modMainForm::endBusy(this);
}

void QXVfrmVehicleInventoryTax::setPeriod(QXVclsInventoryTaxReport& report,
                                          const QDate& picked) const
{
    report.setReportdate(picked);
}

int QXVfrmVehicleInventoryTax::printablePages() const
{
    return m_statement ? m_statement->NumPages() : 1;
}

std::unique_ptr<QXVclsInventoryTaxReport> QXVfrmVehicleInventoryTax::releaseStatement()
{
    return std::move(m_statement);
}

void QXVfrmVehicleInventoryTax::adoptStatement(std::unique_ptr<QXVclsInventoryTaxReport> statement)
{
    m_statement = std::move(statement);
}

QString QXVfrmVehicleInventoryTax::person() const
{
    return m_person->text();
}

QString QXVfrmVehicleInventoryTax::personTitle() const
{
    return m_title->text();
}

void QXVfrmVehicleInventoryTax::updatePageButtons()
{
    const int pages = m_statement ? m_statement->NumPages() : 1;
    m_previous->setEnabled(m_statement && m_page != 1);
    m_next->setEnabled(m_statement && m_page < pages);
}

void QXVfrmVehicleInventoryTax::nextPage()
{
    if (!m_statement)
        return;
    if (m_page < m_statement->NumPages())
        ++m_page;
    updatePageButtons();
    drawPreview();
}

void QXVfrmVehicleInventoryTax::previousPage()
{
    if (!m_statement)
        return;
    if (m_page > 1)
        --m_page;
    updatePageButtons();
    drawPreview();
}

void QXVfrmVehicleInventoryTax::stepZoom(double step)
{
    // The step is added to the factor as it stands. The bounds keep the page
    // from shrinking to nothing or growing past what memory holds.
    m_zoom = qBound(minZoom, m_zoom + step, maxZoom);
    drawPreview();
}

void QXVfrmVehicleInventoryTax::zoomIn()
{
    stepZoom(0.1);
}

void QXVfrmVehicleInventoryTax::zoomOut()
{
    stepZoom(-0.1);
}

int QXVfrmVehicleInventoryTax::verticalResolution(const QPainter& target)
{
    // A printer draws on its printable area; every other target is a
    // picture of the screen.
    if (const auto* printer = dynamic_cast<const QPrinter*>(target.device()))
        return printer->pageLayout().paintRectPixels(printer->resolution()).height();
    return ScannedFormWindow::screenHeight();
}

bool QXVfrmVehicleInventoryTax::isPrinter(const QPainter& target)
{
    return dynamic_cast<const QPrinter*>(target.device()) != nullptr;
}

void QXVfrmVehicleInventoryTax::drawPage(QPainter& target, double zoom, int page) const
{
    if (!m_statement)
        return;
    const QSize size = pageSize(verticalResolution(target), zoom);
    const int pages = m_statement->NumPages();
    const auto kind = InventoryTaxStatementForm::kindOf(page, pages);
    const QImage& image = m_images[int(kind)];
    // The page picture takes the size of the page drawn on it.
    if (!isPrinter(target))
        m_picture->resize(size);
    const QString person = m_person->text();
    const QString title = m_title->text();
    const QXVclsInventoryTaxReport& statement = *m_statement;
    ScannedFormFrame::paint(target, image, size, [&](ScannedFormPainter& writer) {
        InventoryTaxStatementForm::draw(writer, statement, page, person, title);
    });
}

void QXVfrmVehicleInventoryTax::drawPreview()
{
    if (!m_statement)
        return;
    QPixmap pixmap(pageSize(ScannedFormWindow::screenHeight(), m_zoom));
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        drawPage(painter, m_zoom, m_page);
    }
    m_picture->setPixmap(pixmap);
    emit previewDrawn(m_page);
}

bool QXVfrmVehicleInventoryTax::ShowPrinter(QWidget* owner, qint32 printFlags, qint16 pageCount)
{
    if (!m_statement)
        return false;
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
                drawPage(painter, 1.0, number);
            }
            printed = painter.end();
        }
    }
    // What the dialog chose stays the program's printer setting.
    program.endJob();
    if (!printed)
        MessageBox::error(QStringLiteral("Printer Error"));
    return printed;
}

void QXVfrmVehicleInventoryTax::SetSpanish()
{
    using QXVfrmVehicleInventoryTaxLayout::px;
    setWindowTitle(QStringLiteral("Reporte de Impuesto de Inventario de Vehículo"));
    m_personLabel->setText(QStringLiteral("Nombre de Persona realizando la declaracion"));
    m_titleLabel->setText(QStringLiteral("Titulo de la persona realizando la declaracion"));
    m_previous->setText(QStringLiteral("Pagina Anterior"));
    m_next->setText(QStringLiteral("Pagina Siguiente"));
    m_previous->resize(m_previous->width(), px(500));
    m_next->resize(m_next->width(), px(500));
    m_calculate->setText(QStringLiteral("Calcular"));
    m_print->setText(QStringLiteral("Imprimir"));
}

bool QXVfrmVehicleInventoryTax::event(QEvent* event)
{
    if (event->type() == QEvent::Hide)
        m_dateProposed = false;
    if (event->type() == QEvent::WindowActivate) {
        // Proposed once a showing: coming back from a message box, the print
        // dialog or another program keeps the date the user picked.
        if (!m_dateProposed)
            m_date->setDate(m_today.value_or(QDate::currentDate()).addMonths(-1));
        m_dateProposed = true;
        if (LanguageSwitch::isSpanish())
            SetSpanish();
    }
    return QDialog::event(event);
}

void QXVfrmVehicleInventoryTax::drag(const QPointF& position)
{
    // The page moves by the distance since the last event, so the pointer
    // stays where it took hold of the page.
    using QXVfrmVehicleInventoryTaxLayout::nearestEven;
    m_position = QPoint(nearestEven(position.x() - m_anchor.x() + m_position.x()),
                        nearestEven(position.y() - m_anchor.y() + m_position.y()));
    m_picture->move(m_position);
}

bool QXVfrmVehicleInventoryTax::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_picture) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            using QXVfrmVehicleInventoryTaxLayout::nearestEven;
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            m_anchor = QPoint(nearestEven(at.x()), nearestEven(at.y()));
            return true;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() != Qt::NoButton)
                drag(mouse->position());
            return true;
        }
        case QEvent::MouseButtonRelease:
            drag(static_cast<QMouseEvent*>(event)->position());
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void QXVfrmVehicleInventoryTax::resizeEvent(QResizeEvent* event)
{
    using namespace QXVfrmVehicleInventoryTaxLayout;
    QDialog::resizeEvent(event);
    // The rules count from the window's outer size, frame and title bar
    // included; a minimized window keeps its own, kept positive below.
    const QRect outer = frameGeometry();
    // The smallest size is the outer one: the inside may be smaller by the
    // frame, whatever frame the window system gives.
    const QSize smallest(std::max(0, px(kMinWidth) - (outer.width() - width())),
                         std::max(0, px(kMinHeight) - (outer.height() - height())));
    if (minimumSize() != smallest)
        setMinimumSize(smallest);
    int w = outer.width() * 15;
    int h = outer.height() * 15;
    if (!isMinimized())
        w = std::max(w, kMinWidth);
    if (!isMinimized() && !isMaximized())
        h = std::max(h, kMinHeight);
    m_frame->resize(px(std::abs(w - 870)), px(std::abs(h - 2970)));
    const int buttons = std::abs(h - 1290);
    m_print->move(px(std::abs(w - 1725)), px(buttons));
    m_calculate->move(px(std::abs(w - 2925)), px(buttons));
    m_location->move(px(std::abs(w - 5085)), px(buttons));
    m_date->move(m_date->x(), px(buttons));
    m_previous->move(m_previous->x(), px(buttons));
    m_next->move(m_next->x(), px(buttons));
    m_zoomIn->move(std::abs(px(w / 2) - (m_zoomIn->width() / 2 + px(75))), px(h - 1665));
    m_zoomOut->move(std::abs(px(w / 2) - (m_zoomOut->width() / 2 + px(75))), px(h - 1305));
    m_personLabel->move(m_personLabel->x(), px(h - 2265));
    m_titleLabel->move(px(std::abs(w - 5085)), px(h - 2265));
    m_person->move(m_person->x(), px(h - 1785));
    m_title->move(px(std::abs(w - 5085)), px(h - 1785));
    m_progress->setGeometry(px(360), px(h - 780), px(std::max(0, w - 840)), px(255));
}

void QXVfrmVehicleInventoryTax::reject()
{
    if (modMainForm::isBusy(this))
        return;
    QDialog::reject();
}
