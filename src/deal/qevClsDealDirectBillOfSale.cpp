#include "common/ValueText.h"
#include "deal/DirectFormPrinter.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsColorList.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "platform/MessageBox.h"
#include "printing/fuvClsDirectPrintPort.h"
#include "printing/fuvClsPrintSurface.h"

#include <QFont>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace qevClsDealDirectBillOfSale {

QString buyerName(const qevClsPerson& buyer)
{
    return buyer.SSN().isEmpty() ? buyer.companyName()
                                 : buyer.FirstName() + QLatin1Char(' ') + buyer.LastName();
}

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

} // namespace qevClsDealDirectBillOfSale

void qevClsDeal::PrintBillOfSale(bool previewOnly) const
{
    using qevClsDealDirectBillOfSale::blanks;
    using qevClsDealDirectBillOfSale::buyerName;
    fuvClsDirectPrintPort& port = fuvClsDirectPrintPort::current();
    for (;;) {
        const qint16 copies =
            DirectFormPrinter::copiesOf(
                port.inputBox(
                    QStringLiteral("How many copies of Bill of Sale do you wish to print?"),
                    QStringLiteral("Bill of Sale"), QStringLiteral("2")))
                .value_or(0);
        if (copies == 0)
            return;
        try {
            QString failure;
            std::unique_ptr<fuvClsPrintSurface> job =
                port.startDocument(copies, QStringLiteral("Bill of Sale"), failure);
            if (!job)
                throw std::runtime_error(failure.toStdString());
            DirectFormPrinter p(*job);
            p.face(QStringLiteral("Tahoma"), false);
            p.italic(false);

            const qevClsPerson& buyer1 = buyer().Buyer1();
            const qevClsAddress& home = *buyer1.address();
            // Area 1: the buyer.
            p.at(QStringLiteral("SOLD TO:"), 2.8, 5);
            p.at(QStringLiteral("ADDRESS:"), 2.8, 6);
            p.at(buyerName(buyer1), 3.55, 5);
            p.at(home.Street(), 3.55, 6);
            p.at(DirectFormPrinter::cityLine(home), 3.55, 7);
            for (const double y : {6.0, 7.0, 8.0})
                p.line(3.5, y, 5.5);

            qevClsDealer seller;
            if (!previewOnly) {
                // Area 2a: the heading with the seller and the buyer's papers.
                seller.fromID(location());
                p.bold(true);
                p.at(QStringLiteral("CAR INVOICE "), 3.5, 0, 14);
                p.at(QStringLiteral("AND"), 3.75, 1.5, 14);
                p.at(QStringLiteral("BILL OF SALE"), 3.5, 3, 14);
                p.bold(false);
                p.at(seller.locationName(), 6.0, 1);
                p.at(seller.address().Street(), 6.0, 2);
                p.at(DirectFormPrinter::cityLine(seller.address()), 6.0, 3);
                p.setHeavy(true);
                p.line(0, 0, 8);
                p.setHeavy(false);
                p.at(QStringLiteral("S.S. No.:  "), 0.05, 1);
                p.at(QStringLiteral("D.L. No.: "), 0.05, 2);
                p.at(QStringLiteral("Date:"), 0.05, 4);
                if (!buyer1.SSN().isEmpty()) {
                    p.at(buyer1.SSN(), 0.75, 1);
                    p.at(buyer1.DriversLicense(), 0.75, 2);
                }
                p.at(ValueText::fromDate(SellDate()), 1.0, 4);
                for (const double y : {2.0, 3.0, 5.0})
                    p.line(0.5, y, 1.75);
            } else {
                // Area 2b.
                p.bold(true);
                p.at(QStringLiteral("CASH DEAL PREVIEW "), 3.0, 0, 14);
                p.bold(false);
                p.setHeavy(true);
                p.line(0, 0, 8);
                p.setHeavy(false);
            }

            // Area 3: the vehicle.
            const qevClsCar& vehicle = car();
            const std::pair<const char*, double> captions[] = {
                {"YEAR", 0.05},    {"MAKE", 1.0},  {"MODEL", 2.0},
                {"Vin NO.", 3.63}, {"COLOR", 5.0}, {"SALESPERSON", 6.0}};
            for (const auto& [caption, x] : captions)
                p.at(QString::fromLatin1(caption), x, 9);
            p.line(0, 9, 8);
            p.at(vehicle.Year(), 0.05, 10);
            p.at(vehicle.Make(), 1.0, 10);
            p.at(vehicle.Model(), 2.0, 10);
            p.at(vehicle.Vin(), 3.0, 10);
            p.at(vehicle.color().Colors(), 5.0, 10);
            p.at(SalesPerson(), 6.0, 10);
            p.line(0, 10, 8);
            p.line(0, 11, 8);
            for (const double x : {0.75, 1.9, 2.95, 4.95, 5.95})
                p.vertical(x, 9, 11);

            // Area 4: the first trade-in.
            p.bold(true);
            p.at(QStringLiteral("TRADE-IN"), 1.5, 11.2);
            p.bold(false);
            p.at(QStringLiteral("Year:"), 0.05, 13);
            p.at(QStringLiteral("Make:"), 1.5, 13);
            p.at(QStringLiteral("Model:"), 3.2, 13);
            p.at(QStringLiteral("Color:"), 0.05, 14.5);
            p.at(QStringLiteral("BodyType:"), 1.5, 14.5);
            p.at(QStringLiteral("Vin No:"), 0.05, 16);
            p.at(QStringLiteral("Miles:"), 2.5, 16);
            if (TradeIn().Count() > 0) {
                const qevClsCar& traded = TradeIn().item(1)->theTradeIn();
                p.at(traded.Year(), 0.5, 13);
                p.at(traded.Make(), 2.0, 13);
                p.at(traded.Model(), 3.7, 13);
                if (traded.color().Count() > 0)
                    p.at(traded.color().item(1)->color(), 0.5, 14.5);
                p.at(traded.body(), 2.4, 14.5);
                p.at(traded.Vin(), 0.7, 16);
                p.at(traded.Mileage(), 3.1, 16);
            }
            for (const auto& [x1, x2] : {std::pair{0.4, 0.9}, {1.9, 2.7}, {3.6, 4.4}})
                p.line(x1, 14, x2);
            for (const auto& [x1, x2] : {std::pair{0.4, 1.3}, {2.2, 3.75}})
                p.line(x1, 15.5, x2);
            for (const auto& [x1, x2] : {std::pair{0.5, 2.3}, {2.9, 3.75}})
                p.line(x1, 17, x2);
            p.line(0, 18, 4.5);
            p.vertical(4.5, 11, 41.5);

            // Area 5: the price column.
            const qevClsItemizedCharges& charges = itemized();
            const double payment = miscTable().cashDealPayment();
            struct Row {
                double y;
                const char* caption;
                double x;
                bool bold;
                double amount;
            };
            const Row rows[] = {
                {12, "Price of Vehicle", 4.7, false, Price()},
                {14, "Optional Equip. & Access", 4.7, false,
                 charges.OptionalEquipmentAndAccessories()},
                {16, "Trade-In Allowance", 4.7, false, TradeIn().TradeInCredit()},
                {18, "Less Lien", 4.7, false, charges.Lien()},
                {20, "Balance", 5.7, true, calcBOSBallance()},
                {22, "Recording Fee", 4.7, false, charges.DocumentaryFee()},
                {24, "INV Tax", 4.7, false, calcInvTax()},
                {26, "Sales Tax", 4.7, false, calcSalesTax()},
                {28, "License Fee", 4.7, false, charges.LicenseFee()},
                {30, "Title Fee", 4.7, false, charges.TitleFee()},
                {32, "Total Cash Price", 5.2, true, calcBOSTotal()},
                {34, "Pre-Paid Amount", 4.7, false, totalDeposits()},
                {36, "Cash on Delivery", 4.7, false, calcCOD()},
            };
            for (const Row& row : rows) {
                p.bold(row.bold);
                p.at(QString::fromLatin1(row.caption), row.x, row.y);
            }
            p.bold(false);
            if (payment > 0) {
                p.at(QStringLiteral("Payment"), 4.7, 38);
                p.at(QStringLiteral("Date"), 4.7, 40);
            }
            p.face(QStringLiteral("Courier New"), true);
            for (const Row& row : rows)
                p.at(DirectFormPrinter::amount12(row.amount), 6.8, row.y);
            if (payment > 0) {
                p.at(DirectFormPrinter::amount12(payment), 6.8, 38);
                p.at(ValueText::fromDate(QDate::currentDate()), 7.05, 40);
            }
            p.face(QStringLiteral("Tahoma"), false);
            for (double y = 13.5; y <= 39.5; y += 2)
                p.line(4.5, y, 8);
            p.vertical(6.9, 11, payment > 0 ? 41.5 : 37.5);

            if (!previewOnly) {
                // Area 6: the notices.
                p.bold(true);
                p.at(QStringLiteral("The information you see on the window form (Buyers Guide)"),
                     0.75, 20, 8);
                p.at(QStringLiteral("for this vehicle is part of this contract.  Information on "
                                    "the window"),
                     0.65, 21, 8);
                p.at(QStringLiteral("form overrides any contrary provisions in the contract of "
                                    "sale."),
                     0.75, 22, 8);
                p.at(QStringLiteral("SOLD AS IS"), 1.5, 25, 14);
                p.at(QStringLiteral("NO GUARANTEE"), 1.25, 27, 14);
                p.bold(false);
                p.at(QStringLiteral("Signature:"), 0.05, 31);
                p.at(QStringLiteral("Lien To:"), 0.05, 33);
                p.line(0.8, 32, 3.75);
                p.line(0.6, 34, 3.75);
                p.bold(true);
                p.at(QStringLiteral("ODOMETER DISCLOSURE STAEMENT"), 1.3, 47, 7);
                p.bold(false);
                p.italic(true);
                p.at(QStringLiteral("Federal law (and State law, if applicable) requires that you "
                                    "state the mileage upon transfer"),
                     0.05, 48, 7);
                p.at(QStringLiteral("of ownership.  Failure to complete or providing a false "
                                    "statement may result in fines and/or"),
                     0.05, 49, 7);
                p.at(QStringLiteral("imprisonment"), 0.05, 50, 7);
                p.italic(false);
                p.at(QStringLiteral("I,"), 0.05, 51, 7);
                p.at(QStringLiteral("state that the odometer now reads "), 0.05, 52, 7);
                p.at(QStringLiteral("miles and to the best of my knowledge"), 2.3, 52, 7);
                p.at(QStringLiteral("that it reflects the actual mileage of the vehicle described "
                                    "below, unless"),
                     0.05, 53, 7);
                p.at(QStringLiteral("one of the following statements is checked"), 0.05, 54, 7);
                p.at(QStringLiteral("__ (1) I hearby certify that to the best of my knowledge the "
                                    "odometer reading reflects"),
                     0.05, 55, 7);
                p.at(QStringLiteral("__ (2) I hearby certify that the odometer reading is NOT the "
                                    "actual mileage."),
                     0.05, 56, 7);
                p.at(QStringLiteral("       WARNING - ODOMETER DISCREPANCY."), 0, 57, 7);
                p.setHeavy(true);
            }

            // Area 7: the frame.
            p.line(0, 41.5, 8);
            p.vertical(0, 0, 60.3);
            p.vertical(8, 0, 60.3);
            p.line(0, 60.3, 8);
            p.setHeavy(false);

            if (!previewOnly) {
                // Area 8: the odometer reading and the signatures.
                if (vehicle.Mileage() != 0)
                    p.at(vehicle.Mileage(), 1.75, 52, 7);
                const QString cityCaption = QStringLiteral("City") + blanks(38) +
                                            QStringLiteral("State") + blanks(31) +
                                            QStringLiteral("Zip Code");
                const std::pair<QString, double> signatureCaptions[] = {
                    {QStringLiteral("Seller's Signature"), 43},
                    {QStringLiteral("Printed Name"), 45},
                    {QStringLiteral("Seller's Address(Street)"), 47},
                    {cityCaption, 49},
                    {QStringLiteral("Date of Statement"), 51},
                    {QStringLiteral("Buyer's Signature"), 53},
                    {QStringLiteral("Printed Name"), 55},
                    {QStringLiteral("Buyers Address(Street)"), 57},
                    {cityCaption, 59}};
                for (const auto& [caption, y] : signatureCaptions)
                    p.at(caption, 4.5, y, 6);
                const qevClsAddress& lot = seller.address();
                p.at(seller.locationName(), 4.55, 44, 7);
                p.at(lot.Street(), 4.55, 46, 7);
                p.at(QString(lot.City() + blanks(25) + lot.State() + blanks(34) + lot.zip()), 4.55,
                     48, 7);
                p.at(ValueText::fromDate(QDate::currentDate()), 4.55, 50, 7);
                p.at(buyerName(buyer1), 4.55, 54, 7);
                p.at(home.Street(), 4.55, 56, 7);
                p.at(QString(home.City() + blanks(29) + home.State() + blanks(26) + home.zip()),
                     4.55, 58, 7);
                p.line(0.25, 51.75, 3.2);
                p.line(1.7, 52.75, 2.2);
                for (const double y : {42.9, 45.0, 47.0, 49.0, 51.0, 53.0, 55.0, 57.0, 59.0})
                    p.line(4.5, y, 8);
            }
            if (!port.endJob(*job, failure))
                throw std::runtime_error(failure.toStdString());
        } catch (const std::exception& failure) {
            MessageBox::show(QStringLiteral("Error printing Contract: ") +
                                 QString::fromUtf8(failure.what()),
                             QStringLiteral("Error."));
            return;
        }
        if (MessageBox::show(QStringLiteral("Do you wish to print the Bill of Sale again?"),
                             QStringLiteral("Confirmation Required."),
                             MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes)
            return;
    }
}
