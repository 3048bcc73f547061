#include "quickbooks/QbLocalSession.h"

#include "common/RaisedError.h"
#include "quickbooks/QbLedger.h"

using namespace Qt::StringLiterals;

QbLocalSession::QbLocalSession(std::shared_ptr<QbLedger> ledger) : m_ledger(std::move(ledger)) {}

void QbLocalSession::openConnection(const QString&, const QString&)
{
    m_ledger->raiseScripted(QbLedger::Call::Open);
    m_ledger->requireOpen();
    m_connected = true;
}

void QbLocalSession::beginSession(const QString& companyFile, int)
{
    m_ledger->raiseScripted(QbLedger::Call::Begin);
    if (!m_connected)
        throw RaisedError(kNotRunning, u"Could not start QuickBooks."_s, u"QuickBooks"_s);
    if (!companyFile.isEmpty() && companyFile != m_ledger->companyFile())
        throw RaisedError(
            qint32(0x80040408u),
            u"The company file \"%1\" is not the one open in QuickBooks."_s.arg(companyFile),
            u"QuickBooks"_s);
    m_inSession = true;
}

QString QbLocalSession::companyFileName()
{
    m_ledger->raiseScripted(QbLedger::Call::CompanyFile);
    return m_ledger->companyFile();
}

void QbLocalSession::endSession()
{
    m_ledger->raiseScripted(QbLedger::Call::End);
    m_inSession = false;
}

void QbLocalSession::closeConnection()
{
    m_ledger->raiseScripted(QbLedger::Call::Close);
    m_connected = false;
}

QList<QbResponse> QbLocalSession::send(const QbRequestSet& requests)
{
    if (!m_inSession)
        throw RaisedError(qint32(0x80040410u), u"No session has begun."_s, u"QuickBooks"_s);
    return m_ledger->process(requests);
}
