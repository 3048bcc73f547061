#include "common/fuvModMath.h"
#include "common/qevClsStringList.h"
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

namespace qevClsRepairDirectOrder {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerLine = 240;
// The frame is drawn twice as heavy as the grid.
constexpr double kFrameWidth = 24;

// Texts in the surface's current face, as the fixed-position printouts set
// it; numbers go out in their plain form.
void at(fuvClsPrintSurface& printer, const QVariant& value, double x, double y, int size = 10)
{
    Module1::printAt(printer, value, size, x, y, QStringLiteral("Tahoma"), nullptr, true, true);
}

void line(fuvClsPrintSurface& printer, double x1, double y, double x2)
{
    Module1::printLine(printer, x1, y, x2);
}

void vertical(fuvClsPrintSurface& printer, double x, double y1, double y2, double width = 0)
{
    printer.Line(x * kTwipsPerInch, y1 * kTwipsPerLine, x * kTwipsPerInch, y2 * kTwipsPerLine,
                 Qt::black, width);
}

void frameLine(fuvClsPrintSurface& printer, double y)
{
    printer.Line(0, y * kTwipsPerLine, 8 * kTwipsPerInch, y * kTwipsPerLine, Qt::black,
                 kFrameWidth);
}

void face(fuvClsPrintSurface& printer, const QString& family, bool bold)
{
    QFont font = printer.font();
    font.setFamily(family);
    font.setBold(bold);
    printer.setFont(font);
}

void bold(fuvClsPrintSurface& printer, bool on)
{
    QFont font = printer.font();
    font.setBold(on);
    printer.setFont(font);
}

QString cityLine(const qevClsAddress& address)
{
    return address.City() + QStringLiteral(", ") + address.State() + QLatin1Char(' ') +
           address.zip();
}

// Two decimals padded to 12 characters, so the amounts end in one column.
QString amount(double value)
{
    const QString text = QString::number(fuvModMath::roundTo(value, 2), 'f', 2);
    if (text.size() > 12)
        throw std::overflow_error("Overflow");
    return text.rightJustified(12, QLatin1Char(' '));
}

// A printed order leaves the shop with the customer: only the last four
// digits of the social security number are shown.
QString maskedSsn(const QString& ssn)
{
    QString digits;
    for (const QChar c : ssn)
        if (c.isDigit())
            digits.append(c);
    return digits.isEmpty() ? QString() : QStringLiteral("***-**-") + digits.right(4);
}

} // namespace qevClsRepairDirectOrder

void qevClsRepair::PrintRepairOrder(fuvClsPrintSurface& printer) const
{
    using qevClsRepairDirectOrder::amount;
    using qevClsRepairDirectOrder::at;
    using qevClsRepairDirectOrder::bold;
    using qevClsRepairDirectOrder::cityLine;
    using qevClsRepairDirectOrder::face;
    using qevClsRepairDirectOrder::frameLine;
    using qevClsRepairDirectOrder::kFrameWidth;
    using qevClsRepairDirectOrder::line;
    using qevClsRepairDirectOrder::maskedSsn;
    using qevClsRepairDirectOrder::vertical;
    m_repairLocation->fromID(m_repairLocation->id());
    qevClsPerson buyer;
    qevClsCar car;
    if (stocknum > 0) {
        buyer.fromStock(stocknum, 1);
        car.fromStock(stocknum);
    }
    try {
        bold(printer, true);
        at(printer, QStringLiteral("Repair Order "), 3.5, 0, 14);
        bold(printer, false);
        const qevClsAddress& lot = m_repairLocation->address();
        at(printer, m_repairLocation->locationName(), 6.0, 1);
        at(printer, lot.Street(), 6.0, 2);
        at(printer, cityLine(lot), 6.0, 3);
        frameLine(printer, 0);
        at(printer, QStringLiteral("S.S. No.:  "), 0.05, 1);
        at(printer, QStringLiteral("D.L. No.: "), 0.05, 2);
        at(printer, QStringLiteral("Date:"), 0.05, 4);
        at(printer, maskedSsn(buyer.SSN()), 0.77, 1);
        at(printer, buyer.DriversLicense(), 0.77, 2);
        at(printer, repairDate, 1.0, 4);
        line(printer, 0.76, 2, 2.25);
        line(printer, 0.76, 3, 2.25);
        line(printer, 0.5, 5, 1.75);
        at(printer, QStringLiteral("CUSTOMER NAME:"), 2.4, 5);
        at(printer, QStringLiteral("ADDRESS:"), 2.8, 6);
        at(printer,
           buyer.SSN().isEmpty() ? buyer.companyName()
                                 : buyer.FirstName() + QLatin1Char(' ') + buyer.LastName(),
           3.7, 5);
        at(printer, buyer.address()->Street(), 3.55, 6);
        at(printer, cityLine(*buyer.address()), 3.55, 7);
        for (const double y : {6.0, 7.0, 8.0})
            line(printer, 3.5, y, 5.5);
        const QStringList headings{QStringLiteral("YEAR"),  QStringLiteral("MAKE"),
                                   QStringLiteral("MODEL"), QStringLiteral("Vin NO."),
                                   QStringLiteral("COLOR"), QStringLiteral("REPAIR BY")};
        const double headingX[] = {0.05, 1.0, 2.0, 3.63, 5.0, 6.0};
        for (int i = 0; i < headings.size(); ++i)
            at(printer, headings.at(i), headingX[i], 9);
        line(printer, 0, 9, 8);
        at(printer, car.Year(), 0.05, 10);
        at(printer, car.Make(), 1.0, 10);
        at(printer, car.Model(), 2.0, 10);
        at(printer, car.Vin(), 3.0, 10);
        at(printer, car.color().Colors().left(10), 5.0, 10);
        const QString shop = m_ourRepairMan->Display_ID();
        QString repairedBy = m_outsideRepairMan->companyName;
        if (!shop.isEmpty() && shop != QStringLiteral("N/A"))
            repairedBy = m_outsideRepairMan->companyid != 0
                             ? shop + QStringLiteral(", ") + m_outsideRepairMan->companyName
                             : shop;
        at(printer, repairedBy, 6.0, 10);
        line(printer, 0, 10, 8);
        for (const double x : {0.75, 1.9, 2.95, 4.95, 5.95})
            vertical(printer, x, 9, 11);
        line(printer, 0, 11, 8);
        bold(printer, true);
        at(printer, QStringLiteral("PARTS"), 1.5, 11.2);
        bold(printer, false);
        vertical(printer, 4.5, 11, 52.5);
        vertical(printer, 4.4, 11, 41.5);
        for (const double x : {0.6, 1.6, 2.8, 3.5})
            vertical(printer, x, 14, 41.5);
        for (int y = 14; y <= 40; ++y)
            line(printer, 0, y, 13.5);
        at(printer, QStringLiteral("QUAN."), 0.05, 14);
        at(printer, QStringLiteral("PART NO."), 0.75, 14);
        at(printer, QStringLiteral("DESCRIPTION"), 1.75, 14);
        at(printer, QStringLiteral("PRICE"), 3.0, 14);
        face(printer, QStringLiteral("Courier New"), true);
        double row = 15;
        for (const auto& part : m_parts->NewEnum()) {
            at(printer, part->quantity(), 0.05, row + 0.001);
            at(printer, part->partNumber(), 0.65, row + 0.001);
            at(printer, part->partName(), 1.75, row + 0.001);
            at(printer, part->partprice(), 2.8, row + 0.001);
            at(printer, QString::number(fuvModMath::roundTo(part->total(), 2), 'f', 2), 3.5,
               row + 0.001);
            row += 1;
        }
        face(printer, QStringLiteral("Tahoma"), true);
        at(printer, QStringLiteral("REPAIR DESCRIPTION"), 5.75, 11.2);
        face(printer, QStringLiteral("Courier New"), true);
        row = 15;
        for (const auto& service : m_services->NewEnum()) {
            at(printer, service->value(), 4.6, row + 0.001);
            row += 1;
        }
        face(printer, QStringLiteral("Tahoma"), false);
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
            at(printer, authorisation.at(i), 0.05, 48 + i, 8);
        at(printer, QStringLiteral("X"), 0.05, 53, 14);
        line(printer, 0, 54, 4);
        at(printer,
           QStringLiteral("NOT RESPOSIBLE FOR LOSS OR DAMAGE TO CARS OR ARTICLES LEFT IN CARS"),
           0.05, 55, 12);
        at(printer,
           QStringLiteral("IN CASE OF FIRE , THEFT ,  OR ANY OTHER CAUSE BEYOND OUR CONTROL"), 0.05,
           56, 12);
        frameLine(printer, 41.5);
        vertical(printer, 0, 0, 60.3, kFrameWidth);
        vertical(printer, 8, 0, 60.3, kFrameWidth);
        frameLine(printer, 60.3);
        const QStringList totals{QStringLiteral("TOTAL LABOR"), QStringLiteral("TOTAL PARTS"),
                                 QStringLiteral("OUTSIDE REPAIRS"), QStringLiteral("TAX"),
                                 QStringLiteral("TOTAL AMOUNT")};
        for (int i = 0; i < totals.size(); ++i)
            at(printer, totals.at(i), 4.55, 43 + 2 * i);
        for (const double y : {44.5, 46.5, 48.5, 50.5, 52.5})
            line(printer, 4.5, y, 8);
        vertical(printer, 6, 41.5, 52.5);
        face(printer, QStringLiteral("Courier New"), true);
        const double amounts[] = {laborCost, m_parts->total(), outSideCost, totalTax(), total()};
        for (int i = 0; i < 5; ++i)
            at(printer, amount(amounts[i]), 6.75, 43 + 2 * i);
        face(printer, QStringLiteral("Tahoma"), false);
        printer.EndDoc();
    } catch (const std::exception& failure) {
        MessageBox::error(QStringLiteral("Repair Order could not be printed: ") +
                          QString::fromUtf8(failure.what()));
    }
}
