#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QDomElement;
class qevClsCar;
class qevClsDealList;
class qevClsErrorMsgs;
class qevClsPaymentGroupList;
class qevClsTradeIn;

// The trade-ins of one deal in the order the user chose, keyed by each
// vehicle's VIN and stock number ("<VIN> <stock>"), with the totals the
// bill of sale and the sale's accounting need.
class qevClsTradeInList : public QObject {
    Q_OBJECT

public:
    explicit qevClsTradeInList(QObject* parent = nullptr);
    ~qevClsTradeInList() override;

    bool clientInfoOnly() const { return m_clientInfoOnly; }
    // Reaches the trade-ins present now (and their vehicles).
    void setClientInfoOnly(bool value);
    bool loadtradeIn() const { return m_loadtradeIn; }
    void setLoadtradeIn(bool value);

    void Clear();
    // Adds a new trade-in with the values (and the very vehicle) of the
    // given one; true when that vehicle is stored (stock number not -1).
    bool addTradeIn(const qevClsTradeIn& tradeIn, qint32 before, qint32 after);
    // Creates and inserts a trade-in before position `before` (when not -1),
    // else after position `after` (-1: at the end). Nothing is added, and
    // nothing is returned, for a key already present or a position outside
    // the list.
    qevClsTradeIn* Add(double TradeInCredit, bool clientInfoOnly, bool loadtradeIn,
                       const std::shared_ptr<qevClsCar>& theTradeIn, double TradeInPayoff,
                       qint32 oldStatusID, qint16 removeCode, double BlueBookVal, qint32 payID,
                       qint32 before, qint32 after);
    // By 1-based position or by key; nullptr when there is none. Every
    // trade-in handed out raises Change (the list's own reads as well).
    qevClsTradeIn* item(qint32 position) const;
    qevClsTradeIn* item(const QString& key) const;
    qint32 Count() const { return qint32(m_entries.size()); }
    // A position or key not in the list raises RaisedError.
    void Remove(qint32 position);
    void Remove(const QString& key);
    QList<qevClsTradeIn*> NewEnum() const;

    double TradeInCredit() const;
    double BlueBookVal() const;
    // No value for an empty list.
    std::optional<double> TradeInPayoff() const;
    double NetCredit() const;

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& tStr);

    // Saves the trade-ins in list order and stops at the first refusal.
    // All of them are stored in one transaction: a refusal stores none.
    // Each earlier deal a trade-in closes is appended to deallist; each
    // payment group such a closing booked is added to closedPaymentList.
    bool addToDB(qint32 stocknum, qevClsErrorMsgs& errmsgs, qevClsDealList& deallist,
                 qevClsPaymentGroupList& closedPaymentList);
    // Validates every vehicle (all of them, so every message is shown).
    bool verifyClass(bool required, qevClsErrorMsgs& errmsgs) const;
    // Replaces the contents with the stored trade-ins of the selling deal.
    void fromStock(qint32 stocknum);
    // Copies nothing.
    void copy(const qevClsTradeInList& other);

signals:
    void Change();

private:
    struct Entry {
        std::unique_ptr<qevClsTradeIn> tradeIn;
        QString key;
    };
    static QString keyOf(const qevClsCar& car);
    qevClsTradeIn* announced(qevClsTradeIn* tradeIn) const;
    qsizetype indexOfKey(const QString& key) const;

    std::vector<Entry> m_entries;
    bool m_loadtradeIn = false;
    bool m_clientInfoOnly = false;
};
