#include "inventory/PersonPickUnderAction.h"

#include "inventory/RecordPickerTargets.h"

PersonPickUnderAction::PersonPickUnderAction(qint32 action)
    : m_action(action), m_before(RecordPickerTargets::program().persons.value(action, nullptr))
{
    RecordPickerTargets::program().persons.insert(action, this);
}

PersonPickUnderAction::~PersonPickUnderAction()
{
    QHash<qint32, PersonReceiver*>& persons = RecordPickerTargets::program().persons;
    if (m_before)
        persons.insert(m_action, m_before);
    else
        persons.remove(m_action);
}

void PersonPickUnderAction::receivePerson(qint32, std::shared_ptr<qevClsPerson> person)
{
    m_chosen = std::move(person);
}
