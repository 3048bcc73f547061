#pragma once

class QDomElement;
#include <QList>
#include <QObject>
#include <QSharedPointer>

class fuvClsTradeIn;

// The trade-ins of a contract in the order the user arranged them. A trade-in
// is known by its vehicle's VIN: no two share one.
class fuvClsTradeInList : public QObject {
    Q_OBJECT
public:
    explicit fuvClsTradeInList(QObject* parent = nullptr);
    ~fuvClsTradeInList() override;

    // Set when the list was read from a saved contract document.
    bool UnsubmittedTradeInList = false;

    QSharedPointer<fuvClsTradeInList> copy() const;
    QSharedPointer<fuvClsTradeIn> First() const { return TradeIn(1); }
    QSharedPointer<fuvClsTradeIn> TradeIn(int position) const;
    double Credit() const;
    double Payoff() const;
    double NetCredit() const { return Credit() - Payoff(); }
    int Count() const { return int(m_items.size()); }
    const QList<QSharedPointer<fuvClsTradeIn>>& NewEnum() const { return m_items; }

    // Refuses (with the "Duplicate Trade-In" message) a trade-in whose VIN is
    // already in the list; true when it was added.
    bool Append(const QSharedPointer<fuvClsTradeIn>& tradeIn);
    void Remove(const QSharedPointer<fuvClsTradeIn>& tradeIn);
    void Clear();
    void MoveUp(const QSharedPointer<fuvClsTradeIn>& tradeIn);
    void MoveDown(const QSharedPointer<fuvClsTradeIn>& tradeIn);

    // False when a trade-in element does not read; those read before stay.
    bool ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& name, const QString& itemName) const;

signals:
    void Change();
    // A trade-in held in the list was edited (an amount, its vehicle, its
    // payoff company): the owner's figures no longer stand.
    void TradeInChange();

private:
    void hold(const QSharedPointer<fuvClsTradeIn>& tradeIn);
    void release(const QSharedPointer<fuvClsTradeIn>& tradeIn);
    int positionOfVin(const QSharedPointer<fuvClsTradeIn>& tradeIn, int from, int to) const;

    QList<QSharedPointer<fuvClsTradeIn>> m_items;
};
