#pragma once

#include <QHash>
#include <QList>
#include <QVariant>
#include <memory>

class DbConnection;

// What a deal started with, read in one statement: the price and rates of
// the deal row, its itemized and deferred contract charges and its trade-in
// payoffs. Every start figure of the account figures is computed from it.
//
// A charge code that stands both among the itemized charges and among the
// deferred charges is one charge: the deferred flags of a contract defer a
// whole itemized charge, so the deferred row repeats the itemized one. Such a
// code counts once, at the larger of its two totals, whether or not the two
// totals agree; this keeps a charge from counting once when the totals match
// and twice when one of them was edited.
class QXVclsFigureDealStart {
public:
    // Codes of the contract charges that the figures treat by name.
    enum Code : int {
        OtherDeferred = 0,
        SalesTax = 1,
        DealersInventoryTax = 2,
        TitleFee = 6,
        LicenseFee = 7,
        DownPayment = 16,
        CashToBuyer = 17,
        TaxOnPayments = 19,
        EtagFee = 26,
    };

    // Reads the deal; throws DbException (NoCurrentRecord) when the stock
    // number has no deal row.
    static QXVclsFigureDealStart read(const std::shared_ptr<DbConnection>& connection,
                                      qint64 stockNumber);
    // The statement (four values: the stock number each time) and the deal
    // it returned.
    static QString statement();
    // Several deals in one statement; a stock number without a deal row has
    // no entry. The caller keeps the list within what the engine binds in
    // one statement.
    static QHash<qint64, QXVclsFigureDealStart>
    readEach(const std::shared_ptr<DbConnection>& connection, const QList<qint64>& stockNumbers);
    // The same from rows already read, in the statement's columns.
    static QXVclsFigureDealStart fromRows(const QList<QVariantList>& rows);

    static bool onItemizedSide(int code);
    static bool onDeferredSide(int code);

    double price() const { return m_price; }
    double carSalesTaxRate() const { return m_carSalesTaxRate; }
    // The inventory tax rate the customer pays: 0 unless charged to them.
    double inventoryTaxRate() const { return m_inventoryTaxRate; }
    // The inventory tax on the price, not rounded.
    double inventoryTax() const { return m_price * m_inventoryTaxRate; }
    // The itemized principal charges of both sides; a code with the same
    // total on both sides counts once.
    double itemizedCharges() const { return chargesOf(&QXVclsFigureDealStart::anyPrincipalCode); }
    // The title and license fees, joined the same way.
    double titleLicense() const { return chargesOf(&QXVclsFigureDealStart::titleOrLicense); }
    double deferredTotal() const { return m_deferredTotal; }
    double downPayment() const { return m_downPayment; }
    double tradeInPayoffs() const { return m_tradeIns; }
    // The deferred codes of the deal (one row per code).
    const QList<int>& deferredCodes() const { return m_deferredCodes; }

    // Itemized principal financed at the start (inventory tax rounded to
    // cents), never negative.
    double itemizedPrincStart() const;
    // The part of the itemized principal the deferred down payments carry.
    double itemizedPrincStartForPayment() const;
    double invTaxBalStart() const;

private:
    struct Charge {
        int code = 0;
        double itemized = 0;
        bool hasItemized = false;
        double deferred = 0;
        bool hasDeferred = false;
    };
    // Takes one row of the statement; true for the deal row itself.
    bool take(const QVariantList& values);
    static bool anyPrincipalCode(int) { return true; }
    static bool titleOrLicense(int code) { return code == TitleFee || code == LicenseFee; }
    double chargesOf(bool (*wanted)(int)) const;
    static bool sameCents(double a, double b);
    // One charge row: side 0 itemized, 1 deferred, 2 trade-in payoff.
    void add(int side, int code, double amount);

    double m_price = 0;
    double m_carSalesTaxRate = 0;
    double m_inventoryTaxRate = 0;
    bool m_inventoryTaxCharged = false;
    double m_deferredTotal = 0;
    double m_downPayment = 0;
    double m_tradeIns = 0;
    QList<Charge> m_charges;
    QList<int> m_deferredCodes;
};
