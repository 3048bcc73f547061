#include "contract/fuvClsContractFormDrawing.h"

#include "common/RaisedError.h"
#include "forms/ScannedFormImage.h"
#include "platform/DataFolder.h"
#include "printing/fuvClsPrintSurface.h"

#include <QFont>
#include <QImageReader>

namespace fuvClsContractFormDrawingParts {

constexpr double kWidth = 11340;
constexpr double kFrontHeight = 19260;
constexpr double kBackHeight = 19245;

void caption(fuvClsPrintSurface& surface, const QString& text, double x, double y)
{
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.Print(text);
}

void box(fuvClsPrintSurface& surface, double left, double top, double width, double height)
{
    surface.Line(left, top, left + width, top);
    surface.Line(left + width, top, left + width, top + height);
    surface.Line(left + width, top + height, left, top + height);
    surface.Line(left, top + height, left, top);
}

// Paints the dealer's image of that name over the box; false when the
// data folder has none, so the program draws its own form in its place.
bool paintDealerImage(fuvClsPrintSurface& surface, const QString& fileName, const QRectF& box)
{
    const QString path = ScannedFormImage::find(DataFolder::current().path(), fileName);
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw RaisedError(481, QStringLiteral("Invalid picture"));
    surface.PaintPicture(image, box);
    return true;
}

} // namespace fuvClsContractFormDrawingParts

QString fuvClsContractFormDrawing::frontImageFile(int contractType)
{
    return contractType == 1 ? QStringLiteral("Plain Language Contract Tax Adv.jpg")
                             : QStringLiteral("Plain Language Contract Tax Def.jpg");
}

QString fuvClsContractFormDrawing::backImageFile()
{
    return QStringLiteral("Plain Language Contract Back.jpg");
}

void fuvClsContractFormDrawing::paintFront(fuvClsPrintSurface& surface, int contractType,
                                           double left, double top)
{
    using namespace fuvClsContractFormDrawingParts;
    if (paintDealerImage(surface, frontImageFile(contractType),
                         QRectF(left, top, kWidth, kFrontHeight)))
        return;
    const QFont data = surface.font();
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(6);
    surface.setFont(small);
    box(surface, left, top, kWidth, kFrontHeight);
    // Captions sit just above or left of the data they name.
    const struct {
        const char* text;
        double x;
        double y;
    } captions[] = {
        {"Contract Date", 60, 40},
        {"Buyer", 60, 300},
        {"Seller", 5800, 300},
        {"Stock", 180, 2480},
        {"Year", 900, 2480},
        {"Make", 1950, 2480},
        {"Model", 3600, 2480},
        {"Vehicle Identification Number", 5000, 2480},
        {"Plates", 7000, 2480},
        {"New/Used", 8450, 2480},
        {"Trade-in", 60, 2950},
        // The disclosure captions head their box, clear of the down payment
        // that the total sale price names on the line above its figure.
        {"Annual Percentage Rate", 700, 3450},
        {"Finance Charge", 3300, 3450},
        {"Amount Financed", 5100, 3450},
        {"Total of Payments", 7100, 3450},
        {"Total Sale Price", 9400, 3450},
        {"incl. down payment of", 8900, 4170},
        {"Number of Payments", 300, 5000},
        {"Amount of Payments", 1800, 5000},
        {"When Payments Are Due", 2970, 5000},
        // The fixed five per cent is the charge on a late payment.
        {"Late Charge", 300, 6230},
        {"Deferred Down Payment", 7000, 6400},
        {"Itemization of Amount Financed", 60, 7300},
        {"Cash Price", 600, 7460},
        {"Cash Down Payment", 600, 7820},
        {"Deferred Down Payment", 600, 8010},
        {"Manufacturer's Rebate", 600, 8180},
        {"Trade-in Allowance", 600, 8370},
        {"Paid to", 600, 8540},
        {"Net Trade-in", 600, 8730},
        {"Total Down Payment", 600, 8900},
        {"Unpaid Balance of Cash Price", 600, 9070},
        {"Other Charges", 600, 9300},
        {"Vehicle Insurance", 600, 9660},
        {"Credit Insurance", 600, 10000},
        {"Dealer's Inventory Tax", 600, 10525},
        {"Sales Tax", 600, 10695},
        {"License Fees", 600, 11030},
        {"Title Fee", 600, 11205},
        {"State Inspection", 600, 11380},
        {"Deputy Service Fee", 600, 11555},
        {"Documentary Fee", 600, 12080},
        {"Total Other Charges", 600, 13105},
        {"Amount Financed", 600, 13395},
        // The fixed amount is the most the physical damage insurance may
        // leave the buyer to pay.
        {"Insurance Deductible Not to Exceed", 60, 14430},
    };
    for (const auto& c : captions)
        caption(surface, QString::fromLatin1(c.text), left + c.x, top + c.y);
    if (contractType == 0)
        // The rate of the loan schedule (the unpaid balance plus the
        // itemized charges), beside the contract's own APR above.
        caption(surface, QStringLiteral("Effective Rate"), left + 4700, top + 15520);
    for (const double rule : {2400.0, 3350.0, 4900.0, 7250.0, 13700.0})
        surface.Line(left, top + rule, left + kWidth, top + rule);
    surface.setFont(data);
}

void fuvClsContractFormDrawing::paintBack(fuvClsPrintSurface& surface)
{
    using namespace fuvClsContractFormDrawingParts;
    if (paintDealerImage(surface, backImageFile(), QRectF(0, 0, kWidth, kBackHeight)))
        return;
    box(surface, 0, 0, kWidth, kBackHeight);
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(8);
    const QFont before = surface.font();
    surface.setFont(small);
    caption(surface, QStringLiteral("Additional Terms of This Contract"), 300, 200);
    surface.setFont(before);
}
