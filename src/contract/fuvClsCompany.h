#pragma once

class QDomElement;
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <optional>

class fuvClsAddress;
class fuvClsPhone;

// A firm named on a contract: the seller, an insurance company or agent, a
// trade-in's lien holder. Relays the changes of its address and phones.
class fuvClsCompany : public QObject {
    Q_OBJECT
public:
    explicit fuvClsCompany(QObject* parent = nullptr);
    ~fuvClsCompany() override;

    QSharedPointer<fuvClsCompany> copy() const;
    bool Valid() const;

    QString Name() const { return m_name; }
    void setName(const QString& text);
    QSharedPointer<fuvClsAddress> address() const { return m_address; }
    void setAddress(QSharedPointer<fuvClsAddress> address);
    QSharedPointer<fuvClsPhone> Phone() const { return m_phone; }
    void setPhone(QSharedPointer<fuvClsPhone> phone);
    QSharedPointer<fuvClsPhone> Fax() const { return m_fax; }
    void setFax(QSharedPointer<fuvClsPhone> fax);

    bool ValidName(const std::optional<QString>& text = std::nullopt) const;
    bool ValidAddress() const;
    bool ValidPhone(const std::optional<QString>& text = std::nullopt) const;
    bool ValidFax(const std::optional<QString>& text = std::nullopt) const;

    // False when a phone element is missing; what was read before stays.
    bool ImportElement(const QDomElement& element);
    QDomElement ExportElement(const QString& name) const;

signals:
    void Change();

private:
    QString m_name;
    QSharedPointer<fuvClsAddress> m_address;
    QSharedPointer<fuvClsPhone> m_phone;
    QSharedPointer<fuvClsPhone> m_fax;
};
