#pragma once

class qevClsDeal;

// The papers of a note deal that the contract wizard stored, printed once the
// wizard has closed: title application, county-of-title-issuance form,
// buyers guide, privacy notice and trade-in equity disclosure. The state
// forms' windows implement it.
class fuvClsNoteDealPrintouts {
public:
    virtual ~fuvClsNoteDealPrintouts() = default;
    virtual void printTitleApp(const qevClsDeal& deal) = 0;
    virtual void printCountyOfTitleIssuance(const qevClsDeal& deal) = 0;
    virtual void printBuyersGuide(const qevClsDeal& deal) = 0;
    virtual void printPrivacy(const qevClsDeal& deal) = 0;
    virtual void printTradeEqDisc(const qevClsDeal& deal) = 0;

    // Every paper of the deal in the order the buyer signs them; the buyers
    // guide unless left out, the equity disclosure only when the trade-ins
    // carry credit. Nothing without printouts or without a deal.
    static void printAll(fuvClsNoteDealPrintouts* printouts, const qevClsDeal* deal,
                         bool withBuyersGuide = true);
};
