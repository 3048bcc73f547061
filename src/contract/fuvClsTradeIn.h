#pragma once

class QDomElement;
#include <QObject>
#include <QSharedPointer>

class fuvClsCompany;
class fuvClsVehicle;

// One vehicle traded in on a contract, with its credit and the payoff the
// dealer takes over. Relays the changes of its vehicle.
class fuvClsTradeIn : public QObject {
    Q_OBJECT
public:
    explicit fuvClsTradeIn(QObject* parent = nullptr);
    ~fuvClsTradeIn() override;

    QSharedPointer<fuvClsTradeIn> copy() const;
    // No rule stands behind a trade-in's own validity; the contract checks the
    // vehicle of its first trade-in instead.
    bool Valid() const { return false; }

    QSharedPointer<fuvClsVehicle> vehicle() const { return m_vehicle; }
    void setVehicle(QSharedPointer<fuvClsVehicle> vehicle);
    double BlueBook() const { return m_blueBook; }
    void setBlueBook(double amount);
    double Credit() const { return m_credit; }
    void setCredit(double amount);
    double Payoff() const { return m_payoff; }
    void setPayoff(double amount);
    QSharedPointer<fuvClsCompany> PayoffCompany() const;
    void setPayoffCompany(QSharedPointer<fuvClsCompany> company);
    qint32 PayoffAccountKey() const { return m_payoffAccountKey; }
    void setPayoffAccountKey(qint32 key);
    double NetCredit() const { return m_credit - m_payoff; }

    // False when the vehicle or payoff company element does not read.
    bool ImportElement(const QDomElement& element);
    QDomElement ExportElement(const QString& name) const;

signals:
    void Change();

private:
    QSharedPointer<fuvClsVehicle> m_vehicle;
    double m_blueBook = 0;
    double m_credit = 0;
    double m_payoff = 0;
    mutable QSharedPointer<fuvClsCompany> m_payoffCompany;
    qint32 m_payoffAccountKey = -1;
};
