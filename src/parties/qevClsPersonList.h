#pragma once

#include "parties/KeyedList.h"
#include "parties/qevClsPerson.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class ComboSink;
class GridSink;
class ProgressSink;
class QDomElement;
class qevClsAddress;
class qevClsErrorMsgs;
class qevClsPhoneNumbers;
struct PersonSearchRec;

// The customers found by a search, shown in a grid or a combo box,
// validated and stored together, and carried as XML.
class qevClsPersonList {
public:
    using PersonPtr = std::shared_ptr<qevClsPerson>;

    bool clientInfoOnly() const { return m_clientInfoOnly; }
    void setClientInfoOnly(bool value) { m_clientInfoOnly = value; }
    bool openDealOnly() const { return m_openDealOnly; }
    void setOpenDealOnly(bool value) { m_openDealOnly = value; }
    const QString& companyName() const { return m_companyName; }
    void setCompanyName(const QString& value) { m_companyName = value; }
    const QString& SSN() const { return m_ssn; }
    void setSSN(const QString& value) { m_ssn = value; }
    const QString& FirstName() const { return m_firstName; }
    void setFirstName(const QString& value) { m_firstName = value; }
    const QString& LastName() const { return m_lastName; }
    void setLastName(const QString& value) { m_lastName = value; }

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& tStr);

    // Replaces the list by the stored persons that meet the filters.
    void fillPersonList();
    void clearProperties();
    void Clear();
    void addPerson(const qevClsPerson& person, const QString& key);
    void addToGrid(GridSink& theGrid, const QList<qint32>* withErrs) const;
    // Null when the key is already used.
    PersonPtr Add(const QString& DriversLicense, const QDate& BirthDate, const QString& LastName,
                  const QString& FirstName, const QString& SSN,
                  std::shared_ptr<qevClsPhoneNumbers> OtherPhone,
                  std::shared_ptr<qevClsPhoneNumbers> WorkPhone,
                  std::shared_ptr<qevClsPhoneNumbers> HomePhone,
                  std::shared_ptr<qevClsPhoneNumbers> Phone,
                  std::shared_ptr<qevClsPhoneNumbers> Fax,
                  std::shared_ptr<qevClsAddress> incAddress, const QString& qbid,
                  const QString& EditSequence, const QString& companyName, qint32 id,
                  const QString& key);
    // Raise RaisedError for a position or key the list does not hold.
    PersonPtr item(qint32 position) const { return m_items.get(position); }
    PersonPtr item(const QString& key) const { return m_items.get(key); }
    qint32 Count() const { return m_items.count(); }
    void Remove(qint32 position) { m_items.remove(position); }
    void Remove(const QString& key) { m_items.remove(key); }
    QList<PersonPtr> NewEnum() const { return m_items.items(); }
    QStringList qbidList() const;
    bool addToDB(qevClsErrorMsgs& errmsgs);
    bool verifyClass(qevClsErrorMsgs& errmsgs, QList<qint32>* withErrs, ProgressSink* prgProgress);
    void removeUnassigned();
    void fillCombo(ComboSink& combobox) const;
    // Appends the persons that meet the criteria; false (after telling the
    // user) when the search failed.
    bool DBSearch(const PersonSearchRec& criteria);

private:
    struct Conditions;
    void removePositions(const QList<qint32>& positions);
    void appendFound(const Conditions& conditions, const PersonSearchRec& criteria);

    KeyedList<qevClsPerson> m_items;
    QString m_lastName;
    QString m_firstName;
    QString m_companyName;
    QString m_ssn;
    bool m_openDealOnly = false;
    bool m_clientInfoOnly = true;
};
