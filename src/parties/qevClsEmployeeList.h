#pragma once

#include "parties/KeyedList.h"
#include "parties/qevClsEmployee.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

class QDomElement;
class qevClsPerson;

// All employees with their person data, each under its display id
// (without regard to letter case). It only reads; storing is the employee's.
class qevClsEmployeeList {
public:
    using EmployeePtr = std::shared_ptr<qevClsEmployee>;

    qint32 id() const { return m_id; }
    void setId(qint32 value) { m_id = value; }

    void Clear() { m_items.clear(); }
    // Reads every employee (or the one of the id filter) with its person.
    void fillEmployeeList();
    void addEmployee(const qevClsEmployee& employee);
    // The privilege values come as flags 1 to 31, then the window sticker,
    // then add-new-document. Raises RaisedError DuplicateKey when the list
    // already holds the display id.
    EmployeePtr Add(const QString& Display_ID, std::shared_ptr<qevClsPerson> person, qint32 id,
                    const QDate& hireDate, const QDate& DateReleased, bool current_Employee,
                    const QVariantList& privilegeValues, const QVariant& password);
    // Null when there is no such employee.
    EmployeePtr item(qint32 position) const { return m_items.at(position); }
    EmployeePtr item(const QString& key) const { return m_items.byKey(key); }
    qint32 Count() const { return m_items.count(); }
    void Remove(qint32 position) { m_items.remove(position); }
    void Remove(const QString& key) { m_items.remove(key); }
    QList<EmployeePtr> NewEnum() const { return m_items.items(); }
    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& tStr);

private:
    // Like addEmployee, for an employee read from the table or a form (its
    // stored password kept as read): RaisedError DuplicateKey when its display
    // id is already a key in any letter case; an empty one is no key.
    void appendRead(const qevClsEmployee& employee);
    [[noreturn]] static void duplicateKey();
    EmployeePtr makeFrom(const qevClsEmployee& employee) const;

    KeyedList<qevClsEmployee> m_items;
    qint32 m_id = -1;
};
