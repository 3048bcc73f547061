#pragma once

#include <QString>
#include <memory>

class QDomElement;
class qevClsCar;
class qevClsDealList;
class qevClsErrorMsgs;
class qevClsPaymentGroup;

// One vehicle the buyer of a deal hands over in trade: the vehicle, the
// credit allowed for it, the lien payoff still owed on it, its blue-book
// value, and what ties it to the vehicle's own earlier deal here (the
// removal code, that deal's status before the trade closed it and the
// payment that closed it).
class qevClsTradeIn {
public:
    qevClsTradeIn();
    ~qevClsTradeIn();
    qevClsTradeIn(const qevClsTradeIn&) = delete;
    qevClsTradeIn& operator=(const qevClsTradeIn&) = delete;

    // The traded vehicle, made on first use; it may be shared with the
    // window or list that handed it over.
    qevClsCar& theTradeIn() const;
    const std::shared_ptr<qevClsCar>& vehicle() const;
    void setTheTradeIn(std::shared_ptr<qevClsCar> car);

    qint32 paymentID() const { return m_paymentId; }
    void setPaymentID(qint32 id) { m_paymentId = id; }
    double BlueBookVal() const { return m_blueBookVal; }
    void setBlueBookVal(double value) { m_blueBookVal = value; }
    qint32 oldStatusID() const { return m_oldStatusId; }
    void setOldStatusID(qint32 id) { m_oldStatusId = id; }
    double TradeInPayoff() const { return m_tradeInPayoff; }
    void setTradeInPayoff(double amount) { m_tradeInPayoff = amount; }
    qint16 removeCode() const { return m_removeCode; }
    void setRemoveCode(qint16 code) { m_removeCode = code; }
    bool loadtradeIn() const { return m_loadtradeIn; }
    void setLoadtradeIn(bool load) { m_loadtradeIn = load; }
    bool clientInfoOnly() const { return m_clientInfoOnly; }
    // The vehicle follows the flag.
    void setClientInfoOnly(bool value);
    double TradeInCredit() const { return m_tradeInCredit; }
    void setTradeInCredit(double amount) { m_tradeInCredit = amount; }

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);

    // 2 when an earlier deal of the VIN is closed as "Trade In", else 0.
    qint16 getTradeInCode() const;
    // Takes the vehicle into inventory at the trade-in credit, closes its
    // open deal here with the trade-in status, and writes the row that links
    // it to the selling deal, all in one transaction; a lien on a vehicle
    // without an open deal here is queued for payoff. The closed deal is
    // appended to deallist, and what the closing paid is booked into
    // closedPayment (whose id is then no longer -1).
    bool addToDB(qint32 stocknum, qevClsErrorMsgs& errmsgs, qevClsDealList& deallist,
                 qevClsPaymentGroup& closedPayment);
    // Sum of the credits of the selling deal's trade-ins.
    static double getTradeInCredit(qint32 stocknum);
    // The status the vehicle's earlier deal had before its latest one: 0
    // without an earlier deal, 1 when that deal has one status change.
    double getoldStatus() const;
    qint32 getPrevStock() const;
    // Credit less payoff, rounded to cents; may be negative.
    double NetCredit() const;

private:
    // The stock number of the vehicle's open deal here, -1 when none.
    qint64 openDealStock() const;
    // Loads the open deal into a new entry of deallist and closes it as of
    // the vehicle's buy date; false with messages when it is not closed.
    bool closeOpenDeal(qint32 openStock, qevClsDealList& deallist,
                       qevClsPaymentGroup& closedPayment, qevClsErrorMsgs& errmsgs) const;
    // Stores the check that pays off the lien (the vehicle stored under its
    // new stock number); false with messages when it is not stored.
    bool queuePayoffCheck(qevClsErrorMsgs& errmsgs) const;
    void writeTradeRow(qint32 stocknum, qevClsErrorMsgs& errmsgs, bool& locked);

    mutable std::shared_ptr<qevClsCar> m_theTradeIn;
    qint32 m_paymentId = -1;
    double m_blueBookVal = 0;
    qint32 m_oldStatusId = 0;
    double m_tradeInPayoff = 0;
    qint16 m_removeCode = 0;
    bool m_loadtradeIn = false;
    bool m_clientInfoOnly = false;
    double m_tradeInCredit = 0;
};
