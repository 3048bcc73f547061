#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsStringList.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbException.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "repairs/RepairOrderForm.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairParts.h"

#include <QLocale>

namespace qevClsRepairOrderText {

// Printouts are in English: amounts with digit grouping and two decimals.
QString standard(double amount)
{
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(fuvModMath::roundTo(amount, 2), 'f', 2);
}

void put(fuvCtlPainter& painter, const QRectF& box, QString text, std::optional<int> alignment = {})
{
    painter.TextBounds()->Move(box.left(), box.top(), box.width(), box.height());
    if (alignment)
        painter.setAlignment(*alignment);
    painter.DrawText(text);
}

void putField(fuvCtlPainter& painter, const QString& field, const QString& text,
              std::optional<int> alignment = {})
{
    put(painter, RepairOrderForm::fieldBox(field), text, alignment);
}

QRectF rowBox(const QString& field, qint32 row)
{
    QRectF box = RepairOrderForm::fieldBox(field);
    box.moveTop(RepairOrderForm::kFirstRowTop + RepairOrderForm::kRowHeight * (row - 1));
    return box;
}

} // namespace qevClsRepairOrderText

void qevClsRepair::loadForOrder(qevClsDeal& deal) const
{
    // A paint runs again and again: a message from it would come back with
    // every paint, so the load's problems are not shown, and the page shows
    // what could be read (a stock number without a record prints the
    // defaults of the deal's parts).
    try {
        m_repairLocation->fromID(m_repairLocation->id());
    } catch (const DbException&) {
        // The location as it was.
    }
    deal.setClientInfoOnly(true);
    qevClsErrorMsgs loadMessages;
    try {
        deal.fromStock(stocknum, loadMessages, false);
    } catch (const DbException&) {
        // The parts read before the failure and the defaults of the rest.
    }
}

void qevClsRepair::RepairPaint(fuvCtlPainter& painter) const
{
    using qevClsRepairOrderText::put;
    using qevClsRepairOrderText::putField;
    using qevClsRepairOrderText::rowBox;
    using qevClsRepairOrderText::standard;
    constexpr int kLeft = 0;
    constexpr int kRight = 1;
    const QString crlf = QStringLiteral("\r\n");

    // What the bill names is read afresh on every paint, so the page shows
    // the stored state.
    qevClsDeal deal;
    loadForOrder(deal);
    const qevClsPerson& buyer = deal.buyer().Buyer1();
    qevClsCar& car = deal.car();

    painter.setFillMode(1);
    if (!m_orderImage.draw(painter, QRectF(0, 0, 11520, 15120)))
        RepairOrderForm::draw(painter);
    painter.SetFont(QStringLiteral("Courier New"), 10, true, false, false, false);

    // The date's box is one line of this font high, whatever the face
    // that stands in for Courier New measures.
    QRectF dateBox = RepairOrderForm::fieldBox(QStringLiteral("repairDate"));
    dateBox.setHeight(painter.TextHeight(QStringLiteral("Q")));
    put(painter, dateBox, ValueText::fromDate(repairDate), kLeft);
    const qevClsAddress& home = *buyer.address();
    // The closer spacing starts with the customer block, once its bounds
    // have taken over from the date's.
    const QRectF customerBox = RepairOrderForm::fieldBox(QStringLiteral("customer"));
    painter.TextBounds()->Move(customerBox.left(), customerBox.top(), customerBox.width(),
                               customerBox.height());
    painter.setSpacing(0.87);
    QString customer = buyer.FullName(false) + crlf + home.Street() + crlf + home.City() + crlf +
                       buyer.Phone()->Number();
    painter.DrawText(customer);
    putField(painter, QStringLiteral("customerState"), home.State());
    putField(painter, QStringLiteral("customerZip"), home.zip());
    const qevClsAddress& lot = m_repairLocation->address();
    putField(painter, QStringLiteral("location"),
             m_repairLocation->companyName() + crlf + lot.Street() + crlf + lot.City() + crlf +
                 m_repairLocation->Phone1().Number());
    putField(painter, QStringLiteral("locationState"), lot.State());
    putField(painter, QStringLiteral("locationZip"), lot.zip());
    putField(painter, QStringLiteral("stockId"), car.StockId().left(6));
    putField(painter, QStringLiteral("year"), QString::number(car.Year()));
    putField(painter, QStringLiteral("make"), car.Make());
    putField(painter, QStringLiteral("model"), car.Model());
    putField(painter, QStringLiteral("vin"), car.Vin());
    putField(painter, QStringLiteral("plate"), car.LicensePlateNumber());
    car.color().fromVin(car.Vin());
    car.color().loadColors();
    putField(painter, QStringLiteral("colors"), car.color().Colors());
    car.Features().fromVin(car.Vin());
    car.Features().loadFeatures();
    putField(painter, QStringLiteral("features"), car.Features().Features());

    qint32 row = 1;
    for (const auto& part : m_parts->NewEnum()) {
        put(painter, rowBox(QStringLiteral("partNumber"), row), part->partNumber(), kLeft);
        put(painter, rowBox(QStringLiteral("partName"), row), part->partName());
        put(painter, rowBox(QStringLiteral("quantity"), row), QString::number(part->quantity()),
            kRight);
        put(painter, rowBox(QStringLiteral("price"), row), standard(part->partprice()));
        put(painter, rowBox(QStringLiteral("amount"), row), standard(part->total()));
        ++row;
    }
    row = 1;
    for (const auto& service : m_services->NewEnum())
        put(painter, rowBox(QStringLiteral("service"), row++), service->value(), kLeft);

    putField(painter, QStringLiteral("labor"), standard(laborCost), kRight);
    putField(painter, QStringLiteral("partsTotal"), standard(m_parts->total()));
    putField(painter, QStringLiteral("outside"), standard(outSideCost));
    putField(painter, QStringLiteral("tax"), standard(totalTax()));
    putField(painter, QStringLiteral("total"), standard(total()));
    painter.FlushText();
    painter.setAlignment(kLeft);
}
