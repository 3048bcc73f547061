#pragma once

#include <QtGlobal>
#include <memory>

class qevClsOtherName;

// A window that takes the other name the other-name chooser hands back.
class OtherNameReceiver {
public:
    virtual ~OtherNameReceiver() = default;
    virtual void receiveOtherName(qint32 passTo, std::shared_ptr<qevClsOtherName> other) = 0;
};
