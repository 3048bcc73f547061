#include "common/qevClsErrorMsgs.h"
#include "service/qevClsVoreClient.h"

// This program keeps its own books; the synchronisation windows are told
// that QuickBooks is off, each request in its own long-standing words.

namespace qevClsVoreClientQuickBooks {

bool refuse(const QString& message, qevClsErrorMsgs& errmsgs)
{
    errmsgs.Add(message);
    return false;
}

QString listUpdateMessage()
{
    return QStringLiteral("Quickbooks Option is not turned on.");
}

QString unsynchronizedMessage()
{
    return QStringLiteral("Quickbooks option is turned OFF.");
}

} // namespace qevClsVoreClientQuickBooks

bool qevClsVoreClient::updatePersonList(qevClsPersonList& customers, qint32 user,
                                        qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(customers)
    Q_UNUSED(user)
    return qevClsVoreClientQuickBooks::refuse(qevClsVoreClientQuickBooks::listUpdateMessage(),
                                              errmsgs);
}

bool qevClsVoreClient::updateothernameList(qevClsOtherNameList& otherNames, qint32 user,
                                           qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(otherNames)
    Q_UNUSED(user)
    return qevClsVoreClientQuickBooks::refuse(qevClsVoreClientQuickBooks::listUpdateMessage(),
                                              errmsgs);
}

bool qevClsVoreClient::updateCompanyList(qevClsCompanyList& companies, qint32 user,
                                         qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(companies)
    Q_UNUSED(user)
    return qevClsVoreClientQuickBooks::refuse(qevClsVoreClientQuickBooks::listUpdateMessage(),
                                              errmsgs);
}

bool qevClsVoreClient::getUnsynchronizedCustomers(const QString& startsWith,
                                                  const QString& endsWith, qint32 maxRecords,
                                                  qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(startsWith)
    Q_UNUSED(endsWith)
    Q_UNUSED(maxRecords)
    return qevClsVoreClientQuickBooks::refuse(qevClsVoreClientQuickBooks::unsynchronizedMessage(),
                                              errmsgs);
}

bool qevClsVoreClient::getUnsynchronizedothername(const QString& startsWith,
                                                  const QString& endsWith, qint32 maxRecords,
                                                  qevClsErrorMsgs& errmsgs) const
{
    // The three comparisons answer alike.
    return getUnsynchronizedCustomers(startsWith, endsWith, maxRecords, errmsgs);
}

bool qevClsVoreClient::getUnsynchronizedCompanies(const QString& startsWith,
                                                  const QString& endsWith, qint32 maxRecords,
                                                  qevClsErrorMsgs& errmsgs) const
{
    // The three comparisons answer alike.
    return getUnsynchronizedCustomers(startsWith, endsWith, maxRecords, errmsgs);
}

bool qevClsVoreClient::getUnsynchronizedAccounts(qevClsErrorMsgs& errmsgs) const
{
    return qevClsVoreClientQuickBooks::refuse(QStringLiteral("Quickbooks option is turned off."),
                                              errmsgs);
}

bool qevClsVoreClient::synchronizeAccounts(qevClsErrorMsgs& errmsgs) const
{
    return qevClsVoreClientQuickBooks::refuse(QStringLiteral("Quickbooks is not enabled."),
                                              errmsgs);
}
