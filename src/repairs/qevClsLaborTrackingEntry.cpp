#include "repairs/qevClsLaborTrackingEntry.h"

#include "common/TextForm.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

namespace qevClsLaborTrackingEntryForm {

constexpr int kSeparatorCode = 131;
constexpr qsizetype kFieldCount = 6;

} // namespace qevClsLaborTrackingEntryForm

qevClsLaborTrackingEntry::qevClsLaborTrackingEntry()
    : LaborDate(ValueText::zeroDate(), QTime(0, 0)), m_employee(std::make_shared<qevClsEmployee>()),
      m_car(std::make_shared<qevClsCar>())
{
    m_employee->setId(-1);
}

qevClsLaborTrackingEntry::~qevClsLaborTrackingEntry() = default;

void qevClsLaborTrackingEntry::setEmployee(std::shared_ptr<qevClsEmployee> value)
{
    m_employee = value ? std::move(value) : std::make_shared<qevClsEmployee>();
}

void qevClsLaborTrackingEntry::setCar(std::shared_ptr<qevClsCar> value)
{
    m_car = value ? std::move(value) : std::make_shared<qevClsCar>();
}

QString qevClsLaborTrackingEntry::separator()
{
    return TextForm::separator(qevClsLaborTrackingEntryForm::kSeparatorCode);
}

QString qevClsLaborTrackingEntry::ToString() const
{
    return TextForm::join({ValueText::fromDouble(amount), m_employee->ToString(),
                           ValueText::fromLong(id), ValueText::fromDateTime(LaborDate),
                           m_car->ToString(), TextForm::markBlanks(info)},
                          separator());
}

void qevClsLaborTrackingEntry::FromString(const QString& text)
{
    const QStringList fields = TextForm::split(text, separator());
    // Reading the last field first refuses a short text before anything
    // of the entry has changed.
    const QString description =
        TextForm::field(fields, qevClsLaborTrackingEntryForm::kFieldCount - 1);
    amount = ValueText::toDouble(fields.at(0));
    m_employee->FromString(fields.at(1));
    id = ValueText::toLong(fields.at(2));
    LaborDate = ValueText::toDateTime(fields.at(3));
    m_car->FromString(fields.at(4));
    info = TextForm::unmarkBlanks(description);
}

bool qevClsLaborTrackingEntry::verifyClass(qevClsErrorMsgs& errmsgs, bool edit) const
{
    const QString owner = QStringLiteral("Labor Entry");
    if (m_employee->id() == -1)
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Employee"), owner));
    if (m_car->stocknum() == -1)
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Vehicle"), owner));
    if (!edit && !(amount > 0))
        errmsgs.Add(
            qevModMessages::greaterThanMessage(QStringLiteral("Labor"), QStringLiteral("0")));
    if (info.size() > kInfoLength)
        errmsgs.Add(qevModMessages::tooLongMessage(QStringLiteral("Labor Description"),
                                                   QString::number(kInfoLength)));
    // The separators of the entry's and the list's text forms would split
    // the description when the entry travels as text.
    for (const int code : {131, 132}) {
        const QString separator = TextForm::separator(code);
        if (info.contains(separator))
            errmsgs.Add(QStringLiteral("Labor Description cannot contain the character ") +
                        separator + QLatin1Char('.'));
    }
    return errmsgs.Count() == 0;
}

bool qevClsLaborTrackingEntry::addToDB(qevClsErrorMsgs& errmsgs)
{
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    qint32 rowId = id;
    Recordset stored(tx.connection(),
                     QStringLiteral("SELECT ID, Locked_By FROM tblLaborLog WHERE ID = ?"), {id});
    const bool exists = !stored.eof();
    if (!exists) {
        rowId = qint32(NextId::of(db, QStringLiteral("tblLaborLog"), QStringLiteral("ID")));
        db.execute(QStringLiteral("INSERT INTO tblLaborLog (ID) VALUES (?)"), {rowId});
    }
    if (amount == 0) {
        // Removing an entry takes no lock: the row goes whoever marks it.
        db.execute(QStringLiteral("DELETE FROM tblLaborLog WHERE ID = ?"), {rowId});
    } else {
        // A row another workstation is rewriting is left alone.
        if (exists && !clsQevDBLocker::instance().lockCurrentRecord(stored, errmsgs))
            return false;
        db.execute(QStringLiteral("UPDATE tblLaborLog SET Amount = ?, Stock_Number = ?, Date = ?, "
                                  "Employeeid = ?, Description = ?, Locked_By = NULL WHERE ID = ?"),
                   {amount, m_car->stocknum(), LaborDate, m_employee->id(), info, rowId});
    }
    tx.commit();
    id = rowId;
    return true;
}
