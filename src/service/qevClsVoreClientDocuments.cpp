#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "records/qevClsAlert.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "records/qevClsDoc.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "service/WorkstationSteps.h"
#include "service/qevClsVoreClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qevClsVoreClientDocuments {

bool carExists(qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    qevClsCar car;
    car.fromStock(stockNumber);
    if (car.stocknum() != -1)
        return true;
    errmsgs.Add(QStringLiteral("There is no car with stock number %1.").arg(stockNumber));
    return false;
}

} // namespace qevClsVoreClientDocuments

bool qevClsVoreClient::addDocument(const QString& docType, qint32 stockNumber, qint32 user,
                                   qevClsErrorMsgs& errmsgs)
{
    return addDocument(docType, stockNumber, user, errmsgs, nullptr, {});
}

bool qevClsVoreClient::addDocument(const QString& docType, qint32 stockNumber, qint32 user,
                                   qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress,
                                   const QString& further)
{
    Q_UNUSED(prgProgress)
    Q_UNUSED(further)
    if (!mayAct(user, &qevClsEmployee::PrivAddNewDoc, errmsgs))
        return false;
    qevClsDoc document;
    if (!WorkstationSteps::documentOfType(docType, stockNumber, document, errmsgs))
        return false;
    try {
        if (!qevClsVoreClientDocuments::carExists(stockNumber, errmsgs))
            return false;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    if (!WorkstationSteps::scanDocument(document, errmsgs))
        return false;
    // Registered, so the document viewer finds it by stock number and type.
    if (!inOneTransaction(errmsgs, [&] { return document.addRowToDB(errmsgs); }))
        return false;
    emit changed(Change::Document, stockNumber);
    return true;
}

bool qevClsVoreClient::storeDocument(const qevClsDoc& document, qint32 user,
                                     qevClsErrorMsgs& errmsgs)
{
    if (!mayAct(user, &qevClsEmployee::PrivAddNewDoc, errmsgs))
        return false;
    if (document.typeText().isEmpty() || document.docType == qevClsDoc::noDoc) {
        errmsgs.Add(QStringLiteral("The document has no document type."));
        return false;
    }
    try {
        if (!qevClsVoreClientDocuments::carExists(document.stocknum, errmsgs))
            return false;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    // The documents folder is made on the first document stored here.
    QDir().mkpath(QFileInfo(document.filePath()).absolutePath());
    QSaveFile file(document.filePath());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(document.picture) != document.picture.size() || !file.commit()) {
        errmsgs.Add(QStringLiteral("The document could not be saved: %1").arg(file.errorString()));
        return false;
    }
    if (!inOneTransaction(errmsgs, [&] { return document.addRowToDB(errmsgs); }))
        return false;
    emit changed(Change::Document, document.stocknum);
    return true;
}

bool qevClsVoreClient::getDoc(qevClsDoc& document, qevClsErrorMsgs& errmsgs) const
{
    return getDoc(document.stocknum, document.docType, document, errmsgs, nullptr);
}

bool qevClsVoreClient::getDoc(qint32 stockNumber, qint32 docType, qevClsDoc& document,
                              qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    Q_UNUSED(stockNumber)
    Q_UNUSED(docType)
    Q_UNUSED(prgProgress)
    return document.Load(errmsgs);
}

bool qevClsVoreClient::findDocuments(const qevClsDocSearch& criteria,
                                     QList<qevClsDocSearch::Row>& rows, qint32 user,
                                     qevClsErrorMsgs& errmsgs) const
{
    rows.clear();
    if (!mayAct(user, &qevClsEmployee::PrivViewDoc, errmsgs))
        return false;
    try {
        rows = criteria.find();
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    return true;
}

bool qevClsVoreClient::addComment(qevClsComment& comment, qint32 stockNumber,
                                  qevClsCommentList& comments, qint32 user,
                                  qevClsErrorMsgs& errmsgs)
{
    // Comments are written from the account explanation, the late report
    // and the letters.
    const bool stored = write(
        user,
        Access{&qevClsEmployee::PrivViewAccount, &qevClsEmployee::PrivReports,
               &qevClsEmployee::PrivLetters},
        errmsgs, Change::Comment,
        [&] {
            return qevClsVoreClientDocuments::carExists(stockNumber, errmsgs) &&
                   comment.addToDB(stockNumber, errmsgs);
        },
        [&] { return stockNumber; });
    getComments(comments, stockNumber, user, errmsgs);
    return stored;
}

bool qevClsVoreClient::addComments(const qevClsDealList& deals, const qevClsComment& comment,
                                   qint32 user, qevClsErrorMsgs& errmsgs)
{
    return write(user,
                 Access{&qevClsEmployee::PrivViewAccount, &qevClsEmployee::PrivReports,
                        &qevClsEmployee::PrivLetters},
                 errmsgs, Change::Comment, [&] { return deals.addComment(comment, errmsgs); });
}

bool qevClsVoreClient::addAlert(qevClsAlert& alert, qint32 stockNumber, qevClsAlertList& alerts,
                                qint32 user, qevClsErrorMsgs& errmsgs)
{
    const bool stored = write(
        user,
        Access{&qevClsEmployee::PrivViewAccount, &qevClsEmployee::PrivReports,
               &qevClsEmployee::PrivLetters},
        errmsgs, Change::Alert,
        [&] {
            return qevClsVoreClientDocuments::carExists(stockNumber, errmsgs) &&
                   alert.addToDB(stockNumber, errmsgs);
        },
        [&] { return stockNumber; });
    getAlerts(alerts, stockNumber, user, errmsgs);
    return stored;
}

bool qevClsVoreClient::getComments(qevClsCommentList& comments, qint32 stockNumber, qint32 user,
                                   qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(user)
    comments.stocknum = stockNumber;
    refill(errmsgs, [&] { comments.fillList(); });
    return true;
}

bool qevClsVoreClient::getAlerts(qevClsAlertList& alerts, qint32 stockNumber, qint32 user,
                                 qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(user)
    alerts.stocknum = stockNumber;
    refill(errmsgs, [&] { alerts.fillList(); });
    return true;
}

bool qevClsVoreClient::addLabor(qevClsLaborTrackingEntry& entry, qevClsLaborTrackingList& entries,
                                qint32 user, qevClsErrorMsgs& errmsgs)
{
    const bool stored = write(
        user, Access{&qevClsEmployee::PrivTrackLabor}, errmsgs, Change::Labor,
        [&] { return entry.addToDB(errmsgs); }, [&] { return entry.car()->stocknum(); });
    refill(errmsgs, [&] { entries.fillList(); });
    return stored;
}
