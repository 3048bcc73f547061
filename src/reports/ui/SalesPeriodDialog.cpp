#include "reports/ui/SalesPeriodDialog.h"

#include "common/LanguageSwitch.h"
#include "controls/fuvModControls.h"
#include "reports/QXVclsSalesCommissionReport.h"
#include "reports/ui/MonthReportWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace SalesPeriodDialogLayout {

void placeAt(QWidget* control, int left, int top, int width, int height)
{
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    control->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width),
                         twipsToPixelsY(height));
}

template <typename Control>
Control* named(QWidget* parent, const QString& name, const QString& text)
{
    auto* control = new Control(text, parent);
    control->setObjectName(name);
    return control;
}

} // namespace SalesPeriodDialogLayout

SalesPeriodDialog::SalesPeriodDialog(qevClsVoreClient& client, qint32 user, const Texts& texts,
                                     QWidget* parent)
    : QDialog(parent), m_client(client), m_user(user)
{
    setWindowTitle(texts.caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint & ~Qt::WindowMinimizeButtonHint);
    build();
    place();
    m_location->addItem(LanguageSwitch::isSpanish() ? texts.spanishAll
                                                    : QStringLiteral("All -- All Locations"),
                        QStringLiteral("*"));
    for (const auto& location : QXVclsSalesCommissionReport::locations(texts.withNA))
        m_location->addItem(location.id + QStringLiteral(" -- ") + location.name, location.id);
    m_location->setCurrentIndex(-1);
    m_starting->setDate(QDate::currentDate());
    m_ending->setDate(QDate::currentDate());
    if (LanguageSwitch::isSpanish())
        setSpanish(texts);
    connect(m_location, &QComboBox::currentIndexChanged, this, &SalesPeriodDialog::updateOk);
    connect(m_starting, &QDateEdit::dateChanged, this, &SalesPeriodDialog::updateOk);
    connect(m_ending, &QDateEdit::dateChanged, this, &SalesPeriodDialog::updateOk);
    connect(m_monthly, &QPushButton::clicked, this, &SalesPeriodDialog::Monthly);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        showReport(choice());
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    updateOk();
}

SalesPeriodDialog::~SalesPeriodDialog() = default;

void SalesPeriodDialog::build()
{
    using SalesPeriodDialogLayout::named;
    m_locationLabel =
        named<QLabel>(this, QStringLiteral("lblLocation"), QStringLiteral("Location"));
    m_location = new QComboBox(this);
    m_location->setObjectName(QStringLiteral("cboLocation"));
    m_startingLabel =
        named<QLabel>(this, QStringLiteral("lblStarting"), QStringLiteral("Starting"));
    m_starting = new QDateEdit(this);
    m_starting->setObjectName(QStringLiteral("dtpStarting"));
    m_starting->setCalendarPopup(true);
    m_throughLabel = named<QLabel>(this, QStringLiteral("lblThrough"), QStringLiteral("Through"));
    m_ending = new QDateEdit(this);
    m_ending->setObjectName(QStringLiteral("dtpEnding"));
    m_ending->setCalendarPopup(true);
    for (QDateEdit* picker : {m_starting, m_ending})
        picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    m_monthly = named<QPushButton>(this, QStringLiteral("cmbMonthly"), QStringLiteral("Monthly"));
    m_weekly = named<QPushButton>(this, QStringLiteral("cmbWeekly"), QStringLiteral("Weekly"));
    m_weekly->setEnabled(false);
    m_types =
        named<QGroupBox>(this, QStringLiteral("fraTypeofSale"), QStringLiteral("Type of Sale"));
    m_all = named<QRadioButton>(m_types, QStringLiteral("optAll"), QStringLiteral("All"));
    m_note = named<QRadioButton>(m_types, QStringLiteral("optNote"), QStringLiteral("Note"));
    m_retail = named<QRadioButton>(m_types, QStringLiteral("optRetail"), QStringLiteral("Retail"));
    m_wholesale =
        named<QRadioButton>(m_types, QStringLiteral("optWholesale"), QStringLiteral("Wholesale"));
    m_all->setChecked(true);
    m_ok = named<QPushButton>(this, QStringLiteral("cmdOk"), QStringLiteral("OK"));
    m_cancel = named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    for (QPushButton* button : {m_monthly, m_weekly, m_ok, m_cancel})
        button->setAutoDefault(false);
}

void SalesPeriodDialog::place()
{
    using SalesPeriodDialogLayout::placeAt;
    placeAt(m_locationLabel, 120, 120, 1215, 255);
    placeAt(m_location, 120, 375, 3615, 315);
    placeAt(m_startingLabel, 120, 840, 1215, 255);
    placeAt(m_starting, 120, 1095, 1695, 315);
    placeAt(m_throughLabel, 2040, 840, 1215, 255);
    placeAt(m_ending, 2040, 1095, 1695, 315);
    placeAt(m_monthly, 120, 1560, 1695, 375);
    placeAt(m_weekly, 2040, 1560, 1695, 375);
    placeAt(m_types, 3960, 120, 1815, 1815);
    placeAt(m_all, 120, 300, 1575, 315);
    placeAt(m_note, 120, 660, 1575, 315);
    placeAt(m_retail, 120, 1020, 1575, 315);
    placeAt(m_wholesale, 120, 1380, 1575, 315);
    placeAt(m_ok, 3000, 2160, 1275, 375);
    placeAt(m_cancel, 4500, 2160, 1275, 375);
    setFixedSize(fuvModControls::twipsToPixelsX(5895), fuvModControls::twipsToPixelsY(2655));
}

void SalesPeriodDialog::setSpanish(const Texts& texts)
{
    setWindowTitle(texts.spanishCaption);
    m_locationLabel->setText(QStringLiteral("Locacion"));
    m_startingLabel->setText(QStringLiteral("Comeneando"));
    m_throughLabel->setText(QStringLiteral("Terminando"));
    m_monthly->setText(QStringLiteral("Mensual"));
    m_weekly->setText(QStringLiteral("Semanal"));
    m_types->setTitle(QStringLiteral("Tipo de Venta"));
    m_all->setText(QStringLiteral("Todas"));
    m_note->setText(QStringLiteral("Nota"));
    m_retail->setText(QStringLiteral("Menudeo"));
    m_wholesale->setText(QStringLiteral("Mayoreo"));
    m_cancel->setText(QStringLiteral("Cancelar"));
}

void SalesPeriodDialog::keyPressEvent(QKeyEvent* event)
{
    // The dialog has no cancel button: a stray Escape closes nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SalesPeriodDialog::Monthly()
{
    const QDate start = MonthReportWindow::previousMonth(QDate::currentDate());
    m_starting->setDate(start);
    m_ending->setDate(start.addMonths(1).addDays(-1));
    updateOk();
}

void SalesPeriodDialog::updateOk()
{
    m_ok->setEnabled(m_location->currentIndex() >= 0 && m_ending->date() > m_starting->date());
}

SalesPeriodDialog::Choice SalesPeriodDialog::choice() const
{
    QString type = QStringLiteral("*");
    if (m_note->isChecked())
        type = QStringLiteral("Note");
    else if (m_retail->isChecked())
        type = QStringLiteral("Retail");
    else if (m_wholesale->isChecked())
        type = QStringLiteral("Wholesale");
    return {m_starting->date(), m_ending->date(), m_location->currentData().toString(), type};
}
