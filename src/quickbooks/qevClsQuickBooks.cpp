#include "quickbooks/qevClsQuickBooks.h"

#include "accounting/qevClsBucket.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/NoticePrinter.h"
#include "platform/Recordset.h"
#include "quickbooks/QbErrorPage.h"
#include "quickbooks/QbLedger.h"
#include "quickbooks/QbLinkHost.h"
#include "quickbooks/QbLocalSession.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbSessionManager.h"
#include "quickbooks/QuickBooksSettings.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace qevClsQuickBooksSession {

// The leading numeric part of a version text: "2.1" gives 2.1, "3" gives 3.
double versionNumber(const QString& text)
{
    static const QRegularExpression leading(u"^\\s*(\\d*\\.?\\d*)"_s);
    const QRegularExpressionMatch match = leading.match(text);
    bool ok = false;
    const double number = match.captured(1).toDouble(&ok);
    return ok ? number : 0.0;
}

QString notLoadedMessage()
{
    return u"Unable to load Quick Books module, please close Server, turn on quick books with the "
           u"correct company file open, and turn on server"_s;
}

} // namespace qevClsQuickBooksSession

using namespace qevClsQuickBooksSession;

QString qevClsQuickBooks::appName()
{
    return u"Trevalin DXM"_s;
}

qevClsQuickBooks::SessionFactory qevClsQuickBooks::standInFactory(std::shared_ptr<QbLedger> ledger)
{
    return [ledger]() -> std::unique_ptr<QbSessionManager> {
        return std::make_unique<QbLocalSession>(ledger);
    };
}

qevClsQuickBooks::qevClsQuickBooks(SessionFactory factory, QbLinkHost& host,
                                   QuickBooksSettings& settings)
    : m_factory(std::move(factory)), m_host(host), m_settings(settings)
{
    m_msgQueue.MsgsAllowed = false;
    loadSettings();
}

qevClsQuickBooks::~qevClsQuickBooks() = default;

void qevClsQuickBooks::loadSettings()
{
    Recordset row(Module1::getDatabase(),
                  u"SELECT QBInitialized, QBSyncOption, overrideholidaysandtimes FROM "
                  u"tblInitialValues"_s);
    if (!row.eof()) {
        m_qbInitialized = row.toBool(u"QBInitialized"_s);
        m_syncOption = row.toInt(u"QBSyncOption"_s);
        m_overrideHolidaysAndTimes = row.toBool(u"overrideholidaysandtimes"_s);
    }
    loadPrintDefaults();
}

void qevClsQuickBooks::loadPrintDefaults()
{
    m_holidays.fillList();
    m_printDays.fillList();
}

void qevClsQuickBooks::resetUpdates()
{
    for (qint32 i = 1; i <= m_msgQueue.Count(); ++i)
        m_msgQueue.Reset(i);
}

void qevClsQuickBooks::setInitialized()
{
    Module1::getDatabase()->execute(u"UPDATE tblInitialValues SET QBInitialized = ?"_s, {true});
}

bool qevClsQuickBooks::Loaded(qevClsErrorMsgs& errmsgs, bool& doPrint)
{
    if (!m_qbInitialized)
        connectFirstTime(errmsgs);
    if (!m_ended && openSession(errmsgs) && !m_ended) {
        m_qbStatus = 2;
        m_msgQueue.MsgsAllowed = true;
        m_qbErrorMsg.clear();
        return true;
    }
    if (m_ended)
        return false;
    MessageBox::show(errmsgs.Display(), MessageBox::programTitle());
    m_qbStatus = 1;
    m_qbErrorMsg = u"Unable to load Quick Books module, please close Server, "_s
                   u"turn on quick books, and turn on server"_s;
    if (doPrint) {
        errmsgs.Clear();
        errmsgs.Add(notLoadedMessage());
        qint16 numberPrinted = 1;
        qint16 nextNumToPrint = 1;
        printErrors(errmsgs, numberPrinted, nextNumToPrint, nullptr);
    }
    endProgram(notLoadedMessage());
    return false;
}

void qevClsQuickBooks::connectFirstTime(qevClsErrorMsgs& errmsgs)
{
    if (m_sessionManager)
        return;
    try {
        m_sessionManager = m_factory();
        m_sessionManager->openConnection(QString(), appName());
        m_sessionManager->beginSession(QString(), 0);
        const QString path = m_sessionManager->companyFileName();
        m_sessionManager->endSession();
        m_sessionManager->closeConnection();
        // Every later session goes to the file open now.
        setInitialized();
        m_settings.write(appName(), u"UseOE"_s, u"No"_s);
        m_settings.write(appName(), u"CompanyFile"_s, path);
        closeSession();
    } catch (const RaisedError& error) {
        if (error.number() == QbSessionManager::kNotRunning) {
            errmsgs.Add(
                u"Please turn on quickbooks with the company file open and restart server."_s);
        } else if (error.number() == QbSessionManager::kSingleUserElsewhere) {
            errmsgs.Add(u"This QuickBooks company file is open in single user mode and"_s);
            errmsgs.Add(u"another application is already accessing it.  Please exit the"_s);
            errmsgs.Add(u"other application and run this application again."_s);
        } else {
            errmsgs.Clear();
            errmsgs.Add(error.description());
        }
        qint16 numberPrinted = 1;
        qint16 nextNumToPrint = 1;
        printErrors(errmsgs, numberPrinted, nextNumToPrint, nullptr);
    } catch (const DbException& error) {
        // Recording the first connection failed: told on the page like any
        // other failure of the first connection.
        errmsgs.Clear();
        errmsgs.Add(error.description());
        qint16 numberPrinted = 1;
        qint16 nextNumToPrint = 1;
        printErrors(errmsgs, numberPrinted, nextNumToPrint, nullptr);
    }
}

bool qevClsQuickBooks::openSession(qevClsErrorMsgs& errmsgs)
{
    m_sessionOpen = false;
    if (m_sessionManager)
        return false;
    try {
        m_sessionManager = m_factory();
        m_settings.saveAppID(appName(), appName());
        m_sessionManager->openConnection(QString(), appName());
        m_sessionManager->beginSession(m_settings.getCompanyFile(appName()), 0);
        m_sessionOpen = true;
        m_qbVersion = getHighestVersion();
        m_requestSet = createRequestSet();
        if (!m_requestSet)
            return false;
        m_requestSet->clear();
        return true;
    } catch (const RaisedError& error) {
        errmsgs.Add(u"Quickbooks is not on, and this is the first for access or the wrong file "
                    u"is open: "_s +
                    error.description());
        m_sessionManager.reset();
        return false;
    }
}

void qevClsQuickBooks::closeSession()
{
    try {
        m_sessionManager->endSession();
        m_sessionManager->closeConnection();
        m_sessionManager.reset();
    } catch (const RaisedError& error) {
        qevClsErrorMsgs page;
        page.Add(error.description());
        qint16 numberPrinted = 1;
        qint16 nextNumToPrint = 1;
        printErrors(page, numberPrinted, nextNumToPrint, nullptr);
    }
}

QString qevClsQuickBooks::getHighestVersion()
{
    QbRequestSet hostQuery(1, 0);
    hostQuery.append(QbRequest::Kind::HostQuery);
    const QList<QbResponse> responses = sendSet(hostQuery);
    // The host record is read whatever the status says; an answer without
    // one fails like any other failing call, so the session is not opened.
    if (responses.isEmpty() || !responses.first().hasRecord())
        throw RaisedError(RaisedError::ObjectNotSet,
                          u"QuickBooks returned no host record: "_s +
                              (responses.isEmpty() ? QString() : responses.first().statusMessage));
    QString best;
    double bestNumber = 0;
    for (const QString& version : responses.first().record().supportedVersions) {
        const double number = versionNumber(version);
        if (number > bestNumber) {
            bestNumber = number;
            best = version;
        }
    }
    return best;
}

std::unique_ptr<QbRequestSet> qevClsQuickBooks::createRequestSet()
{
    const QString version = getHighestVersion();
    if (versionNumber(version) >= 3)
        return std::make_unique<QbRequestSet>(3, 0);
    if (version == u"2.1"_s)
        return std::make_unique<QbRequestSet>(2, 1);
    if (version == u"2.0"_s)
        return std::make_unique<QbRequestSet>(2, 0);
    if (version == u"1.1"_s) {
        qevClsErrorMsgs page;
        page.Add(u"You have an old version of quickbooks, please use version 2003 or higher to "
                 u"work with Trevalin DXM."_s);
        qint16 numberPrinted = 1;
        qint16 nextNumToPrint = 1;
        if (printErrors(page, numberPrinted, nextNumToPrint, nullptr))
            return nullptr;
        return std::make_unique<QbRequestSet>(1, 1);
    }
    const QString text = u"You are apparently running QuickBooks "_s + version +
                         u", Please call Trevalin at "_s + qevClsBucket::supportPhone();
    MessageBox::show(text, MessageBox::programTitle(), MessageBox::Buttons::Ok,
                     MessageBox::Icon::Warning);
    endProgram(text);
    return nullptr;
}

bool qevClsQuickBooks::printErrors(qevClsErrorMsgs& errmsgs, qint16& numberPrinted,
                                   qint16& nextNumToPrint, const qevClsCar* car)
{
    const QDateTime now = QDateTime::currentDateTime();
    if (!m_overrideHolidaysAndTimes && (m_holidays.isHoliday(now) || !m_printDays.okToPrint(now)))
        return false;
    if (!QbErrorPage::countAndDecide(numberPrinted, nextNumToPrint))
        return false;
    const QList<NoticeLine> page = QbErrorPage::lines(errmsgs, car);
    NoticePrinter::print(page);
    endProgram(u"Error in QuickBooks"_s);
    return true;
}

QString qevClsQuickBooks::statusText(const QbResponse& response)
{
    return u"Error occured.  Status Code = %1, Status Message = %2, Status Severity = %3"_s.arg(
        QString::number(response.statusCode), response.statusMessage, response.statusSeverity);
}

void qevClsQuickBooks::endProgram(const QString& reason)
{
    if (m_ended)
        return;
    m_ended = true;
    m_host.endProgram(reason);
}

void qevClsQuickBooks::clearRequests()
{
    requestSet().clear();
}

QbRequestSet& qevClsQuickBooks::requestSet()
{
    if (!m_requestSet)
        throw RaisedError(RaisedError::ObjectNotSet, u"The QuickBooks session is not open."_s);
    return *m_requestSet;
}

QList<QbResponse> qevClsQuickBooks::sendRequests()
{
    return sendSet(requestSet());
}

QList<QbResponse> qevClsQuickBooks::sendSet(const QbRequestSet& set)
{
    if (!m_sessionManager)
        throw RaisedError(RaisedError::ObjectNotSet, u"The QuickBooks session is not open."_s);
    return m_sessionManager->send(set);
}

bool qevClsQuickBooks::linkFailed(qevClsErrorMsgs& errmsgs) const
{
    if (qbStatus() != 1)
        return false;
    errmsgs.Add(u"There is an error with QuickBooks : "_s + m_qbErrorMsg);
    return true;
}
