#pragma once

#include <QDate>
#include <QString>

class ScannedFormBlank;
class ScannedFormPainter;
class qevClsDeal;
class qevClsDealer;

// The trade-in equity disclosure of a note deal: the buyers, the first
// trade-in with its credit, payoff and equity (marked positive or
// negative), the price, the amount financed and the selling location.
class TradeEquityForm {
public:
    static constexpr int fontHeight = 50;
    static constexpr int positiveMark = 1032;
    static constexpr int negativeMark = 1145;

    static QString imageFile() { return QStringLiteral("trade-eq-disc.jpg"); }
    static const ScannedFormBlank& blank();
    // Without a trade-in only the date, buyers, money and location are
    // written.
    static void draw(ScannedFormPainter& painter, const qevClsDeal& deal,
                     const qevClsDealer& dealer, const QDate& today);
};
