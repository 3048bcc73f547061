#pragma once

#include "common/fuvClsDataPair.h"

#include <QDate>
class QDomElement;
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <optional>

class fuvClsCompany;

// The insurance on the financed vehicle: coverage, policy, company, agent and
// four coverage amounts. It does not relay the changes of its pair or
// companies.
class fuvClsInsurance : public QObject {
    Q_OBJECT
public:
    explicit fuvClsInsurance(QObject* parent = nullptr);
    ~fuvClsInsurance() override;

    bool Valid() const;

    QSharedPointer<fuvClsDataPair> Coverage() const { return m_coverage; }
    void setCoverage(QSharedPointer<fuvClsDataPair> pair);
    QString PolicyNumber() const { return m_policyNumber; }
    void setPolicyNumber(const QString& text);
    QDate Expiration() const { return m_expiration; }
    void setExpiration(const QDate& date);
    QSharedPointer<fuvClsCompany> Company() const { return m_company; }
    void setCompany(QSharedPointer<fuvClsCompany> company);
    QSharedPointer<fuvClsCompany> Agent() const { return m_agent; }
    void setAgent(QSharedPointer<fuvClsCompany> agent);
    double Comprehensive() const { return m_comprehensive; }
    void setComprehensive(double amount);
    double Collision() const { return m_collision; }
    void setCollision(double amount);
    double TowingAndLabor() const { return m_towingAndLabor; }
    void setTowingAndLabor(double amount);
    double Liability() const { return m_liability; }
    void setLiability(double amount);

    bool ValidCoverage(const std::optional<QString>& value = std::nullopt) const;
    bool ValidPolicyNumber(const std::optional<QString>& text = std::nullopt) const;
    bool ValidExpiration(const std::optional<QDate>& date = std::nullopt) const;
    bool ValidCompany() const;
    bool ValidAgent() const;
    bool ValidComprehensive(const std::optional<double>& amount = std::nullopt) const;
    bool ValidCollision(const std::optional<double>& amount = std::nullopt) const;
    bool ValidTowingAndLabor(const std::optional<double>& amount = std::nullopt) const;
    bool ValidLiability(const std::optional<double>& amount = std::nullopt) const;

    // False when the coverage, company or agent element is missing or a date
    // or number does not read; what was read before stays.
    bool ImportElement(const QDomElement& element);
    QDomElement ExportElement(const QString& name) const;

signals:
    void Change();

private:
    void setAmount(double& field, double amount);

    QSharedPointer<fuvClsDataPair> m_coverage;
    QString m_policyNumber;
    QDate m_expiration;
    QSharedPointer<fuvClsCompany> m_company;
    QSharedPointer<fuvClsCompany> m_agent;
    double m_comprehensive = 0;
    double m_collision = 0;
    double m_towingAndLabor = 0;
    double m_liability = 0;
};
