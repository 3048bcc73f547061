#include "reports/InventoryDeclarationForm.h"

#include "forms/ScannedFormBlank.h"
#include "reports/QXVclsInventoryTaxReport.h"
#include "reports/SellerFinancedReturnLines.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace InventoryDeclarationFormParts {

using Field = ScannedFormBlank::Field;

Field box(const QString& caption, int x, int y, int width, Qt::AlignmentFlag alignment)
{
    const int left = alignment == Qt::AlignLeft    ? x - 8
                     : alignment == Qt::AlignRight ? x - width + 8
                                                   : x - width / 2;
    return Field{caption, QRect(left, y - 6, width, 50)};
}

ScannedFormBlank makeBlank()
{
    const auto L = Qt::AlignLeft;
    const auto C = Qt::AlignHCenter;
    const auto R = Qt::AlignRight;
    return ScannedFormBlank(
        QStringLiteral("Vehicle Inventory Declaration"), QSize(2550, 3300),
        {box(QStringLiteral("yyyy"), 2000, 280, 250, C),
         box(QStringLiteral("Appraisal district"), 50, 350, 1700, L),
         box(QStringLiteral("Phone"), 2000, 350, 450, C),
         box(QStringLiteral("County tax office"), 50, 445, 1700, L),
         box(QStringLiteral("Phone"), 2000, 445, 450, C),
         box(QStringLiteral("Owner"), 50, 800, 1800, L),
         box(QStringLiteral("Mailing address"), 50, 900, 1800, L),
         box(QStringLiteral("City, State Zip"), 50, 1000, 1800, L),
         box(QStringLiteral("Phone"), 1900, 1000, 550, L),
         box(QStringLiteral("Name of Person Completing Statement :"), 50, 1100, 1800, L),
         box(QStringLiteral("Title of Person Completing Statement :"), 1900, 1100, 550, L),
         box(QStringLiteral("Name of business"), 50, 1300, 1000, L),
         box(QStringLiteral("Location"), 1100, 1300, 1350, L),
         box(QStringLiteral("Dealer number"), 50, 1500, 1000, L),
         box(QStringLiteral("Account number"), 50, 1700, 1000, L),
         box(QStringLiteral("Owner"), 50, 2020, 1800, L),
         box(QStringLiteral("MV"), 50, 2270, 100, C),
         box(QStringLiteral("FL"), 750, 2270, 100, C),
         box(QStringLiteral("DL"), 1300, 2270, 100, C),
         box(QStringLiteral("SS"), 1850, 2270, 100, C),
         box(QStringLiteral("MV"), 350, 2430, 330, R),
         box(QStringLiteral("FL"), 1050, 2430, 330, R),
         box(QStringLiteral("DL"), 1600, 2430, 330, R),
         box(QStringLiteral("SS"), 2150, 2430, 330, R),
         box(QStringLiteral("Total"), 350, 2770, 330, R),
         box(QStringLiteral("/ 12"), 1050, 2770, 330, R)});
}

class PainterWriter final : public InventoryDeclarationForm::Writer {
public:
    explicit PainterWriter(QPainter& painter) : m_painter(painter), m_font(QStringLiteral("Arial"))
    {
        // The height given is the character cell (ascent and descent).
        const int pixels = InventoryDeclarationForm::fontHeight;
        m_font.setPixelSize(pixels);
        const qreal cell = QFontMetricsF(m_font).height();
        if (cell > 0)
            m_font.setPixelSize(qMax(1, qRound(pixels * pixels / cell)));
    }
    void drawText(int x, int y, const QString& text, Qt::AlignmentFlag alignment) override
    {
        constexpr int room = 100000;
        if (text.isEmpty())
            return;
        m_painter.setFont(m_font);
        m_painter.setPen(Qt::black);
        const int left = alignment == Qt::AlignLeft    ? x
                         : alignment == Qt::AlignRight ? x - room
                                                       : x - room / 2;
        m_painter.drawText(QRect(left, y, room, room), alignment | Qt::AlignTop, text);
    }

private:
    QPainter& m_painter;
    QFont m_font;
};

} // namespace InventoryDeclarationFormParts

const ScannedFormBlank& InventoryDeclarationForm::blank()
{
    static const ScannedFormBlank form = InventoryDeclarationFormParts::makeBlank();
    return form;
}

void InventoryDeclarationForm::draw(Writer& w, const QXVclsInventoryTaxReport& r,
                                    const QString& person, const QString& title)
{
    const auto money = [](double value) {
        return SellerFinancedReturnLines::standard(value);
    };
    const auto L = Qt::AlignLeft;
    w.drawText(50, 2020, r.OwnersName(), L);
    w.drawText(50, 800, r.OwnersName(), L);
    w.drawText(1900, 1000, r.OwnersPhone(), L);
    w.drawText(50, 900, r.OwnersMailingAddress(), L);
    w.drawText(50, 1000, r.OwnersCityStateZip(), L);
    w.drawText(50, 1100, person, L);
    w.drawText(1900, 1100, title, L);
    w.drawText(50, 1300, r.NameOfBusiness(), L);
    w.drawText(1100, 1300,
               r.InvLocationStreetAddress() + QStringLiteral(", ") + r.InvLocationCityStateZip(),
               L);
    w.drawText(50, 1700, r.AccountNumber(), L);
    w.drawText(50, 350, r.AppraisalDistrictNameAddress(), L);
    w.drawText(50, 445, r.CountyTaxOfficeNameAddress(), L);
    w.drawText(50, 1500, r.GeneralDistinguishingNumber(), L);
    const auto C = Qt::AlignHCenter;
    w.drawText(50, 2270, QString::number(r.BreakdownUnitsNet()), C);
    w.drawText(750, 2270, QString::number(r.BreakdownUnitsFleet()), C);
    w.drawText(1300, 2270, QString::number(r.BreakdownUnitsDealer()), C);
    w.drawText(1850, 2270, QString::number(r.BreakdownUnitsSubsequent()), C);
    w.drawText(2000, 350, r.AppraisalDistrictPhone(), C);
    w.drawText(2000, 445, r.CountyTaxOfficePhone(), C);
    w.drawText(2000, 280, r.Reportdate().toString(QStringLiteral("yyyy")), C);
    const auto R = Qt::AlignRight;
    w.drawText(350, 2430, money(r.BreakdownAmountNet()), R);
    w.drawText(1050, 2430, money(r.BreakdownAmountFleet()), R);
    w.drawText(1600, 2430, money(r.BreakdownAmountDealer()), R);
    w.drawText(2150, 2430, money(r.BreakdownAmountSubsequent()), R);
    w.drawText(350, 2770, money(r.BreakdownAmountNet()), R);
    w.drawText(1050, 2770, money(r.BreakdownAmountNet() / 12), R);
}

void InventoryDeclarationForm::paint(QPainter& painter, const QImage& form, QSize page,
                                     const QXVclsInventoryTaxReport& report, const QString& person,
                                     const QString& title)
{
    if (form.isNull() || page.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(double(page.width()) / form.width(), double(page.height()) / form.height());
    painter.drawImage(0, 0, form);
    InventoryDeclarationFormParts::PainterWriter writer(painter);
    draw(writer, report, person, title);
    painter.restore();
}
