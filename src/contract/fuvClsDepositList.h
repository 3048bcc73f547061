#pragma once

class QDomElement;
#include <QList>
#include <QObject>
#include <QSharedPointer>

class fuvClsDeposit;

// The customer deposits credited to a contract's cash down payment. The list
// holds the deposit objects it is given and does not listen to them.
class fuvClsDepositList : public QObject {
    Q_OBJECT
public:
    explicit fuvClsDepositList(QObject* parent = nullptr);
    ~fuvClsDepositList() override;

    QSharedPointer<fuvClsDepositList> copy() const;
    QSharedPointer<fuvClsDepositList> Selected() const;
    QSharedPointer<fuvClsDeposit> Deposit(int index) const;
    double total() const;
    int Count() const { return int(m_items.size()); }
    const QList<QSharedPointer<fuvClsDeposit>>& NewEnum() const { return m_items; }

    void Append(const QSharedPointer<fuvClsDeposit>& deposit);
    // Removes the first deposit of the same amount, day and depositor SSN,
    // so a copy of a deposit (as windows hand them about) removes it too;
    // of two such deposits only the first goes.
    void Remove(const QSharedPointer<fuvClsDeposit>& deposit);
    void Clear();

    // False when the element is missing or a deposit does not read; the
    // deposits read before stay.
    bool ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& name, const QString& itemName) const;

signals:
    void Change();

private:
    QList<QSharedPointer<fuvClsDeposit>> m_items;
};
