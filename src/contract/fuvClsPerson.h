#pragma once

#include <QDate>
class QDomElement;
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <optional>

class fuvClsAddress;
class fuvClsPhone;

// A buyer or depositor named on a contract. Names are kept in proper case; an
// invalid SSN or driver licence is stored as empty text and an invalid date of
// birth as today's date.
class fuvClsPerson : public QObject {
    Q_OBJECT
public:
    explicit fuvClsPerson(QObject* parent = nullptr);
    ~fuvClsPerson() override;

    QSharedPointer<fuvClsPerson> copy() const;
    bool Valid() const;

    qint32 id() const { return m_id; }
    void setId(qint32 id);
    QString qbid() const { return m_qbid; }
    void setQbid(const QString& qbid);
    qint32 EditSequence() const { return m_editSequence; }
    void setEditSequence(qint32 sequence);
    QString SSN() const { return m_ssn; }
    void setSSN(const QString& text);
    QString DriverLicense() const { return m_driverLicense; }
    void setDriverLicense(const QString& text);
    QDate DateOfBirth() const { return m_dateOfBirth; }
    void setDateOfBirth(const QDate& date);
    QString FirstName() const { return m_firstName; }
    void setFirstName(const QString& text);
    QString LastName() const { return m_lastName; }
    void setLastName(const QString& text);
    QString Name() const;

    QSharedPointer<fuvClsAddress> address() const { return m_address; }
    void setAddress(QSharedPointer<fuvClsAddress> address);
    QSharedPointer<fuvClsPhone> HomePhone() const { return m_homePhone; }
    void setHomePhone(QSharedPointer<fuvClsPhone> phone);
    QSharedPointer<fuvClsPhone> WorkPhone() const { return m_workPhone; }
    void setWorkPhone(QSharedPointer<fuvClsPhone> phone);
    QSharedPointer<fuvClsPhone> MiscPhone() const { return m_miscPhone; }
    void setMiscPhone(QSharedPointer<fuvClsPhone> phone);
    bool IncludeOnTitle() const { return m_includeOnTitle; }
    void setIncludeOnTitle(bool include);

    bool ValidName() const;
    bool ValidFirstName(const std::optional<QString>& text = std::nullopt) const;
    bool ValidLastName(const std::optional<QString>& text = std::nullopt) const;
    bool ValidAddress() const;
    bool ValidDateOfBirth(const std::optional<QDate>& date = std::nullopt) const;
    bool ValidSSN(const std::optional<QString>& text = std::nullopt) const;
    bool ValidDriverLicense(const std::optional<QString>& text = std::nullopt) const;
    bool ValidHomePhone(const std::optional<QString>& text = std::nullopt) const;
    bool ValidWorkPhone(const std::optional<QString>& text = std::nullopt) const;
    bool ValidMiscPhone(const std::optional<QString>& text = std::nullopt) const;

    // False when a phone element is missing or the date of birth is not a
    // date; what was read before stays.
    bool ImportElement(const QDomElement& element);
    QDomElement ExportElement(const QString& name) const;

signals:
    void Change();

private:
    qint32 m_id = -1;
    QString m_qbid;
    qint32 m_editSequence = 0;
    QString m_ssn;
    QString m_driverLicense;
    QDate m_dateOfBirth;
    QString m_firstName;
    QString m_lastName;
    QSharedPointer<fuvClsAddress> m_address;
    QSharedPointer<fuvClsPhone> m_homePhone;
    QSharedPointer<fuvClsPhone> m_workPhone;
    QSharedPointer<fuvClsPhone> m_miscPhone;
    bool m_includeOnTitle = false;
};
