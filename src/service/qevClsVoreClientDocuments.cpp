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
#include "service/qevClsVoreClient.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

namespace qevClsVoreClientDocuments {

// The first free name of the numbered backups of a document: the path
// without its extension, a number counted from 0 and ".bmp".
QString freeBackupPath(const QString& path)
{
    const QString stem = path.left(path.size() - 4);
    for (int number = 0;; ++number) {
        const QString candidate = stem + QString::number(number) + QStringLiteral(".bmp");
        if (!QFile::exists(candidate))
            return candidate;
    }
}

// The scanning program is told where to put the file by pasting the path.
void putOnClipboard(const QString& path)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(path);
    }
}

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
    if (!mayAct(user, &qevClsEmployee::PrivAddNewDoc, errmsgs))
        return false;
    qevClsDoc document;
    document.stocknum = stockNumber;
    if (!document.StrToType(docType) || document.docType == qevClsDoc::noDoc) {
        errmsgs.Add(QStringLiteral("\"%1\" is not a document type.").arg(docType));
        return false;
    }
    try {
        if (!qevClsVoreClientDocuments::carExists(stockNumber, errmsgs))
            return false;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    const QString path = document.filePath();
    qevClsVoreClientDocuments::putOnClipboard(path);

    if (QFile::exists(path)) {
        if (MessageBox::show(QStringLiteral("This document already exists, are you sure you wish "
                                            "to erase it?"),
                             QStringLiteral("Confirmation Required."),
                             MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes) {
            MessageBox::show(QStringLiteral("Scan Aborted. Please try again."),
                             QStringLiteral("Aborted."));
            return false;
        }
        // The old scan is only erased once its copy is safely in place.
        if (!QFile::copy(path, qevClsVoreClientDocuments::freeBackupPath(path))) {
            errmsgs.Add(QStringLiteral("The existing document could not be kept as a backup, so "
                                       "it was not erased."));
            return false;
        }
        QFile::remove(path);
    }

    MessageBox::show(QStringLiteral("Please click OK when scan is completed, you can use Ctrl+V "
                                    "to paste the correct path into the scanner."),
                     QString());
    if (!QFile::exists(path)) {
        errmsgs.Add(QStringLiteral("An error occurred while scanning, the document does not "
                                   "exist, please try again."));
        return false;
    }
    if (MessageBox::show(QStringLiteral("The file is of size ") + document.retFileSize() +
                             QStringLiteral(". Is this OK?"),
                         QStringLiteral("Confirmation Required."),
                         MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes) {
        errmsgs.Add(QStringLiteral("Add file aborted at user request."));
        return false;
    }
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
                 errmsgs, Change::Comment,
                 [&] { return deals.addComment(comment.Comment, comment.tDate, errmsgs); });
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
