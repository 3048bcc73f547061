#include "parties/ui/EditWindowOpener.h"

#include "deal/qevClsDeal.h"
#include "parties/ui/qevFormEdit.h"

#include <QApplication>

EditWindowOpener::EditWindowOpener(qevClsVoreClient& client, std::function<qint32()> currentUser)
    : m_client(client), m_currentUser(std::move(currentUser))
{}

bool EditWindowOpener::editDeal(const EditWindowFields& fields, std::shared_ptr<qevClsDeal> deal)
{
    qevFormEdit window(m_client, m_currentUser(), QApplication::activeWindow());
    window.applyFields(fields);
    window.setDeal(std::move(deal));
    window.exec();
    return window.editCompleted();
}
