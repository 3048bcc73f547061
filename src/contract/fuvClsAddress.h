#pragma once

class QDomElement;
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <optional>

// A postal address named on a contract. The city is kept in proper case and
// the state and ZIP code upper-cased; invalid text is stored as given and only
// the checks report it.
class fuvClsAddress : public QObject {
    Q_OBJECT
public:
    explicit fuvClsAddress(QObject* parent = nullptr);

    QSharedPointer<fuvClsAddress> copy() const;
    bool Valid() const;
    QString address() const;

    QString Street() const { return m_street; }
    void setStreet(const QString& text);
    QString City() const { return m_city; }
    void setCity(const QString& text);
    QString State() const { return m_state; }
    void setState(const QString& text);
    QString ZipCode() const { return m_zipCode; }
    void setZipCode(const QString& text);

    bool ValidStreet(const std::optional<QString>& text = std::nullopt) const;
    bool ValidCity(const std::optional<QString>& text = std::nullopt) const;
    bool ValidState(const std::optional<QString>& text = std::nullopt) const;
    bool ValidZipCode(const std::optional<QString>& text = std::nullopt) const;

    void ImportElement(const QDomElement& element);
    QDomElement ExportElement(const QString& name) const;

signals:
    void Change();

private:
    QString m_street;
    QString m_city;
    QString m_state;
    QString m_zipCode;
};
