#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "deal/BillOfSaleForm.h"
#include "deal/DealPaperForm.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealPrintouts.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "printing/fuvClsPreviewPort.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "printing/fuvModPrinting.h"

namespace qevClsDealBillOfSale {

const QString& crlf()
{
    static const QString text = QStringLiteral("\r\n");
    return text;
}

// A box meant for one line is never lower than the line the font measures:
// the form's one-line boxes are 225 twips, while the monospaced face that
// stands in for Courier New measures a twip or two more.
void moveTo(fuvCtlPainter& painter, const QString& field)
{
    const QRectF box = BillOfSaleForm::sheet().box(field);
    const double height = qMax(box.height(), painter.TextHeight(QStringLiteral("Q")));
    painter.TextBounds()->Move(box.left(), box.top(), box.width(), height);
}

void put(fuvCtlPainter& painter, const QString& field, QString text)
{
    moveTo(painter, field);
    painter.DrawText(text);
}

// One line per amount, each in the currency form.
QString amounts(std::initializer_list<double> values)
{
    QStringList lines;
    for (const double value : values)
        lines.append(fuvModPrinting::currencyText(value));
    return lines.join(crlf());
}

const QString& notice()
{
    static const QString text = QStringLiteral(
        "A DOCUMENTARY FEE IS NOT AN OFFICAL FEE.  A DOCUMENTARY FEE IS NOT REQUIRED BY LAW, BUT "
        "MAY BE CHARGED TO BUYERS FOR HANDLING DOCUMENTS AND PERFORMING SERVICES RELATING TO THE "
        "CLOSING OF A SALE.  A DOCUMENTARY FEE MAY NOT EXCEED A REASONABLE AMOUNT AGREED TO BY THE "
        "PARTIES.  THIS NOTICE IS REQUIRED BY LAW.  UN HONORARIO DE DOCUMENTACION NO ES UN "
        "HONORARIO OFICIAL.  UN HONORARIO DE DOCUMENTACION NO ES REQUERIDO POR LA LEY, PERO PUEDE "
        "SER CARGADA AL COMPRADOR COMO GASTOS DE MANEJO DE DOCUMENTOS RELACIONADOS CON UNA VENTA.  "
        "UN HONORARIO DE DOCUMENTACION NO PUEDE EXCEDER UNA CANTIDAD RAZONABLE ACORDADA POR LAS "
        "PARTES.  ESTA NOTIFICACION ES REQUERIDA POR LA LEY.");
    return text;
}

} // namespace qevClsDealBillOfSale

qevClsDealPrintouts& qevClsDeal::printouts() const
{
    if (!m_printouts)
        m_printouts = std::make_shared<qevClsDealPrintouts>();
    return *m_printouts;
}

void qevClsDeal::PrintBillOfSale2(std::optional<double> left, std::optional<double> top,
                                  QObject* owner)
{
    qevClsDealPrintouts& state = printouts();
    if (state.frmBoSPrintPreview && state.frmBoSPrintPreview->isOpen()) {
        state.frmBoSPrintPreview->setFocus();
        return;
    }
    fuvClsPreviewPort::Document document;
    document.caption = QStringLiteral("Print Preview - Bill of Sale");
    document.stockId = qevClsDealPrintouts::stockShown(*this);
    document.pageCount = 1;
    document.enableEdit = false;
    document.paintPage = [this](qint16, fuvCtlPainter& painter) {
        BoSPaint(painter);
    };
    state.frmBoSPrintPreview = fuvClsPreviewPort::current().create(document);
    state.frmBoSPrintPreview->display(left, top, owner, false);
}

void qevClsDeal::BoSPaint(fuvCtlPainter& painter) const
{
    using qevClsDealBillOfSale::amounts;
    using qevClsDealBillOfSale::crlf;
    using qevClsDealBillOfSale::put;
    constexpr int kLeft = 0;
    constexpr int kRight = 1;

    painter.setFillMode(1);
    painter.SetFont(QStringLiteral("Courier New"), 10, true, false, false, false);
    painter.setSpacing(0.87);
    const double lineHeight = painter.TextHeight(QStringLiteral("Q"));
    if (!printouts().billOfSaleImage.draw(painter, qevClsDealPrintouts::formPage()))
        BillOfSaleForm::sheet().draw(painter, lineHeight);
    painter.SetFont(QStringLiteral("Courier New"), 10, true, false, false, false);
    painter.setSpacing(0.87);
    painter.setAlignment(kLeft);

    put(painter, QStringLiteral("sellDate"), ValueText::fromDate(SellDate()));
    const qevClsPerson& buyer1 = buyer().Buyer1();
    const qevClsAddress& home = *buyer1.address();
    put(painter, QStringLiteral("buyer"),
        buyer1.FullName(false) + crlf() + home.Street() + crlf() + home.City() + crlf() +
            buyer1.Phone()->Number());
    put(painter, QStringLiteral("buyerState"), home.State());
    put(painter, QStringLiteral("buyerZip"), home.zip());

    qevClsDealer seller;
    seller.fromID(location());
    const qevClsAddress& lot = seller.address();
    put(painter, QStringLiteral("location"),
        seller.companyName() + crlf() + lot.Street() + crlf() + lot.City() + crlf() +
            seller.Phone1().Number());
    put(painter, QStringLiteral("locationState"), lot.State());
    put(painter, QStringLiteral("locationZip"), lot.zip());

    qevClsCar& vehicle = car();
    put(painter, QStringLiteral("stockId"), vehicle.StockId().left(6));
    put(painter, QStringLiteral("year"), QString::number(vehicle.Year()));
    put(painter, QStringLiteral("make"), vehicle.Make());
    put(painter, QStringLiteral("model"), vehicle.Model());
    put(painter, QStringLiteral("vin"), vehicle.Vin());
    put(painter, QStringLiteral("plate"), vehicle.LicensePlateNumber());
    vehicle.color().fromVin(vehicle.Vin());
    vehicle.color().loadColors();
    put(painter, QStringLiteral("colors"), vehicle.color().Colors());
    vehicle.Features().fromVin(vehicle.Vin());
    vehicle.Features().loadFeatures();
    put(painter, QStringLiteral("features"), vehicle.Features().Features());

    // Only the first trade-in has a line on the form; the amounts below
    // still sum them all.
    if (TradeIn().Count() > 0) {
        const qevClsCar& traded = TradeIn().NewEnum().first()->theTradeIn();
        put(painter, QStringLiteral("tradeYear"), QString::number(traded.Year()));
        put(painter, QStringLiteral("tradeMake"), traded.Make());
        put(painter, QStringLiteral("tradeModel"), traded.Model());
        put(painter, QStringLiteral("tradeVin"), traded.Vin());
        put(painter, QStringLiteral("tradePlate"), traded.LicensePlateNumber());
    }

    const qevClsItemizedCharges& charges = itemized();
    const double invTax = calcInvTax();
    const double salesTax = calcSalesTax();
    const double contractCharges = charges.TotalContractCharges();
    const double actualTotal = calcActualBOSTotal();
    painter.setAlignment(kRight);
    painter.setSpacing(0.8);
    put(painter, QStringLiteral("columnA"),
        amounts({Price(), charges.OptionalEquipmentAndAccessories(), TradeIn().TradeInCredit(),
                 TradeIn().TradeInPayoff().value_or(0),
                 actualTotal - fuvModMath::roundTo(invTax, 2) - contractCharges - salesTax}));
    painter.setSpacing(0.85);
    put(painter, QStringLiteral("columnB"),
        amounts({charges.DocumentaryFee(), invTax, salesTax, charges.LicenseFee(),
                 charges.TitleFee(), 0.0, charges.EtagFee()}) +
            crlf());
    put(painter, QStringLiteral("columnC"),
        fuvModPrinting::currencyText(contractCharges + invTax + salesTax) + crlf() + crlf() +
            amounts({actualTotal, totalDeposits(), calcCOD(), miscTable().cashDealPayment()}));

    // The last amount is still pending: it is laid out right-aligned first.
    painter.FlushText();
    painter.setAlignment(kLeft);
    painter.setSpacing(0.87);
    // The due date is drawn whether or not a payment is still owed.
    put(painter, QStringLiteral("dueDate"),
        ValueText::fromDate(miscTable().cashDealPaymentDueDate()));

    // A white strip under the label, so the label reads on any background.
    painter.TextBounds()->Move(500, 3806, 4200, 1200);
    fuvClsRectangle strip;
    strip.Move(15, 0, 1245, 200);
    painter.FillBox(strip, 16777215);

    painter.SetFont(QStringLiteral("Times New Roman"), 8, false, false, false, false);
    painter.setSpacing(0.85);
    put(painter, QStringLiteral("feeLabel"), QStringLiteral("Documentary Fee"));
    put(painter, QStringLiteral("notice"), qevClsDealBillOfSale::notice());
    painter.FlushText();
}
