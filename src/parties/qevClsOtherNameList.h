#pragma once

#include "parties/KeyedList.h"
#include "parties/qevClsOtherName.h"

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

// Other names found by first, last and company name, shown in a grid or a
// combo box, validated and stored together, and carried as XML.
class qevClsOtherNameList {
public:
    using OtherNamePtr = std::shared_ptr<qevClsOtherName>;

    QString companyName;
    QString FirstName;
    QString LastName;

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& text);
    void fillList();
    void clearProperties();
    void Clear() { m_items.clear(); }
    void AddItem(const qevClsOtherName& otherName, const QString& key);
    void addToGrid(GridSink& theGrid, const QList<qint32>* withErrs) const;
    // Null when the key is already used.
    OtherNamePtr Add(const QString& lastName, const QString& firstName,
                     std::shared_ptr<qevClsPhoneNumbers> otherPhone,
                     std::shared_ptr<qevClsPhoneNumbers> phone,
                     std::shared_ptr<qevClsPhoneNumbers> fax,
                     std::shared_ptr<qevClsAddress> address, const QString& qbid,
                     const QString& editSequence, const QString& company, qint32 id,
                     const QString& key);
    // Raise RaisedError for a position or key the list does not hold.
    OtherNamePtr item(qint32 position) const { return m_items.get(position); }
    OtherNamePtr item(const QString& key) const { return m_items.get(key); }
    qint32 Count() const { return m_items.count(); }
    void Remove(qint32 position) { m_items.remove(position); }
    void Remove(const QString& key) { m_items.remove(key); }
    QList<OtherNamePtr> NewEnum() const { return m_items.items(); }
    QStringList qbidList() const;
    bool addToDB(qevClsErrorMsgs& errmsgs);
    bool verifyClass(qevClsErrorMsgs& errmsgs, QList<qint32>& withErrs, ProgressSink* prgProgress);
    void removeUnassigned();
    void fillCombo(ComboSink& combobox) const;

private:
    void removePositions(const QList<qint32>& positions);

    KeyedList<qevClsOtherName> m_items;
};
