#include "contract/fuvModPrintContract.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvClsDataPair.h"
#include "common/fuvModDebug.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractFormPainter.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsPhone.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/fuvClsVehicle.h"
#include "platform/MessageBox.h"
#include "printing/fuvClsPrintSurface.h"
#include "printing/fuvModPrinting.h"

#include <QLocale>
#include <algorithm>
#include <functional>
#include <optional>

namespace fuvModPrintContract {

namespace {

const QString kLeft = QStringLiteral("left");
const QString kCenter = QStringLiteral("center");
const QString kRight = QStringLiteral("right");
constexpr double kDataPoints = 9.75;
constexpr double kDisclosurePoints = 12.75;

// None until an error was reported: a printer without a device name (the
// PDF file written without a printer) is told once as well.
std::optional<QString> g_lastErrorPrinter;

QString shortDate(const QDate& date)
{
    return ValueText::fromDate(date);
}

void text(fuvClsPrintSurface& s, const QString& value, double x, double y, const QString& align)
{
    fuvModPrinting::printTextAt(s, value, x, y, align);
}

void money(fuvClsPrintSurface& s, double value, double x, double y, const QString& align)
{
    fuvModPrinting::printCurrencyAt(s, value, x, y, align);
}

void rate(fuvClsPrintSurface& s, double value, double x, double y, const QString& align)
{
    fuvModPrinting::printPercentAt(s, value, x, y, align);
}

void setDataFont(fuvClsPrintSurface& surface, double points)
{
    QFont font(QStringLiteral("Courier New"));
    font.setBold(true);
    font.setPointSizeF(points);
    surface.setFont(font);
}

// A step that fails is reported once per printer and the page goes on with
// the next step, so the data is printed even when the form cannot be. A
// quiet step (the test switch is on) passes its failure over unreported.
bool runStep(const std::function<void()>& step, const QString& printerName, bool& failed,
             bool quiet = false)
{
    try {
        step();
        return true;
    } catch (const RaisedError& error) {
        if (quiet)
            return false;
        failed = true;
        if (g_lastErrorPrinter != printerName) {
            g_lastErrorPrinter = printerName;
            MessageBox::show(QStringLiteral("Error: %1\r\n%2\r\n\r\nError while printing contract "
                                            "image.   \r\nOnly contract data will be printed.   ")
                                 .arg(error.number())
                                 .arg(error.description()),
                             QStringLiteral("Printer Error"));
        }
        return false;
    }
}

// Legal paper the printer refused fails the page's paper step.
void runPaperStep(const fuvClsContractPrinters::Answer& paper, const QString& printerName,
                  bool& failed, bool quiet = false)
{
    if (paper.ok())
        return;
    runStep([&] { throw RaisedError(paper.number, paper.description); }, printerName, failed,
            quiet);
}

double totalDownPayment(const fuvClsAmountFinanced& amount)
{
    double total = amount.DownpaymentPlusRebate();
    if (amount.NetTradeInCredit() > 0)
        total += amount.TradeInCredit() - amount.TradeInPayoff() - amount.CashToBuyer();
    return total;
}

double tradeInDebt(const fuvClsAmountFinanced& amount)
{
    return amount.NetTradeInCredit() < 0 ? -amount.NetTradeInCredit() : 0.0;
}

} // namespace

void resetLastErrorPrinter()
{
    g_lastErrorPrinter.reset();
}

QString buyerNameLine(const fuvClsContract& contract)
{
    const fuvClsPerson& first = *contract.Buyer1();
    const fuvClsPerson& second = *contract.Buyer2();
    if (second.FirstName().isEmpty())
        return first.Name();
    const QString lead = first.LastName() == second.LastName() ? first.FirstName() : first.Name();
    return lead + QStringLiteral(" & ") + second.Name();
}

QString paymentDatesText(const fuvClsContract& contract)
{
    const fuvClsPaymentSchedule& schedule = *contract.PaymentSchedule();
    static const QStringList words{QStringLiteral("Monthly "), QStringLiteral("Semimonthly "),
                                   QStringLiteral("Biweekly "), QStringLiteral("Weekly ")};
    const qint32 period = schedule.PaymentPeriod();
    const QString word = period >= 0 && period < words.size() ? words[period] : QString();
    return word + QStringLiteral("payments beginning ") +
           ValueText::fromDate(schedule.Payment1Date()) + QStringLiteral(" and ending ") +
           ValueText::fromDate(schedule.paymentDate(schedule.NumberOfPayments())) +
           QLatin1Char('.');
}

QString payoffRecipients(double payoff, double cashToBuyer)
{
    QString line;
    if (payoff >= 0.005)
        line = QStringLiteral("Lienholder (") + fuvModPrinting::currencyText(payoff) +
               QLatin1Char(')');
    if (cashToBuyer >= 0.005) {
        if (!line.isEmpty())
            line += QStringLiteral(", ");
        line += QStringLiteral("Buyer (") + fuvModPrinting::currencyText(cashToBuyer) +
                QLatin1Char(')');
    }
    return line.isEmpty() ? QStringLiteral("---") : line;
}

void printContractData(fuvClsPrintSurface& s, const fuvClsContract& contract, double left,
                       double top, bool sample)
{
    fuvModPrinting::printTextAt(s, QString(), 0, 0, kLeft, left, top);
    setDataFont(s, kDataPoints);
    const fuvClsAmountFinanced& amount = *contract.AmountFinanced();
    const fuvClsPaymentSchedule& schedule = *contract.PaymentSchedule();

    text(s, shortDate(schedule.ContractDate()), 840, -4, kLeft);
    if (sample) {
        // The buyer block first, then the seller block, as on a real contract.
        for (const double x : {840.0, 6540.0})
            for (const double y : {285.0, 480.0, 670.0, 860.0})
                text(s, QStringLiteral("Sample Contract"), x, y, kLeft);
    } else {
        const fuvClsPerson& buyer = *contract.Buyer1();
        text(s, buyerNameLine(contract), 840, 285, kLeft);
        text(s, buyer.address()->Street(), 840, 480, kLeft);
        text(s, buyer.address()->City(), 840, 670, kLeft);
        text(s, buyer.address()->State(), 3660, 670, kLeft);
        text(s, buyer.address()->ZipCode(), 4730, 670, kLeft);
        text(s, buyer.HomePhone()->Number(), 790, 860, kLeft);
        const fuvClsCompany& seller = *contract.Seller();
        text(s, seller.Name(), 6550, 285, kLeft);
        text(s, seller.address()->Street(), 6550, 480, kLeft);
        text(s, seller.address()->City(), 6550, 670, kLeft);
        text(s, seller.address()->State(), 9370, 670, kLeft);
        text(s, seller.address()->ZipCode(), 10440, 670, kLeft);
        text(s, seller.Phone()->Number(), 6500, 860, kLeft);
    }

    const fuvClsVehicle& car = *contract.vehicle();
    text(s, car.StockId().left(6), 405, 2680, kCenter);
    text(s, QString::number(car.Year()), 1110, 2680, kCenter);
    text(s, car.Make()->value().toString(), 2230, 2680, kCenter);
    text(s, car.Model()->value().toString(), 3890, 2680, kCenter);
    text(s, car.Vin(), 5750, 2680, kCenter);
    text(s, car.Plates(), 7340, 2680, kCenter);
    text(s, QStringLiteral("Used"), 8730, 2680, kCenter);

    const QList<double> tradeInColumns{290, 1500, 3950, 6280, 10020};
    const QSharedPointer<fuvClsTradeIn> tradeIn = contract.TradeIn();
    if (amount.TradeInCredit() == 0 || tradeIn.isNull()) {
        for (const double x : tradeInColumns)
            text(s, QStringLiteral("---"), x, 3130, kLeft);
    } else {
        const int count = contract.TradeInList()->Count();
        if (count > 1)
            text(s, QStringLiteral("(1 of %1)").arg(count), 500, 2930, kLeft);
        const fuvClsVehicle& traded = *tradeIn->vehicle();
        text(s, QString::number(traded.Year()), 290, 3130, kLeft);
        text(s, traded.Make()->value().toString(), 1500, 3130, kLeft);
        text(s, traded.Model()->value().toString(), 3950, 3130, kLeft);
        text(s, traded.Vin(), 6280, 3130, kLeft);
        text(s, traded.Plates(), 10020, 3130, kLeft);
    }

    setDataFont(s, kDisclosurePoints);
    rate(s, contract.ContractApr(), 1600, 4360, kCenter);
    money(s, contract.FinanceCharge(), 3990, 4360, kCenter);
    money(s, amount.AmountFinanced(), 5790, 4360, kCenter);
    money(s, contract.TotalOfPayments(), 7880, 4360, kCenter);
    money(s, contract.TotalSalePrice(), 10180, 4360, kCenter);
    setDataFont(s, kDataPoints);

    money(s, amount.DownpaymentPlusRebate() + amount.NetTradeInCredit(), 9980, 4130, kLeft);
    // Each schedule column with its two empty rows, column by column: a
    // field that fails stops the page there.
    text(s, QString::number(schedule.NumberOfPayments()), 840, 5220, kCenter);
    for (const double y : {5470.0, 5720.0})
        text(s, QStringLiteral("---"), 840, y, kCenter);
    money(s, contract.ContractPayment(), 2300, 5220, kCenter);
    for (const double y : {5470.0, 5720.0})
        text(s, QStringLiteral("---"), 2300, y, kCenter);
    text(s, paymentDatesText(contract), 2970, 5220, kLeft);
    for (const double y : {5470.0, 5720.0})
        text(s, QStringLiteral("---"), 2970, y, kLeft);
    rate(s, 0.05, 740, 6420, kCenter);

    const fuvClsDeferredDownpayment& deferred = *amount.DeferredDownpayment();
    double ttl = 0;
    if (deferred.SalesTaxOnCashDownpayment())
        ttl += amount.SalesTaxOnCashDownpayment();
    if (deferred.SalesTaxAfterCashDownpayment())
        ttl += amount.SalesTaxAfterCashDownpayment();
    if (deferred.TitleFee())
        ttl += amount.TitleFee();
    if (deferred.LicenseFee())
        ttl += amount.LicenseFee();
    const QString due = shortDate(schedule.DeferredDate());
    text(s, fuvModPrinting::currencyText(ttl) + QStringLiteral(" TT&L "), 9650, 6590, kRight);
    text(s, due, 10450, 6590, kCenter);
    text(s,
         fuvModPrinting::currencyText(deferred.DeferredDownpayment() - ttl) +
             QStringLiteral(" Other"),
         9650, 6840, kRight);
    text(s, due, 10450, 6840, kCenter);
    text(s, QStringLiteral("---"), 8680, 7090, kRight);
    text(s, QStringLiteral("---"), 10450, 7090, kCenter);

    printItemization(s, contract);

    text(s, QStringLiteral("$500.00"), 11200, 14430, kRight);
    if (contract.ContractType() == 0)
        rate(s, contract.LoanApr(), 5200, 15710, kCenter);
}

void printItemization(fuvClsPrintSurface& s, const fuvClsContract& contract)
{
    const fuvClsAmountFinanced& a = *contract.AmountFinanced();
    const double down = totalDownPayment(a);
    money(s, a.CashPrice(), 11120, 7460, kRight);
    money(s, a.CashDownpayment(), 9900, 7820, kRight);
    money(s, a.DeferredDownpayment()->DeferredDownpayment(), 9900, 8010, kRight);
    money(s, a.ManufacturersRebate(), 9900, 8180, kRight);
    money(s, a.TradeInCredit(), 8680, 8370, kRight);
    text(s, payoffRecipients(a.TradeInPayoff(), a.CashToBuyer()), 1800, 8540, kLeft);
    money(s, a.TradeInPayoff() + a.CashToBuyer(), 8680, 8540, kRight);
    money(s, std::max(a.NetTradeInCredit(), 0.0), 9900, 8730, kRight);
    money(s, down, 11120, 8900, kRight);
    money(s, a.CashPrice() - down, 11120, 9070, kRight);
    money(s, tradeInDebt(a), 9900, 9480, kRight);
    money(s, a.VehicleInsurance(), 9900, 9660, kRight);
    money(s, a.CreditInsurance(), 9900, 10000, kRight);
    money(s, a.DealersInventoryTax(), 9900, 10525, kRight);
    money(s, a.TotalSalesTax(), 9900, 10695, kRight);
    money(s, a.LicenseFee() + a.EtagFee(), 9900, 11030, kRight);
    money(s, a.TitleFee(), 9900, 11205, kRight);
    money(s, a.StateInspection(), 9900, 11380, kRight);
    money(s, a.DeputyServiceFee(), 9900, 11555, kRight);
    money(s, a.DocumentaryFee(), 9900, 12080, kRight);
    money(s, a.TotalItemizedCharges() + tradeInDebt(a) + a.TotalSalesTax(), 11120, 13105, kRight);
    money(s, a.AmountFinanced(), 11120, 13395, kRight);
}

void printContractPage(fuvClsPrintSurface* surface, const fuvClsContract* contract, bool sample,
                       int printerType, double xOffsetInches, double yOffsetInches,
                       fuvClsContractFormPainter& form, const QString& printerName,
                       const fuvClsContractPrinters::Answer& paper)
{
    const double left = xOffsetInches * fuvModPrinting::twipsPerInch;
    const double top = yOffsetInches * fuvModPrinting::twipsPerInch;
    if (surface == nullptr)
        return;
    bool failed = false;
    const bool quiet = fuvModDebug::isDebug();
    runPaperStep(paper, printerName, failed, quiet);
    if (printerType == 0 && !failed) {
        const int type = contract != nullptr ? contract->ContractType() : 0;
        runStep([&] { form.paintFront(*surface, type, left, top); }, printerName, failed, quiet);
    }
    if (contract == nullptr)
        return;
    runStep([&] { printContractData(*surface, *contract, left, top, sample); }, printerName, failed,
            quiet);
    fuvModPrinting::printTextAt(*surface, QString(), 0, 0, kLeft, 0.0, 0.0);
}

void printContractBack(fuvClsPrintSurface* surface, int printerType,
                       fuvClsContractFormPainter& form, const QString& printerName,
                       const fuvClsContractPrinters::Answer& paper)
{
    if (surface == nullptr)
        return;
    bool failed = false;
    runPaperStep(paper, printerName, failed);
    if (printerType == 0 && !failed)
        runStep([&] { form.paintBack(*surface); }, printerName, failed);
}

} // namespace fuvModPrintContract
