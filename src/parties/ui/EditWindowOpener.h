#pragma once

#include "inventory/PickerReceivers.h"

#include <functional>

class QWidget;
class qevClsVoreClient;

// Opens the vehicle and customer edit window for the deal the results window
// hands on, for whoever is logged in at that moment.
class EditWindowOpener final : public EditWindowReceiver {
public:
    EditWindowOpener(qevClsVoreClient& client, std::function<qint32()> currentUser);

    bool editDeal(const EditWindowFields& fields, std::shared_ptr<qevClsDeal> deal) override;

private:
    qevClsVoreClient& m_client;
    std::function<qint32()> m_currentUser;
};
