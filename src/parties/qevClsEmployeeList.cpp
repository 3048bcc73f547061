#include "parties/qevClsEmployeeList.h"

#include "common/RaisedError.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "parties/qevClsPerson.h"
#include "platform/Recordset.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {

// Positions of the argument list of Add in the order of the privilege table.
int argumentOf(int privilege)
{
    if (privilege == 31) // add new document comes after the window sticker
        return 32;
    if (privilege == 32)
        return 31;
    return privilege;
}

} // namespace

void qevClsEmployeeList::fillEmployeeList()
{
    Clear();
    QString statement = u"SELECT "_s + qevClsEmployee::joinedColumns() +
                        u" FROM tblEmployee e JOIN tblPerson p ON p.ID = e.personid"_s;
    QVariantList values;
    if (m_id != -1) {
        statement += u" WHERE e.ID = ?"_s;
        values.append(m_id);
    }
    Recordset rows(Module1::getDatabase(), statement + u" ORDER BY e.ID"_s, values);
    for (; !rows.eof(); rows.moveNext()) {
        qevClsEmployee employee;
        employee.loadFromJoinedRow(rows, true);
        appendRead(employee);
    }
}

qevClsEmployeeList::EmployeePtr qevClsEmployeeList::makeFrom(const qevClsEmployee& employee) const
{
    auto made = std::make_shared<qevClsEmployee>();
    made->setDisplay_ID(employee.Display_ID());
    made->setId(employee.id());
    made->setHireDate(employee.hireDate());
    made->setDateReleased(employee.DateReleased());
    made->setCurrent_Employee(employee.current_Employee());
    made->personalInfo = employee.personalInfo;
    for (const auto& privilege : qevClsEmployee::privileges())
        made.get()->*privilege.member = employee.*privilege.member;
    if (employee.passwordKnown())
        made->setStoredPassword(employee.Password());
    return made;
}

void qevClsEmployeeList::addEmployee(const qevClsEmployee& employee)
{
    QVariantList values(qevClsEmployee::privileges().size());
    for (int n = 0; n < qevClsEmployee::privileges().size(); ++n)
        values[argumentOf(n)] = employee.*(qevClsEmployee::privileges().at(n).member);
    Add(employee.Display_ID(), employee.personalInfo, employee.id(), employee.hireDate(),
        employee.DateReleased(), employee.current_Employee(), values, employee.Password());
}

void qevClsEmployeeList::appendRead(const qevClsEmployee& employee)
{
    if (!m_items.append(makeFrom(employee), employee.Display_ID()))
        duplicateKey();
}

void qevClsEmployeeList::duplicateKey()
{
    throw RaisedError(RaisedError::DuplicateKey,
                      u"This key is already associated with an element of this collection"_s);
}

qevClsEmployeeList::EmployeePtr
qevClsEmployeeList::Add(const QString& Display_ID, std::shared_ptr<qevClsPerson> person, qint32 id,
                        const QDate& hireDate, const QDate& DateReleased, bool current_Employee,
                        const QVariantList& privilegeValues, const QVariant& password)
{
    auto employee = std::make_shared<qevClsEmployee>();
    employee->setDisplay_ID(Display_ID);
    employee->setId(id);
    employee->setHireDate(hireDate);
    employee->setDateReleased(DateReleased);
    employee->setCurrent_Employee(current_Employee);
    if (person)
        employee->personalInfo = std::move(person);
    if (!m_items.append(employee, Display_ID))
        duplicateKey();
    const auto& privileges = qevClsEmployee::privileges();
    for (int n = 0; n < privileges.size(); ++n)
        employee.get()->*privileges.at(n).member = privilegeValues.value(argumentOf(n)).toBool();
    employee->setStoredPassword(password.isNull() ? QString() : password.toString());
    return employee;
}

void qevClsEmployeeList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        qevClsEmployee employee;
        employee.ImportElement(node.toElement());
        appendRead(employee);
    }
}

QDomElement qevClsEmployeeList::ExportElements(const QString& elementName,
                                               const QString& childName) const
{
    return XmlListForm::listElement(elementName, childName, m_items.items());
}

QString qevClsEmployeeList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(u"qevClsEmployeeList"_s, u"qevClsEmployee"_s));
}

void qevClsEmployeeList::FromString(const QString& tStr)
{
    Clear(); // a text that does not parse leaves the list empty
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}
