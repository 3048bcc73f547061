#pragma once

#include "parties/PersonReceiver.h"

#include <QtGlobal>
#include <memory>

class qevClsPerson;

// Takes the customer the results window hands back under one action code
// while a chooser's list is open, and gives the code back to whatever window
// took that action's picks before.
class PersonPickUnderAction final : public PersonReceiver {
public:
    explicit PersonPickUnderAction(qint32 action);
    ~PersonPickUnderAction() override;
    PersonPickUnderAction(const PersonPickUnderAction&) = delete;
    PersonPickUnderAction& operator=(const PersonPickUnderAction&) = delete;

    void receivePerson(qint32 passTo, std::shared_ptr<qevClsPerson> person) override;

    // The customer handed back, or none.
    const std::shared_ptr<qevClsPerson>& chosen() const { return m_chosen; }

private:
    qint32 m_action;
    PersonReceiver* m_before;
    std::shared_ptr<qevClsPerson> m_chosen;
};
