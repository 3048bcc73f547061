#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsStringList.h"
#include "deal/DirectFormPrinter.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "platform/MessageBox.h"
#include "printing/Module1Printing.h"
#include "printing/fuvClsPrintSurface.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairParts.h"

#include <QFont>
#include <stdexcept>

void qevClsRepair::PrintRepairOrder(fuvClsPrintSurface& printer) const
{
    DirectFormPrinter p(printer);
    // The colours are the text stored with the car, as the deal's load
    // brings it.
    qevClsDeal deal;
    loadForOrder(deal);
    const qevClsPerson& buyer = deal.buyer().Buyer1();
    const qevClsCar& car = deal.car();
    try {
        p.bold(true);
        p.at(QStringLiteral("Repair Order "), 3.5, 0, 14);
        p.bold(false);
        const qevClsAddress& lot = m_repairLocation->address();
        p.at(m_repairLocation->locationName(), 6.0, 1);
        p.at(lot.Street(), 6.0, 2);
        p.at(DirectFormPrinter::cityLine(lot), 6.0, 3);
        p.setHeavy(true);
        p.line(0, 0, 8);
        p.setHeavy(false);
        p.at(QStringLiteral("S.S. No.:  "), 0.05, 1);
        p.at(QStringLiteral("D.L. No.: "), 0.05, 2);
        p.at(QStringLiteral("Date:"), 0.05, 4);
        p.at(buyer.SSN(), 0.77, 1);
        p.at(buyer.DriversLicense(), 0.77, 2);
        p.at(repairDate, 1.0, 4);
        p.line(0.76, 2, 2.25);
        p.line(0.76, 3, 2.25);
        p.line(0.5, 5, 1.75);
        p.at(QStringLiteral("CUSTOMER NAME:"), 2.4, 5);
        p.at(QStringLiteral("ADDRESS:"), 2.8, 6);
        p.at(buyer.SSN().isEmpty() ? buyer.companyName()
                                   : buyer.FirstName() + QLatin1Char(' ') + buyer.LastName(),
             3.7, 5);
        p.at(buyer.address()->Street(), 3.55, 6);
        p.at(DirectFormPrinter::cityLine(*buyer.address()), 3.55, 7);
        for (const double y : {6.0, 7.0, 8.0})
            p.line(3.5, y, 5.5);
        const QStringList headings{QStringLiteral("YEAR"),  QStringLiteral("MAKE"),
                                   QStringLiteral("MODEL"), QStringLiteral("Vin NO."),
                                   QStringLiteral("COLOR"), QStringLiteral("REPAIR BY")};
        const double headingX[] = {0.05, 1.0, 2.0, 3.63, 5.0, 6.0};
        for (int i = 0; i < headings.size(); ++i)
            p.at(headings.at(i), headingX[i], 9);
        p.line(0, 9, 8);
        p.at(car.Year(), 0.05, 10);
        p.at(car.Make(), 1.0, 10);
        p.at(car.Model(), 2.0, 10);
        p.at(car.Vin(), 3.0, 10);
        p.at(car.color().Colors().left(10), 5.0, 10);
        const QString shop = m_ourRepairMan->Display_ID();
        QString repairedBy = m_outsideRepairMan->companyName;
        if (!shop.isEmpty() && shop != QStringLiteral("N/A"))
            repairedBy = m_outsideRepairMan->companyid != 0
                             ? shop + QStringLiteral(", ") + m_outsideRepairMan->companyName
                             : shop;
        p.at(repairedBy, 6.0, 10);
        p.line(0, 10, 8);
        for (const double x : {0.75, 1.9, 2.95, 4.95, 5.95})
            p.vertical(x, 9, 11);
        p.line(0, 11, 8);
        p.bold(true);
        p.at(QStringLiteral("PARTS"), 1.5, 11.2);
        p.bold(false);
        p.vertical(4.5, 11, 52.5);
        p.vertical(4.4, 11, 41.5);
        for (const double x : {0.6, 1.6, 2.8, 3.5})
            p.vertical(x, 14, 41.5);
        for (int y = 14; y <= 40; ++y)
            p.line(0, y, 13.5);
        p.at(QStringLiteral("QUAN."), 0.05, 14);
        p.at(QStringLiteral("PART NO."), 0.75, 14);
        p.at(QStringLiteral("DESCRIPTION"), 1.75, 14);
        p.at(QStringLiteral("PRICE"), 3.0, 14);
        p.face(QStringLiteral("Courier New"), true);
        double row = 15;
        for (const auto& part : m_parts->NewEnum()) {
            p.at(part->quantity(), 0.05, row + 0.001);
            p.at(part->partNumber(), 0.65, row + 0.001);
            p.at(part->partName(), 1.75, row + 0.001);
            p.at(part->partprice(), 2.8, row + 0.001);
            p.at(QString::number(fuvModMath::roundTo(part->total(), 2), 'f', 2), 3.5, row + 0.001);
            row += 1;
        }
        p.face(QStringLiteral("Tahoma"), true);
        p.at(QStringLiteral("REPAIR DESCRIPTION"), 5.75, 11.2);
        p.face(QStringLiteral("Courier New"), true);
        row = 15;
        for (const auto& service : m_services->NewEnum()) {
            p.at(service->value(), 4.6, row + 0.001);
            row += 1;
        }
        p.face(QStringLiteral("Tahoma"), false);
        const QStringList authorisation{
            QStringLiteral(
                "I hereby authorize the above repair work to be done along with the necessary"),
            QStringLiteral(
                "material, and hererby grant you and / or your emplyees permission to operate"),
            QStringLiteral(
                "the car or trnck herein description on streets, highways or elsewhere for the"),
            QStringLiteral(
                "purpose of testing and / or inspection.  An express mechanic's lien is hereby"),
            QStringLiteral(
                "acknowledged on above car or truck to secure the amount of repairs thereto.")};
        for (int i = 0; i < authorisation.size(); ++i)
            p.at(authorisation.at(i), 0.05, 48 + i, 8);
        p.at(QStringLiteral("X"), 0.05, 53, 14);
        p.line(0, 54, 4);
        p.at(QStringLiteral("NOT RESPOSIBLE FOR LOSS OR DAMAGE TO CARS OR ARTICLES LEFT IN CARS"),
             0.05, 55, 12);
        p.at(QStringLiteral("IN CASE OF FIRE , THEFT ,  OR ANY OTHER CAUSE BEYOND OUR CONTROL"),
             0.05, 56, 12);
        p.setHeavy(true);
        p.line(0, 41.5, 8);
        p.vertical(0, 0, 60.3);
        p.vertical(8, 0, 60.3);
        p.line(0, 60.3, 8);
        p.setHeavy(false);
        const QStringList totals{QStringLiteral("TOTAL LABOR"), QStringLiteral("TOTAL PARTS"),
                                 QStringLiteral("OUTSIDE REPAIRS"), QStringLiteral("TAX"),
                                 QStringLiteral("TOTAL AMOUNT")};
        for (int i = 0; i < totals.size(); ++i)
            p.at(totals.at(i), 4.55, 43 + 2 * i);
        for (const double y : {44.5, 46.5, 48.5, 50.5, 52.5})
            p.line(4.5, y, 8);
        p.vertical(6, 41.5, 52.5);
        p.face(QStringLiteral("Courier New"), true);
        const double amounts[] = {laborCost, m_parts->total(), outSideCost, totalTax(), total()};
        for (int i = 0; i < 5; ++i)
            p.at(DirectFormPrinter::amount12(amounts[i]), 6.75, 43 + 2 * i);
        p.face(QStringLiteral("Tahoma"), false);
        printer.EndDoc();
    } catch (const std::exception& failure) {
        MessageBox::error(QStringLiteral("Repair Order could not be printed: ") +
                          QString::fromUtf8(failure.what()));
    }
}
