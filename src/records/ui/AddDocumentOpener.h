#pragma once

#include "inventory/PickerReceivers.h"

class qevClsVoreClient;

// Opens the add-document window for the deal chosen in a vehicle search,
// with its stock number, its VIN and the searching employee filled in.
class AddDocumentOpener final : public DocumentReceiver {
public:
    explicit AddDocumentOpener(qevClsVoreClient& client) : m_client(client) {}

    void addDocument(qint32 stockNumber, const QString& vin, qint32 user) override;

private:
    qevClsVoreClient& m_client;
};
