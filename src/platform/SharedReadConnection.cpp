#include "platform/SharedReadConnection.h"

#include "platform/Database.h"

namespace SharedReadConnectionState {
thread_local SharedReadConnection* outermost = nullptr;
}

SharedReadConnection::SharedReadConnection()
{
    m_connection = Database::connect();
    if (!SharedReadConnectionState::outermost) {
        SharedReadConnectionState::outermost = this;
        m_outermost = true;
    }
}

SharedReadConnection::~SharedReadConnection()
{
    if (m_outermost)
        SharedReadConnectionState::outermost = nullptr;
}

std::shared_ptr<DbConnection> SharedReadConnection::ambientConnection()
{
    return SharedReadConnectionState::outermost ? SharedReadConnectionState::outermost->m_connection
                                                : nullptr;
}
