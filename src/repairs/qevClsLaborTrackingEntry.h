#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class qevClsCar;
class qevClsEmployee;
class qevClsErrorMsgs;

// One entry of the inside labour log: a labour amount charged to one
// vehicle for one employee on one date, with a short description
// (tblLaborLog). Storing an entry with amount 0 removes it.
class qevClsLaborTrackingEntry {
public:
    // The longest description tblLaborLog keeps.
    static constexpr qsizetype kInfoLength = 50;

    qevClsLaborTrackingEntry();
    ~qevClsLaborTrackingEntry();
    qevClsLaborTrackingEntry(const qevClsLaborTrackingEntry&) = delete;
    qevClsLaborTrackingEntry& operator=(const qevClsLaborTrackingEntry&) = delete;

    // Shared, not copied: a record assigned from elsewhere stays one object.
    const std::shared_ptr<qevClsEmployee>& employee() const { return m_employee; }
    void setEmployee(std::shared_ptr<qevClsEmployee> value);
    const std::shared_ptr<qevClsCar>& car() const { return m_car; }
    void setCar(std::shared_ptr<qevClsCar> value);

    QString info;
    qint32 id = -1;
    QDateTime LaborDate;
    double amount = 0;

    // The fields joined by the character of code 131; blanks of the
    // description written as the blank marker.
    QString ToString() const;
    // Raises RaisedError when the text has fewer than six fields.
    void FromString(const QString& text);
    static QString separator();

    // Stores the entry (a new row when its id has none), or removes its row
    // when the amount is 0, in one transaction. A row another workstation
    // holds is neither changed nor removed: false with the locker's message.
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // One message per problem; edit allows any amount (0 removes).
    bool verifyClass(qevClsErrorMsgs& errmsgs, bool edit) const;

private:
    std::shared_ptr<qevClsEmployee> m_employee;
    std::shared_ptr<qevClsCar> m_car;
};
