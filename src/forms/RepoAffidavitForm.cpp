#include "forms/RepoAffidavitForm.h"

#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "forms/ScannedFormBlank.h"
#include "forms/ScannedFormPainter.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"

#include <QLocale>

namespace RepoAffidavitFormParts {

ScannedFormBlank makeBlank()
{
    using Field = ScannedFormBlank::Field;
    const auto box = [](const char* caption, int x, int y, int width) {
        return Field{QString::fromLatin1(caption), QRect(x - 10, y - 8, width, 80)};
    };
    return ScannedFormBlank(
        QStringLiteral("Affidavit of Repossession"), QSize(3400, 4400),
        {box("Vehicle identification number", 300, 1080, 1200), box("Year", 1550, 1080, 400),
         box("Make", 1975, 1080, 390), box("Body", 2380, 1080, 400), box("Model", 2790, 1080, 500),
         box("Repossessing dealer", 300, 1350, 1600), box("Phone", 1960, 1350, 620),
         box("Date of repossession", 2600, 1350, 700),
         box("Address, city, state, ZIP", 300, 1630, 3000), box("Terms of lien", 285, 1845, 80),
         box("Sequestration", 285, 2155, 80), box("Floor plan lien", 285, 2470, 80),
         box("Floor plan lien holder and dealer number", 470, 2620, 2800),
         box("Certificate of title number", 300, 2900, 1400)});
}

} // namespace RepoAffidavitFormParts

const ScannedFormBlank& RepoAffidavitForm::blank()
{
    static const ScannedFormBlank form = RepoAffidavitFormParts::makeBlank();
    return form;
}

void RepoAffidavitForm::draw(ScannedFormPainter& painter, const qevClsDeal& deal,
                             const qevClsDealer& dealer, const Entries& entries)
{
    const qevClsCar& car = deal.car();
    painter.setFontHeight(fontHeight);
    painter.setRightAligned(false);
    painter.drawText(300, 1080, car.Vin());
    painter.drawText(1550, 1080, QString::number(car.Year()));
    painter.drawText(1975, 1080, car.Make());
    painter.drawText(2380, 1080, car.body());
    painter.drawText(2790, 1080, car.Model());
    painter.drawText(300, 1350, dealer.companyName());
    const QString mark = QStringLiteral("X");
    switch (entries.lien) {
    case Lien::Terms:
        painter.drawText(285, 1845, mark);
        break;
    case Lien::Sequestration:
        painter.drawText(285, 2155, mark);
        break;
    case Lien::FloorPlan:
        painter.drawText(285, 2470, mark);
        // The floor-plan line names the repossessing dealer again, as the
        // location stores it; the name typed in the window is not drawn.
        painter.drawText(470, 2620, dealer.companyName());
        painter.drawText(2150, 2620, dealer.DealerNumber());
        break;
    }
    // The month is named as the computer's own settings name it.
    painter.drawText(2900, 1350, QString::number(entries.repossessed.day()));
    painter.drawText(2600, 1350, QLocale().toString(entries.repossessed, QStringLiteral("MMMM")));
    painter.drawText(3000, 1350, entries.repossessed.toString(QStringLiteral("yyyy")));
    painter.drawText(1960, 1350, dealer.Phone1().Number());
    const qevClsAddress& place = dealer.address();
    painter.drawText(300, 1630, place.Street());
    painter.drawText(1485, 1630, place.City());
    painter.drawText(2375, 1630, place.State());
    painter.drawText(2785, 1630, place.zip());
    painter.drawText(300, 2900, entries.titleNumber);
}
