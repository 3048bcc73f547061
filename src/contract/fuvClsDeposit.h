#pragma once

#include <QDate>
class QDomElement;
#include <QObject>
#include <QSharedPointer>

class fuvClsPerson;

// A customer deposit held on the vehicle and credited to the cash down
// payment when selected. Relays the changes of its depositor.
class fuvClsDeposit : public QObject {
    Q_OBJECT
public:
    explicit fuvClsDeposit(QObject* parent = nullptr);
    ~fuvClsDeposit() override;

    QSharedPointer<fuvClsDeposit> copy() const;
    // No validity rule is defined for a deposit.
    bool Valid() const { return false; }

    double amount() const { return m_amount; }
    void setAmount(double amount);
    QDate DepositDate() const { return m_depositDate; }
    void setDepositDate(const QDate& date);
    QSharedPointer<fuvClsPerson> Depositor() const { return m_depositor; }
    void setDepositor(QSharedPointer<fuvClsPerson> person);
    bool Selected() const { return m_selected; }
    void setSelected(bool selected);

    // False when the depositor element is missing or a date or number does not
    // read; what was read before stays.
    bool ImportElement(const QDomElement& element);
    QDomElement ExportElement(const QString& name) const;

signals:
    void Change();

private:
    double m_amount = 0;
    QDate m_depositDate;
    QSharedPointer<fuvClsPerson> m_depositor;
    bool m_selected = false;
};
