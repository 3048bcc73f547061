#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/NoteReceiptFigures.h"
#include "deal/ReceiptFolder.h"
#include "deal/qevClsDeal.h"
#include "payments/qevClsPaymentGroup.h"

#include <QDir>
#include <QDomElement>
#include <QFile>

namespace qevClsDealReceiptFiles {

QString otherName(qint32 stockNumber)
{
    return QStringLiteral("savedOtherREC") + QString::number(stockNumber);
}

QString noteName(qint32 stockNumber)
{
    return QStringLiteral("savedREC") + QString::number(stockNumber);
}

// Receipts name the customer and the money paid: the folder and the files
// are the owner's alone. The file is replaced whole or not at all.
bool save(const QDomElement& root, const QString& name, qevClsErrorMsgs& errmsgs)
{
    const QString path = ReceiptFolder::file(name);
    try {
        QString reason;
        if (!ReceiptFolder::ensure(reason))
            throw RaisedError(75, reason);
        fuvModXml::saveElement(fuvModXml::prettyCopy(root).toElement(), path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } catch (const RaisedError& failure) {
        errmsgs.Add(QStringLiteral("The receipt could not be saved: ") + failure.description());
        return false;
    }
    return true;
}

void append(QDomElement& root, const QString& name, const QString& text)
{
    root.appendChild(fuvModXml::newTextElement(name, text));
}

QDomElement loaded(const QString& name)
{
    return fuvModXml::elementFromFile(ReceiptFolder::file(name));
}

} // namespace qevClsDealReceiptFiles

QDomElement qevClsDeal::ExportRec(const qevClsPaymentGroup& group, const QString& purpose,
                                  bool nonRefund) const
{
    using qevClsDealReceiptFiles::append;
    QDomElement root =
        fuvModXml::newTextElement(qevClsDealReceiptFiles::otherName(stocknum()), QString());
    root.appendChild(group.ExportElement(QStringLiteral("qevClsPaymentGroup")));
    append(root, QStringLiteral("purpose"), purpose);
    append(root, QStringLiteral("nonRefund"), ValueText::fromBool(nonRefund));
    return root;
}

bool qevClsDeal::ExportRecDocument(const qevClsPaymentGroup& group, const QString& purpose,
                                   bool nonRefund, qevClsErrorMsgs& errmsgs) const
{
    return qevClsDealReceiptFiles::save(ExportRec(group, purpose, nonRefund),
                                        qevClsDealReceiptFiles::otherName(stocknum()), errmsgs);
}

void qevClsDeal::ImportRec(const QDomElement& root, qevClsPaymentGroup& group, QString& purpose,
                           bool& nonRefund) const
{
    group.ImportElement(
        fuvModXml::childNode(root, QStringLiteral("qevClsPaymentGroup")).toElement());
    purpose = fuvModXml::nodeText(root, QStringLiteral("purpose"));
    nonRefund = ValueText::toBool(fuvModXml::nodeText(root, QStringLiteral("nonRefund")));
}

bool qevClsDeal::ImportRecDocument(qevClsPaymentGroup& group, QString& purpose,
                                   bool& nonRefund) const
{
    const QDomElement root =
        qevClsDealReceiptFiles::loaded(qevClsDealReceiptFiles::otherName(stocknum()));
    if (root.isNull())
        return false;
    // Read into fresh objects first: a file that breaks half-way changes
    // nothing the caller holds.
    qevClsPaymentGroup read;
    QString readPurpose;
    bool readFlag = false;
    try {
        ImportRec(root, read, readPurpose, readFlag);
    } catch (const RaisedError&) {
        return false;
    }
    group.ImportElement(
        fuvModXml::childNode(root, QStringLiteral("qevClsPaymentGroup")).toElement());
    purpose = readPurpose;
    nonRefund = readFlag;
    return true;
}

QDomElement qevClsDeal::ExportNoteRec(const qevClsPaymentGroup& group,
                                      const NoteReceiptFigures& figures) const
{
    using qevClsDealReceiptFiles::append;
    QDomElement root =
        fuvModXml::newTextElement(qevClsDealReceiptFiles::noteName(stocknum()), QString());
    root.appendChild(ExportElement(QStringLiteral("qevClsDeal")));
    root.appendChild(group.ExportElement(QStringLiteral("qevClsPaymentGroup")));
    root.appendChild(figures.miscListBeforePayment->ExportElements(
        QStringLiteral("miscBefore"), QStringLiteral("qevClsMiscRecord")));
    root.appendChild(figures.misclistAfterPayment->ExportElements(
        QStringLiteral("miscAfter"), QStringLiteral("qevClsMiscRecord")));
    root.appendChild(figures.miscPaidList->ExportElements(QStringLiteral("miscPaid"),
                                                         QStringLiteral("qevClsAccountPayment")));
    append(root, QStringLiteral("noteBefore"), ValueText::fromDouble(figures.noteDueBeforePayment));
    append(root, QStringLiteral("noteAfter"), ValueText::fromDouble(figures.NoteDueAfterPayment));
    append(root, QStringLiteral("lastPayment"), ValueText::fromDate(figures.LastPaymentDate));
    append(root, QStringLiteral("intTaxCar"), ValueText::fromDouble(figures.intTaxCar));
    append(root, QStringLiteral("nextPayment"), ValueText::fromDate(figures.nextpaymentdate));
    append(root, QStringLiteral("amtBehindAhead"), ValueText::fromDouble(figures.amtbehindahead));
    return root;
}

bool qevClsDeal::ExportNoteRecDocument(const qevClsPaymentGroup& group,
                                       const NoteReceiptFigures& figures,
                                       qevClsErrorMsgs& errmsgs) const
{
    return qevClsDealReceiptFiles::save(ExportNoteRec(group, figures),
                                        qevClsDealReceiptFiles::noteName(stocknum()), errmsgs);
}

void qevClsDeal::ImportNoteRec(const QDomElement& root, qevClsPaymentGroup& group,
                               NoteReceiptFigures& figures)
{
    using fuvModXml::childNode;
    using fuvModXml::nodeText;
    group.ImportElement(childNode(root, QStringLiteral("qevClsPaymentGroup")).toElement());
    figures.miscListBeforePayment->ImportElements(
        childNode(root, QStringLiteral("miscBefore")).toElement());
    figures.misclistAfterPayment->ImportElements(
        childNode(root, QStringLiteral("miscAfter")).toElement());
    figures.miscPaidList->ImportElements(childNode(root, QStringLiteral("miscPaid")).toElement());
    ImportElement(childNode(root, QStringLiteral("qevClsDeal")).toElement());
    figures.noteDueBeforePayment =
        ValueText::toDouble(nodeText(root, QStringLiteral("noteBefore")));
    figures.NoteDueAfterPayment = ValueText::toDouble(nodeText(root, QStringLiteral("noteAfter")));
    figures.LastPaymentDate = ValueText::toDate(nodeText(root, QStringLiteral("lastPayment")));
    figures.intTaxCar = ValueText::toDouble(nodeText(root, QStringLiteral("intTaxCar")));
    figures.nextpaymentdate = ValueText::toDate(nodeText(root, QStringLiteral("nextPayment")));
    figures.amtbehindahead = ValueText::toDouble(nodeText(root, QStringLiteral("amtBehindAhead")));
}

bool qevClsDeal::ImportNoteRecDocument(qevClsPaymentGroup& group, NoteReceiptFigures& figures)
{
    const QDomElement root =
        qevClsDealReceiptFiles::loaded(qevClsDealReceiptFiles::noteName(stocknum()));
    if (root.isNull())
        return false;
    // The deal reloads itself from the file: try it on a copy first, so a
    // broken file leaves this deal and the caller's objects as they were.
    qevClsDeal trial;
    qevClsPaymentGroup read;
    NoteReceiptFigures readFigures;
    try {
        trial.ImportNoteRec(root, read, readFigures);
    } catch (const RaisedError&) {
        return false;
    }
    ImportNoteRec(root, group, figures);
    return true;
}
