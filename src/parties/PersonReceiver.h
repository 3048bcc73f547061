#pragma once

#include <QtGlobal>
#include <memory>

class qevClsPerson;

// A window that takes the customer the customer chooser hands back; the
// code tells it which of its members receives the customer.
class PersonReceiver {
public:
    virtual ~PersonReceiver() = default;
    virtual void receivePerson(qint32 passTo, std::shared_ptr<qevClsPerson> person) = 0;
};
