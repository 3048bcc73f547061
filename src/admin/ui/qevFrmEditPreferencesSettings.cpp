// The settings frames of the "Default Values" tab: fees, late-fee defaults,
// price display, administrator password and the credit-report thresholds.
#include "admin/ui/qevFrmEditPreferences.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/WindowBusySpan.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsLateHandler.h"
#include "deal/qevClsTax.h"
#include "platform/MessageBox.h"
#include "reports/qevClsReportDefaults.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

fuvCtlNumberBox* numberBox(const QString& name, const QString& format, double max, QWidget* parent)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setObjectName(name);
    box->setMax(max);
    box->setMinimumHeight(24);
    if (!format.isEmpty())
        box->setDataFormat(format);
    return box;
}

// Whole numbers are taken as the nearest 16-bit integer, halves to even.
qint16 wholeNumber(const fuvCtlNumberBox* box)
{
    const double rounded = std::nearbyint(box->value());
    return qint16(std::clamp(rounded, -32768.0, 32767.0));
}

QString general(double value)
{
    return QString::number(value, 'g', 15);
}

// The largest number a tax-rate box lets through while typing.
constexpr double typedRateLimit = 100;

// A rate is kept as a fraction of the price; 1 or more is a percentage typed.
void checkRateFraction(double rate, const QString& label, qevClsErrorMsgs& errors)
{
    if (rate >= 1)
        errors.Add(label + QStringLiteral(" rate must be less than 1: a rate is typed as a "
                                          "fraction (6.25 % as 0.0625)."));
}

QPushButton* button(const QString& name, QWidget* parent)
{
    auto* push = new QPushButton(parent);
    push->setObjectName(name);
    return push;
}

} // namespace

void qevFrmEditPreferences::buildDefaultsTab(QWidget* tab)
{
    auto* outer = new QGridLayout(tab);

    auto* fees = new QGroupBox(tab);
    fees->setObjectName(QStringLiteral("fmeFees"));
    caption(fees, QStringLiteral("Fees"), QStringLiteral("Cuotas"));
    auto* feesGrid = new QGridLayout(fees);
    // The rate boxes take what is typed, a percentage too, so that a rate
    // of 1 or more is refused with a word on how to type it rather than
    // losing its first digit while typed.
    numAddInventoryTax = numberBox(QStringLiteral("numAddInventoryTax"), QStringLiteral("0.000000"),
                                   typedRateLimit, fees);
    numAddCarSalesTax = numberBox(QStringLiteral("numAddCarSalesTax"), QStringLiteral("0.00000"),
                                  typedRateLimit, fees);
    numSalesTax =
        numberBox(QStringLiteral("numSalesTax"), QStringLiteral("0.00000"), typedRateLimit, fees);
    numRepoFee =
        numberBox(QStringLiteral("numRepoFee"), QStringLiteral("$#,##0.00"), 1000000, fees);
    feesGrid->addWidget(label(QStringLiteral("lblInventoryTax1"), QStringLiteral("Inventory Tax"),
                              QStringLiteral("Impuesto por Inventario")),
                        0, 0);
    feesGrid->addWidget(numAddInventoryTax, 0, 1);
    feesGrid->addWidget(label(QStringLiteral("lblCarSalesTax0"), QStringLiteral("Car Sales Tax"),
                              QStringLiteral("Impuesto por Venta de Vehículo")),
                        1, 0);
    feesGrid->addWidget(numAddCarSalesTax, 1, 1);
    feesGrid->addWidget(label(QStringLiteral("lblSalesTax0"), QStringLiteral("Sales Tax"),
                              QStringLiteral("Impuesto por Ventas")),
                        2, 0);
    feesGrid->addWidget(numSalesTax, 2, 1);
    feesGrid->addWidget(label(QStringLiteral("lblRepoFee"), QStringLiteral("Repo Fee"),
                              QStringLiteral("Impuesto por Repocision")),
                        3, 0);
    feesGrid->addWidget(numRepoFee, 3, 1);
    cmdUpdateFees = button(QStringLiteral("cmdUpdateFees"), fees);
    caption(cmdUpdateFees, QStringLiteral("Update"), QStringLiteral("Actualizar"));
    feesGrid->addWidget(cmdUpdateFees, 4, 1);
    outer->addWidget(fees, 0, 0);

    auto* late = new QGroupBox(tab);
    late->setObjectName(QStringLiteral("fmeLateInfo"));
    caption(late, QStringLiteral("Default Late Information"),
            QStringLiteral("Informacion Predeterminada por Retraso"));
    auto* lateGrid = new QGridLayout(late);
    numLateRate = numberBox(QStringLiteral("numLateRate"), QStringLiteral("0.00%"), 1000, late);
    numMinLateAmount =
        numberBox(QStringLiteral("numMinLateAmount"), QStringLiteral("$#,##0.00"), 1000000, late);
    numMinLateDays = numberBox(QStringLiteral("numMinLateDays"), QStringLiteral("0"), 32767, late);
    chkChargeLateFees = new QCheckBox(late);
    chkChargeLateFees->setObjectName(QStringLiteral("chkChargeLateFees"));
    caption(chkChargeLateFees, QStringLiteral("Charge Late Fees"),
            QStringLiteral("Cobrar cuota por Retraso"));
    lateGrid->addWidget(label(QStringLiteral("Label4"), QStringLiteral("Late Rate"),
                              QStringLiteral("Cuota por Retraso")),
                        0, 0);
    lateGrid->addWidget(numLateRate, 0, 1);
    lateGrid->addWidget(label(QStringLiteral("lblMinLateAmount"), QStringLiteral("Min Late Amount"),
                              QStringLiteral("Cantidad Minima por Retraso")),
                        1, 0);
    lateGrid->addWidget(numMinLateAmount, 1, 1);
    lateGrid->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Min Late Days"),
                              QStringLiteral("Dias Minimos por Retraso")),
                        2, 0);
    lateGrid->addWidget(numMinLateDays, 2, 1);
    lateGrid->addWidget(chkChargeLateFees, 3, 1);
    cmdEditDefaultLateInfo = button(QStringLiteral("cmdEditDefaultLateInfo"), late);
    caption(cmdEditDefaultLateInfo, QStringLiteral("Edit Default Late Info"),
            QStringLiteral("Editar Informacion por Retraso"));
    lateGrid->addWidget(cmdEditDefaultLateInfo, 4, 1);
    outer->addWidget(late, 1, 0);

    auto* price = new QGroupBox(tab);
    price->setObjectName(QStringLiteral("fmePriceACV"));
    caption(price, QStringLiteral("Price/ACV"), QStringLiteral("Precio/ACV"));
    auto* priceBox = new QVBoxLayout(price);
    optShowPriceForNonAdmin = new QRadioButton(price);
    optShowPriceForNonAdmin->setObjectName(QStringLiteral("optShowPriceForNonAdmin"));
    caption(optShowPriceForNonAdmin, QStringLiteral("Show Price for non-Admin users"),
            QStringLiteral("Mostrar precio para usarios no administrativos"));
    optshowACV = new QRadioButton(price);
    optshowACV->setObjectName(QStringLiteral("optshowACV"));
    caption(optshowACV, QStringLiteral("Show ACV for non-Admin users"),
            QStringLiteral("Mostrar ACV para usarios no administrativos"));
    optshowACV->setChecked(true);
    cmdUpdateACV = button(QStringLiteral("cmdUpdateACV"), price);
    caption(cmdUpdateACV, QStringLiteral("Update"), QStringLiteral("Actualizar"));
    priceBox->addWidget(optShowPriceForNonAdmin);
    priceBox->addWidget(optshowACV);
    priceBox->addWidget(cmdUpdateACV);
    outer->addWidget(price, 2, 0);

    auto* admin = new QGroupBox(tab);
    admin->setObjectName(QStringLiteral("fmeAdminPwd"));
    caption(admin, QStringLiteral("Admin Password"), QStringLiteral("Contraseña Administrativa"));
    auto* adminGrid = new QGridLayout(admin);
    const auto passwordLine = [admin](const QString& name) {
        auto* box = new QLineEdit(admin);
        box->setObjectName(name);
        box->setEchoMode(QLineEdit::Password);
        return box;
    };
    // The current password first: only who knows it may replace it.
    txtCurrentAdminPwd = passwordLine(QStringLiteral("txtCurrentAdminPwd"));
    txtAdminPwd = passwordLine(QStringLiteral("txtAdminPwd"));
    txtConfirmAdminPwd = passwordLine(QStringLiteral("txtConfirmAdminPwd"));
    adminGrid->addWidget(label(QStringLiteral("lblCurrentAdminPwd"),
                               QStringLiteral("Current Password"),
                               QStringLiteral("Contraseña Actual")),
                         0, 0);
    adminGrid->addWidget(txtCurrentAdminPwd, 0, 1);
    adminGrid->addWidget(label(QStringLiteral("lblAdminPwd"), QStringLiteral("Password"),
                               QStringLiteral("Contraseña")),
                         1, 0);
    adminGrid->addWidget(txtAdminPwd, 1, 1);
    adminGrid->addWidget(label(QStringLiteral("lblConfirmAdminPwd"),
                               QStringLiteral("Confirm Password"),
                               QStringLiteral("Confirmar Contraseña")),
                         2, 0);
    adminGrid->addWidget(txtConfirmAdminPwd, 2, 1);
    cmdUpdatePwd = button(QStringLiteral("cmdUpdatePwd"), admin);
    caption(cmdUpdatePwd, QStringLiteral("Update"), QStringLiteral("Actualizar"));
    adminGrid->addWidget(cmdUpdatePwd, 3, 1);
    outer->addWidget(admin, 3, 0);

    auto* report = new QGroupBox(tab);
    report->setObjectName(QStringLiteral("fmeReportValues"));
    report->setTitle(QStringLiteral("Report Values"));
    auto* reportGrid = new QGridLayout(report);
    reportGrid->addWidget(new QLabel(QStringLiteral("Good Credit"), report), 0, 1);
    reportGrid->addWidget(new QLabel(QStringLiteral("Bad Credit"), report), 0, 2);
    numMaxMonthsGood = numberBox(QStringLiteral("numMaxMonthsGood"), QString(), 12, report);
    numMaxMonthsBad = numberBox(QStringLiteral("numMaxMonthsBad"), QString(), 12, report);
    numMaxDaysGood = numberBox(QStringLiteral("numMaxDaysGood"), QString(), 32767, report);
    numMaxDaysBAd = numberBox(QStringLiteral("numMaxDaysBAd"), QString(), 32767, report);
    numMaxNumberGood = numberBox(QStringLiteral("numMaxNumberGood"), QString(), 32767, report);
    numMaxNumberBad = numberBox(QStringLiteral("numMaxNumberBad"), QString(), 32767, report);
    const struct {
        const char* text;
        fuvCtlNumberBox* good;
        fuvCtlNumberBox* bad;
    } reportRows[] = {
        {"Min Months Since Contract Date", numMaxMonthsGood, numMaxMonthsBad},
        {"Max Days Late per Payment", numMaxDaysGood, numMaxDaysBAd},
        {"Max Number of Payments Late", numMaxNumberGood, numMaxNumberBad},
    };
    int row = 1;
    for (const auto& line : reportRows) {
        reportGrid->addWidget(new QLabel(QString::fromUtf8(line.text), report), row, 0);
        reportGrid->addWidget(line.good, row, 1);
        reportGrid->addWidget(line.bad, row++, 2);
    }
    cmdUpdateReportDefaults = button(QStringLiteral("cmdUpdateReportDefaults"), report);
    cmdUpdateReportDefaults->setText(QStringLiteral("Update"));
    reportGrid->addWidget(cmdUpdateReportDefaults, row, 2);
    outer->addWidget(report, 4, 0);

    QWidget* places = new QWidget(tab);
    buildPlacesFrames(places);
    outer->addWidget(places, 0, 1, 5, 1);
    outer->setRowStretch(5, 1);

    connect(cmdUpdateFees, &QPushButton::clicked, this, [this] { updateFeesClicked(); });
    connect(cmdEditDefaultLateInfo, &QPushButton::clicked, this, [this] { editLateInfoClicked(); });
    connect(cmdUpdateACV, &QPushButton::clicked, this, [this] { updateAcvClicked(); });
    connect(cmdUpdatePwd, &QPushButton::clicked, this, [this] { updateAdminPwdClicked(); });
    connect(cmdUpdateReportDefaults, &QPushButton::clicked, this,
            [this] { updateReportDefaultsClicked(); });
}

void qevFrmEditPreferences::loadSettings()
{
    qevClsReportDefaults thresholds;
    thresholds.fromDB();
    numMaxDaysBAd->setValue(thresholds.BadMaxLateDays());
    numMaxDaysGood->setValue(thresholds.GoodMaxLateDays());
    numMaxMonthsBad->setValue(thresholds.BadMaxMonths());
    numMaxMonthsGood->setValue(thresholds.GoodMaxMonths());
    numMaxNumberBad->setValue(thresholds.BadMaxPayments());
    numMaxNumberGood->setValue(thresholds.GoodMaxPayments());
    numRepoFee->setValue(qevClsItemizedCharges::getDefaultRepoFee());
    // The Price/ACV choice is not read back: the window opens on ACV and a
    // reload leaves whatever the administrator picked.
}

void qevFrmEditPreferences::updateFeesClicked()
{
    if (disabled())
        return;
    WindowBusySpan busy(this);
    qevClsTax inventory;
    inventory.setTypeOfTax(3);
    inventory.setTaxRate(numAddInventoryTax->value());
    qevClsTax carSales;
    carSales.setTypeOfTax(1);
    carSales.setTaxRate(numAddCarSalesTax->value());
    qevClsTax sales;
    sales.setTypeOfTax(2);
    sales.setTaxRate(numSalesTax->value());
    qevClsErrorMsgs refused;
    checkRateFraction(inventory.TaxRate(), QStringLiteral("Inventory Tax"), refused);
    checkRateFraction(carSales.TaxRate(), QStringLiteral("Car Sales Tax"), refused);
    checkRateFraction(sales.TaxRate(), QStringLiteral("Sales Tax"), refused);
    if (!refused.isEmpty()) {
        MessageBox::error(refused.Display());
        return;
    }
    qevClsErrorMsgs requested;
    if (inventory.TaxRate() != 0)
        requested.Add(QStringLiteral("Add Inventory Tax Rate of ") + general(inventory.TaxRate()));
    if (carSales.TaxRate() != 0)
        requested.Add(QStringLiteral("Add Car Sales Tax Rate of ") + general(carSales.TaxRate()));
    if (sales.TaxRate() != 0)
        requested.Add(QStringLiteral("Add Sales Tax Rate of ") + general(sales.TaxRate()));
    requested.Add(QStringLiteral("Change Default Repo Fee to: ") + general(numRepoFee->value()));
    if (!MessageBox::confirm(QStringLiteral("You are requesting the following updates [\r\n") +
                             requested.Display() + QStringLiteral("\r\n] Correct?")))
        return;
    qevClsErrorMsgs errmsgs;
    if (!m_client.addFees(m_user, inventory, sales, carSales, numRepoFee->value(), errmsgs)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errmsgs.Display());
        return;
    }
    MessageBox::success(qevModMessages::addedMessage(QStringLiteral("Updated")));
    busy.end();
    loadPreferences(false);
}

void qevFrmEditPreferences::editLateInfoClicked()
{
    if (disabled())
        return;
    WindowBusySpan busy(this);
    const qevClsLateHandler bounds;
    const double legalRate = bounds.getleagallaterate();
    const qint32 legalDays = qint32(std::nearbyint(bounds.getLeagalLateDays()));
    qevClsErrorMsgs errmsgs;
    if (numLateRate->value() > legalRate)
        errmsgs.Add(QStringLiteral("Late Rate cannot be more than ") + general(legalRate));
    if (numMinLateDays->value() < legalDays)
        errmsgs.Add(QStringLiteral("Late Day Min must be at least ") + general(legalDays) +
                    QStringLiteral(" days."));
    if (!errmsgs.isEmpty()) {
        MessageBox::error(errmsgs.Display());
        return;
    }
    qevClsLateHandler late;
    late.chargeLateFees = chkChargeLateFees->isChecked();
    late.minlateAmout = numMinLateAmount->value();
    late.minLateDays = wholeNumber(numMinLateDays);
    late.lateRate = numLateRate->value();
    if (m_client.editLateInfo(m_user, late, errmsgs))
        MessageBox::success(QStringLiteral("Late info updated!"));
    else
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errmsgs.Display());
}

void qevFrmEditPreferences::updateAcvClicked()
{
    qevClsErrorMsgs errmsgs;
    if (m_client.updateACV(m_user, optShowPriceForNonAdmin->isChecked(), optshowACV->isChecked(),
                           errmsgs))
        MessageBox::success(QStringLiteral("Updated!"));
    else
        MessageBox::error(errmsgs.Display());
}

void qevFrmEditPreferences::updateAdminPwdClicked()
{
    if (txtAdminPwd->text() != txtConfirmAdminPwd->text()) {
        MessageBox::inform(QStringLiteral("The password and the confirmation are not the same."));
        return;
    }
    qevClsErrorMsgs errmsgs;
    if (m_client.updateAdminPwd(m_user, txtCurrentAdminPwd->text(), txtAdminPwd->text(), errmsgs))
        MessageBox::success(QStringLiteral("Updated!"));
    else
        MessageBox::error(errmsgs.Display());
}

void qevFrmEditPreferences::updateReportDefaultsClicked()
{
    if (disabled())
        return;
    WindowBusySpan busy(this);
    qevClsReportDefaults thresholds;
    thresholds.setBadMaxLateDays(wholeNumber(numMaxDaysBAd));
    thresholds.setGoodMaxLateDays(wholeNumber(numMaxDaysGood));
    thresholds.setBadMaxMonths(wholeNumber(numMaxMonthsBad));
    thresholds.setGoodMaxMonths(wholeNumber(numMaxMonthsGood));
    thresholds.setBadMaxPayments(wholeNumber(numMaxNumberBad));
    thresholds.setGoodMaxPayments(wholeNumber(numMaxNumberGood));
    qevClsErrorMsgs errmsgs;
    if (m_client.updateReportDefaults(m_user, thresholds, errmsgs))
        MessageBox::success(QStringLiteral("Updated!"));
    else
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + QStringLiteral(": ") +
                          errmsgs.Display());
}
