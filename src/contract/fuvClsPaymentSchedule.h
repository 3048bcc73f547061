#pragma once

#include <QDate>
class QDomElement;
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <optional>

// The time side of a contract: period, number of payments, contract date,
// deferred date and the first two payment dates, from which every due date and
// the term in days, months and years follow.
class fuvClsPaymentSchedule : public QObject {
    Q_OBJECT
public:
    enum Period { Monthly = 0, Semimonthly = 1, Biweekly = 2, Weekly = 3 };

    explicit fuvClsPaymentSchedule(QObject* parent = nullptr);

    QSharedPointer<fuvClsPaymentSchedule> copy() const;
    bool Valid() const;

    double DaysPerYear() const { return m_daysPerYear; }
    void setDaysPerYear(double days);
    qint16 NumberOfPayments() const { return m_numberOfPayments; }
    void setNumberOfPayments(int count);
    qint32 PaymentPeriod() const { return m_paymentPeriod; }
    void setPaymentPeriod(int period);
    QString PaymentDescription() const;
    QDate ContractDate() const { return m_contractDate; }
    void setContractDate(const QDate& date);
    QDate DeferredDate() const { return m_deferredDate; }
    void setDeferredDate(const QDate& date);
    QDate Payment1Date() const { return m_payment1Date; }
    void setPayment1Date(const QDate& date);
    QDate Payment2Date() const { return m_payment2Date; }
    void setPayment2Date(const QDate& date);

    qint16 Days() const { return m_days; }
    double Months() const { return m_months; }
    double Years() const { return m_years; }

    QDate paymentDate(int paymentNumber) const;
    double PaymentsPerYear() const;
    QDate MaxPayment2Date() const;
    // Calendar days from the due date before payment k to payment k, for k =
    // 1 to the number of payments (index k - 1). Kept until the next change,
    // since the solver reads it for every probe.
    const QVector<int>& intervals() const;

    bool ValidNumberOfPayments(const std::optional<int>& count = std::nullopt) const;
    bool ValidPaymentPeriod(const std::optional<int>& period = std::nullopt) const;
    bool ValidContractDate(const std::optional<QDate>& date = std::nullopt) const;
    bool ValidDeferredDate(const std::optional<QDate>& date = std::nullopt) const;
    bool ValidPayment1Date(const std::optional<QDate>& date = std::nullopt) const;
    bool ValidPayment2Date(const std::optional<QDate>& date = std::nullopt) const;
    bool ValidDaysPerYear(const std::optional<double>& days = std::nullopt) const;

    QDate DefaultPayment1Date() const;
    QDate DefaultPayment2Date() const;

    // False when the period element is missing or a date does not read; the
    // "Contract Duration Mismatch" message shows when the stored term differs
    // from the one the dates give.
    bool ImportElement(const QDomElement& element);
    QDomElement ExportElement(const QString& name) const;

    static QDate adjustThirtyFirst(const QDate& date, int period);

signals:
    void Change();

private:
    void recalculateTerm();
    void resetDates();

    double m_daysPerYear = 365;
    qint16 m_numberOfPayments = 1;
    qint32 m_paymentPeriod = Monthly;
    QDate m_contractDate;
    QDate m_deferredDate;
    QDate m_payment1Date;
    QDate m_payment2Date;
    qint16 m_days = 0;
    double m_months = 0;
    double m_years = 0;
    mutable QVector<int> m_intervals;
    mutable bool m_intervalsValid = false;
};
