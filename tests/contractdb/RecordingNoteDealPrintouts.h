#pragma once

#include "contract/fuvClsNoteDealPrintouts.h"
#include "deal/qevClsDeal.h"

#include <QStringList>

// Records the papers asked for after a stored note deal, in order.
class RecordingNoteDealPrintouts final : public fuvClsNoteDealPrintouts {
public:
    QStringList printed;
    void printTitleApp(const qevClsDeal& deal) override { note(QStringLiteral("title"), deal); }
    void printCountyOfTitleIssuance(const qevClsDeal& deal) override
    {
        note(QStringLiteral("county"), deal);
    }
    void printBuyersGuide(const qevClsDeal& deal) override { note(QStringLiteral("guide"), deal); }
    void printPrivacy(const qevClsDeal& deal) override { note(QStringLiteral("privacy"), deal); }
    void printTradeEqDisc(const qevClsDeal& deal) override { note(QStringLiteral("equity"), deal); }

private:
    void note(const QString& paper, const qevClsDeal& deal)
    {
        printed.append(paper + QLatin1Char(' ') + QString::number(deal.stocknum()));
    }
};
