#include "forms/ui/qevFrmTitleInfo.h"

#include "common/qevModMessages.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "forms/FormTexts.h"
#include "forms/TitleApplicationForm.h"
#include "inventory/qevClsCar.h"
#include "platform/MessageBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qevFrmTitleInfoParts {

int px(int twips)
{
    return twips / 15;
}

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width = 1790)
{
    auto* caption = new QLabel(text, parent);
    // The old captions fit their places in a slightly smaller type.
    QFont small = caption->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    caption->setFont(small);
    caption->setGeometry(px(left), px(top), px(width), px(285));
    return caption;
}

QLineEdit* textBox(QWidget* parent, const char* name, int left, int top, int width = 2295)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(px(left), px(top), px(width), px(285));
    return box;
}

QRadioButton* option(QWidget* parent, QButtonGroup* group, const char* name, const QString& text,
                     int top, int width = 5700)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(px(120), px(top), px(width), px(255));
    group->addButton(button);
    return button;
}

} // namespace qevFrmTitleInfoParts

qevFrmTitleInfo::qevFrmTitleInfo(DealPicker picker, QWidget* parent)
    : QDialog(parent), m_picker(std::move(picker)), m_deal(std::make_shared<qevClsDeal>())
{
    setWindowTitle(QStringLiteral("Title Application Information"));
    setObjectName(QStringLiteral("qevFrmTitleInfo"));
    // Wider than the old design: the surcharge options' captions are long
    // in this font.
    setFixedSize(qevFrmTitleInfoParts::px(10800), qevFrmTitleInfoParts::px(7860));
    build();
}

qevFrmTitleInfo::~qevFrmTitleInfo() = default;

fuvCtlNumberBox* qevFrmTitleInfo::numberBox(const char* name, const char* format, double max,
                                            int left, int top)
{
    using qevFrmTitleInfoParts::px;
    auto* box = new fuvCtlNumberBox(this);
    box->setObjectName(QString::fromLatin1(name));
    if (format)
        box->setDataFormat(QString::fromLatin1(format));
    box->setMax(max);
    box->setAlignment(1);
    box->setGeometry(px(left), px(top), px(1335), px(285));
    box->setShowText(false);
    // A value put in from outside shows as typing it would.
    connect(box, &fuvCtlNumberBox::Change, box, [box] {
        if (!box->hasFocus())
            box->setShowText(box->value() != 0);
    });
    box->installEventFilter(this);
    for (QWidget* child : box->findChildren<QWidget*>())
        child->installEventFilter(this);
    return box;
}

void qevFrmTitleInfo::build()
{
    using namespace qevFrmTitleInfoParts;
    label(this, QStringLiteral("Empty Weight"), 240, 200);
    m_numWeight = numberBox("numWeight", nullptr, 9999999, 2040, 200);
    label(this, QStringLiteral("Carrying Capacity"), 240, 560);
    m_numCapacity = numberBox("numCapacity", nullptr, 99999999, 2040, 560);
    label(this, QStringLiteral("Tonage"), 240, 960);
    m_numTonage = numberBox("numTonage", nullptr, 99999999, 2040, 960);
    label(this, QStringLiteral("Fair Market Value"), 240, 1320);
    m_numFairMarketValue = numberBox("numFairMarketValue", "0.00", 99999.99, 2040, 1320);
    label(this, QStringLiteral("Vehicle Unit Number"), 240, 1680);
    m_txtVehicleUnitNumber = textBox(this, "txtVehicleUnitNumber", 2040, 1680);
    label(this, QStringLiteral("Applicant County"), 240, 2040);
    m_txtApplicantcounty = textBox(this, "txtApplicantcounty", 2040, 2040);
    label(this, QStringLiteral("State tax is paid to"), 240, 2760);
    m_txtState = textBox(this, "txtState", 2040, 2760);
    m_txtState->setText(QStringLiteral("Texas"));
    label(this, QStringLiteral("Previous State"), 240, 3120);
    m_txtPreviousState = textBox(this, "txtPreviousState", 2040, 3120);
    label(this, QStringLiteral("Exemption"), 240, 3480);
    m_cboExemption = new QComboBox(this);
    m_cboExemption->setObjectName(QStringLiteral("cboExemption"));
    m_cboExemption->addItems(
        {QStringLiteral("Seller Financed"), QStringLiteral("Dealer Financed")});
    m_cboExemption->setGeometry(px(2040), px(3480), px(2295), px(315));
    QLabel* permit = label(this, QStringLiteral("Motor Vehicle Retailer's (Rental) Permit No."),
                           240, 3840, 1780);
    permit->setWordWrap(true);
    QFont smaller = permit->font();
    smaller.setPointSizeF(smaller.pointSizeF() * 0.85);
    permit->setFont(smaller);
    permit->setGeometry(px(240), px(3760), px(1780), px(440));
    m_txtPermit = textBox(this, "txtPermit", 2040, 3840);
    label(this, QStringLiteral("Vehicle"), 240, 4200);
    m_txtVehicle = textBox(this, "txtVehicle", 2040, 4200, 4800);
    m_txtVehicle->setReadOnly(true);
    m_txtVehicle->setStyleSheet(QStringLiteral("background: palette(window)"));
    auto* choose = new QPushButton(QStringLiteral("Change Vehicle"), this);
    choose->setObjectName(QStringLiteral("cmdChooseVehicle"));
    choose->setGeometry(px(6960), px(4200), px(1800), px(315));
    connect(choose, &QPushButton::clicked, this, &qevFrmTitleInfo::changeVehicle);

    auto* penalty = new QGroupBox(QStringLiteral("Late Tax Payment Penalty"), this);
    penalty->setObjectName(QStringLiteral("fmeLatePenalty"));
    penalty->setGeometry(px(4560), px(0), px(6000), px(1140));
    auto* penalties = new QButtonGroup(penalty);
    m_optNone = option(penalty, penalties, "optNone", QStringLiteral("None"), 240);
    m_opt5 = option(penalty, penalties, "opt5", QStringLiteral("5 %"), 520);
    m_opt10 = option(penalty, penalties, "opt10", QStringLiteral("10%"), 800);
    m_optNone->setChecked(true);
    auto* emissions = new QGroupBox(QStringLiteral("Emmissions Surcharge"), this);
    emissions->setObjectName(QStringLiteral("fmeEmissionsSurcharge"));
    emissions->setGeometry(px(4560), px(1200), px(6000), px(1200));
    auto* surcharges = new QButtonGroup(emissions);
    m_optNoEmmis = option(emissions, surcharges, "optNoEmmis", QStringLiteral("None"), 240);
    m_opt2 = option(emissions, surcharges, "opt2",
                    QStringLiteral("2.5% (Diesel Vehicles 1996 and Older > 14000 lbs)"), 520);
    m_opt1Emmis = option(emissions, surcharges, "opt1Emmis",
                         QStringLiteral("1%  (Diesel Vehicles 1997 and Newer > 14000 lbs)"), 800);
    auto* located = new QGroupBox(QStringLiteral("Vehicle Physical Location"), this);
    located->setObjectName(QStringLiteral("fmePhysicalLoc"));
    located->setGeometry(px(4560), px(2520), px(4400), px(780));
    label(located, QStringLiteral("City, State Zip"), 120, 330, 1400);
    m_txtPhysicalLocation = textBox(located, "txtPhysicalLocation", 1560, 330, 2700);
    label(this, QStringLiteral("Tax Paid To State"), 4560, 3360, 1800);
    m_numTaxPaidToState = numberBox("numTaxPaidToState", "$#,##0.00", 999999.99, 6480, 3360);
    label(this, QStringLiteral("Rebate"), 4560, 3720, 1800);
    m_numRebate = numberBox("numRebate", "$#,##0.00", 99999.99, 6480, 3720);

    auto* registrant = new QGroupBox(QStringLiteral("Registrant"), this);
    registrant->setObjectName(QStringLiteral("fmeRegistrant"));
    registrant->setGeometry(px(120), px(4560), px(4560), px(1740));
    label(registrant, QStringLiteral("Name"), 120, 300, 1300);
    m_txtName = textBox(registrant, "txtName", 1500, 300, 2900);
    label(registrant, QStringLiteral("Street"), 120, 660, 1300);
    m_txtRegistrantStreet = textBox(registrant, "txtRegistrantStreet", 1500, 660, 2900);
    label(registrant, QStringLiteral("City, State Zip"), 120, 1020, 1300);
    m_txtCityStateZipRegistrant =
        textBox(registrant, "txtCityStateZipRegistrant", 1500, 1020, 2900);
    label(registrant, QStringLiteral("County"), 120, 1380, 1300);
    m_txtRegistrantCounty = textBox(registrant, "txtRegistrantCounty", 1500, 1380, 2900);
    m_chkOdoExempt = new QCheckBox(QStringLiteral("Odometer exempt"), this);
    m_chkOdoExempt->setObjectName(QStringLiteral("chkOdoExempt"));
    m_chkOdoExempt->setGeometry(px(5040), px(4800), px(2400), px(285));

    auto* lien = new QGroupBox(QStringLiteral("Lien Holder"), this);
    lien->setObjectName(QStringLiteral("fmeLienHolder"));
    lien->setGeometry(px(120), px(6360), px(7560), px(1440));
    label(lien, QStringLiteral("Name"), 120, 300, 700);
    m_txtLienName = textBox(lien, "txtLienName", 840, 300, 3000);
    label(lien, QStringLiteral("Street"), 120, 660, 700);
    m_txtLienStreet = textBox(lien, "txtLienStreet", 840, 660, 3000);
    label(lien, QStringLiteral("Ctiy, State, Zip"), 120, 1020, 1500);
    m_txtLienAddress = textBox(lien, "txtLienAddress", 1620, 1020, 2220);
    label(lien, QStringLiteral("Lien Date"), 4080, 300, 1200);
    m_dtpLienDate = new QDateEdit(QDate::currentDate(), lien);
    m_dtpLienDate->setObjectName(QStringLiteral("dtpLienDate"));
    m_dtpLienDate->setMinimumDate(QDate(1899, 12, 30));
    m_dtpLienDate->setCalendarPopup(true);
    m_dtpLienDate->setGeometry(px(5280), px(300), px(2000), px(315));

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setGeometry(px(7800), px(7440), px(1215), px(375));
    connect(okButton, &QPushButton::clicked, this, &qevFrmTitleInfo::ok);
}

void qevFrmTitleInfo::setDeal(std::shared_ptr<const qevClsDeal> deal)
{
    m_deal = deal ? std::move(deal) : std::make_shared<qevClsDeal>();
}

void qevFrmTitleInfo::setVehicle(const QString& text)
{
    m_txtVehicle->setText(text);
}

void qevFrmTitleInfo::attach(TitleApplicationForm* form, DealChanged changed)
{
    m_form = form;
    m_changed = std::move(changed);
}

void qevFrmTitleInfo::fillLienHolder(const TitleApplicationForm& form)
{
    m_txtLienAddress->setText(form.LienHolderCityStZip);
    m_txtLienName->setText(form.LienHolderName);
    m_txtLienStreet->setText(form.LienHolderAddress);
    m_dtpLienDate->setDate(form.LienDate);
}

bool qevFrmTitleInfo::ok()
{
    if (m_deal->stocknum() == -1) {
        MessageBox::show(qevModMessages::chooseMessage(QStringLiteral("deal")),
                         QStringLiteral("Please Choose."));
        return false;
    }
    if (m_form)
        writeTo(*m_form);
    hide();
    if (isModal())
        done(QDialog::Accepted);
    return true;
}

void qevFrmTitleInfo::writeTo(TitleApplicationForm& form) const
{
    form.Tonnage = FormTexts::unlessZero(m_numTonage->value());
    form.CarryingCap = FormTexts::unlessZero(m_numCapacity->value());
    form.emptyWeight = FormTexts::unlessZero(m_numWeight->value());
    form.ChargeEmissionsFee10 = m_opt1Emmis->isChecked();
    form.ChargeEmissionsFee25 = m_opt2->isChecked();
    form.lateTaxPenalty10 = m_opt10->isChecked();
    form.LateTaxPEnalty5 = m_opt5->isChecked();
    form.VehicleUnitNo = m_txtVehicleUnitNumber->text();
    form.MotorVehicleRetailersNo = m_txtPermit->text();
    form.ExemptionReason = m_cboExemption->currentText();
    form.NewResPrevState = m_txtPreviousState->text();
    form.StateTaxPaidTo = m_txtState->text();
    form.RegistrantAddress = m_txtRegistrantStreet->text();
    form.RegistrantCityStZip = m_txtCityStateZipRegistrant->text();
    form.RegistrantCounty = m_txtRegistrantCounty->text();
    form.ApplicantCounty = m_txtApplicantcounty->text();
    form.PhysicalVehicleLocation = m_txtPhysicalLocation->text();
    form.FairMktValDeduction = m_numFairMarketValue->value();
    form.RegistrantName = m_txtName->text();
    form.TaxAlreadyPAid = m_numTaxPaidToState->value();
    form.Rebate = m_numRebate->value();
    form.LienHolderAddress = m_txtLienStreet->text();
    form.LienHolderCityStZip = m_txtLienAddress->text();
    form.LienHolderName = m_txtLienName->text();
    form.LienDate = m_dtpLienDate->date();
    form.OdoExempt = m_chkOdoExempt->isChecked();
}

void qevFrmTitleInfo::changeVehicle()
{
    setDeal(nullptr);
    m_txtVehicle->clear();
    if (m_changed)
        m_changed(m_deal);
    if (m_picker)
        setDeal(m_picker());
    if (m_deal->stocknum() == -1)
        return;
    m_txtVehicle->setText(m_deal->car().carInfo());
    if (m_changed)
        m_changed(m_deal);
}

void qevFrmTitleInfo::closeEvent(QCloseEvent* event)
{
    if (okToQuit) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    ok();
}

void qevFrmTitleInfo::reject()
{
    // Escape closes the window as its close box does.
    if (okToQuit)
        QDialog::reject();
    else
        ok();
}

bool qevFrmTitleInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (fuvCtlNumberBox* box : {m_numWeight, m_numCapacity, m_numTonage, m_numFairMarketValue,
                                     m_numTaxPaidToState, m_numRebate}) {
            if (watched == box || (box && box->isAncestorOf(qobject_cast<QWidget*>(watched))))
                box->setShowText(event->type() == QEvent::FocusIn || box->value() != 0);
        }
    }
    return QDialog::eventFilter(watched, event);
}
