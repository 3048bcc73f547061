#include "forms/TradeEquityForm.h"

#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "forms/FormTexts.h"
#include "forms/ScannedFormBlank.h"
#include "forms/ScannedFormPainter.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"

namespace TradeEquityFormParts {

ScannedFormBlank makeBlank()
{
    using Field = ScannedFormBlank::Field;
    const auto box = [](const char* caption, int x, int y, int width, int height = 60) {
        return Field{QString::fromLatin1(caption), QRect(x - 8, y - 6, width, height)};
    };
    return ScannedFormBlank(
        QStringLiteral("Trade-in Equity Disclosure"), QSize(2550, 3300),
        {box("Date", 975, 240, 500), box("Buyer", 700, 370, 450), box("Co-buyer", 700, 440, 450),
         box("Trade-in make, model and year", 1200, 470, 900), box("Date", 700, 540, 450),
         box("Trade-in VIN", 1400, 540, 700), box("Trade-in credit", 1000, 710, 520),
         box("Payoff owed on the trade-in", 1000, 840, 520), box("Equity", 1000, 970, 520),
         box("Positive equity", 1700, 1032, 60), box("Negative equity", 1700, 1145, 60),
         box("Price", 1000, 1470, 520), box("Amount financed", 1000, 1610, 520),
         box("Dealer, address and phone", 700, 2475, 1400, 410)});
}

} // namespace TradeEquityFormParts

const ScannedFormBlank& TradeEquityForm::blank()
{
    static const ScannedFormBlank form = TradeEquityFormParts::makeBlank();
    return form;
}

void TradeEquityForm::draw(ScannedFormPainter& painter, const qevClsDeal& deal,
                           const qevClsDealer& dealer, const QDate& today)
{
    using FormTexts::plain;
    const QString date = FormTexts::shortDate(today);
    const auto fullName = [](const qevClsPerson& person) -> QString {
        return person.FirstName() + QLatin1Char(' ') + person.LastName();
    };
    painter.setFontHeight(fontHeight);
    painter.setRightAligned(false);
    painter.drawText(975, 240, date);
    painter.drawText(700, 370, fullName(deal.buyer().Buyer1()));
    painter.drawText(700, 440, fullName(deal.buyer().Buyer2()));
    painter.drawText(700, 540, date);
    const qevClsTradeIn* trade = deal.TradeIn().Count() > 0 ? deal.TradeIn().item(1) : nullptr;
    const double credit = trade ? trade->TradeInCredit() : 0;
    const double payoff = trade ? trade->TradeInPayoff() : 0;
    const double equity = credit - payoff;
    if (trade) {
        const qevClsCar& car = trade->theTradeIn();
        painter.drawText(1200, 470, car.Make());
        painter.drawText(1500, 470, car.Model());
        painter.drawText(1800, 470, QString::number(car.Year()));
        painter.drawText(1400, 540, car.Vin());
        painter.drawText(1710, equity >= 0 ? positiveMark : negativeMark, QStringLiteral("X"));
    }
    painter.setRightAligned(true);
    if (trade) {
        painter.drawText(1500, 710, plain(credit));
        painter.drawText(1500, 840, plain(payoff));
        painter.drawText(1500, 970, plain(equity));
    }
    painter.drawText(1500, 1470, plain(deal.Price()));
    painter.drawText(1500, 1610, plain(deal.acctTable().AmountFinanced()));
    painter.setRightAligned(false);
    const qevClsAddress& place = dealer.address();
    painter.drawText(700, 2475, dealer.companyName());
    painter.drawText(700, 2590, place.Street());
    painter.drawText(700, 2705, FormTexts::cityLine(place));
    painter.drawText(700, 2820, dealer.Phone1().Number());
}
