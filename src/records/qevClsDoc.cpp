#include "records/qevClsDoc.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/Windows1252.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/ComboSink.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/ProgramFolders.h"
#include "platform/ProgressSink.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace qevClsDocTypes {

struct TypeName {
    qint32 type;
    const char16_t* name;
};

// The names the scanning desk has always used, in type order.
constexpr TypeName names[] = {
    {1, u"Title Front"},
    {2, u"Title Back"},
    {3, u"Contract"},
    {4, u"Bill of Sale"},
    {5, u"as Is Front"},
    {6, u"As Is Back"},
    {7, u"Draft Info"},
    {8, u"Registration_WhiteSlip"},
    {qevClsDoc::noDoc, u"No Doc"},
};

// Between the byte values of the transfer text.
constexpr char16_t byteSeparator[] = u"++";

} // namespace qevClsDocTypes

bool qevClsDoc::StrToType(const QString& typeName)
{
    for (const auto& known : qevClsDocTypes::names)
        if (typeName.compare(QString::fromUtf16(known.name), Qt::CaseInsensitive) == 0) {
            docType = known.type;
            return true;
        }
    return false;
}

QString qevClsDoc::docTypeStr() const
{
    for (const auto& known : qevClsDocTypes::names)
        if (known.type == docType)
            return QString::fromUtf16(known.name);
    return {};
}

QString qevClsDoc::FileName() const
{
    const QString extension =
        (docType == 1 || docType == 2) ? QStringLiteral(".jpg") : QStringLiteral(".bmp");
    return docTypeStr() + QLatin1Char(' ') + QString::number(stocknum) + extension;
}

QString qevClsDoc::filePath() const
{
    return ProgramFolders::documents() + FileName();
}

QString qevClsDoc::sizeText(qint64 bytes)
{
    constexpr double thousand = 1000;
    constexpr double million = 1000000;
    if (bytes <= thousand)
        return QString::number(bytes) + QStringLiteral(" bytes");
    if (bytes < million)
        return QString::number(fuvModMath::roundTo(double(bytes) / thousand, 1), 'f', 1) +
               QStringLiteral(" KB");
    return QString::number(fuvModMath::roundTo(double(bytes) / million, 1), 'f', 1) +
           QStringLiteral(" MB");
}

QString qevClsDoc::retFileSize() const
{
    return sizeText(QFileInfo(filePath()).size());
}

bool qevClsDoc::Load(qevClsErrorMsgs& errmsgs)
{
    QFile file(filePath());
    if (!file.exists()) {
        errmsgs.Add(QStringLiteral("Document does not exist."));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The zero byte after the file's bytes is what the transfer text's
    // reader leaves out, so a document carried as text arrives exact.
    picture = file.readAll();
    picture.append('\0');
    return true;
}

bool qevClsDoc::addPictureToDirectory() const
{
    return writeFile(false);
}

bool qevClsDoc::writeFile(bool backupRequired) const
{
    const QString path = filePath();
    if (QFileInfo::exists(path)) {
        // The file scanned before is kept under the first free number.
        const QString stem = path.left(path.size() - 4);
        QString backup;
        for (int number = 0;; ++number) {
            backup = stem + QString::number(number) + QStringLiteral(".bmp");
            if (!QFileInfo::exists(backup))
                break;
        }
        if (!QFile::copy(path, backup) && backupRequired)
            return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(picture) != picture.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool qevClsDoc::addToDB(qevClsErrorMsgs& errmsgs) const
{
    // The row first, then the file; a row stored before a failed write stays.
    qevClsErrorMsgs stepErrors;
    if (!addRowToDB(stepErrors) || !writeFile(true)) {
        errmsgs.Add(QStringLiteral("Record is locked."));
        return false;
    }
    return QFileInfo::exists(filePath());
}

bool qevClsDoc::addRowToDB(qevClsErrorMsgs& errmsgs) const
{
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        // The stock number's row of this type is edited in place; only a
        // first document of the type adds one.
        const int edited = db.execute(
            QStringLiteral("UPDATE tblDocs SET path = ? WHERE Stock_Number = ? AND DocTypeID = ?"),
            {FileName(), stocknum, docType});
        if (edited == 0)
            db.execute(QStringLiteral("INSERT INTO tblDocs (Stock_Number, DocTypeID, path) "
                                      "VALUES (?, ?, ?)"),
                       {stocknum, docType, FileName()});
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

void qevClsDoc::fillDocCombo(ComboSink& combo)
{
    combo.clear();
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT ID, DocType FROM tblDocTypes ORDER BY ID"), {},
                   Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        combo.addItem(rows.text(QStringLiteral("DocType")), rows.toInt(QStringLiteral("ID")));
}

namespace {

QChar fieldSeparator()
{
    return Windows1252::toChar(128);
}

} // namespace

QString qevClsDoc::ToString() const
{
    QStringList bytes;
    bytes.reserve(picture.size());
    for (const char byte : picture)
        bytes.append(QString::number(quint8(byte)));
    return QStringList{QString::number(docType), ExcelID, QString::number(stocknum), Vin,
                       bytes.join(QStringView(qevClsDocTypes::byteSeparator))}
        .join(fieldSeparator());
}

void qevClsDoc::FromString(const QString& text, ProgressSink* progress)
{
    const QStringList fields = text.split(fieldSeparator());
    if (fields.size() != 5)
        throw RaisedError(RaisedError::TypeMismatch,
                          QStringLiteral("The text is not a document's transfer text."));
    const qint32 type = ValueText::toLong(fields[0]);
    const qint32 stock = ValueText::toLong(fields[2]);
    const QString& numbers = fields[4];
    if (progress) {
        progress->setMaximum(int(numbers.size()));
        progress->setValue(0);
        progress->setVisible(true);
    }
    const QStringView separator(qevClsDocTypes::byteSeparator);
    QByteArray bytes;
    qsizetype start = 0;
    while (!numbers.isEmpty()) {
        qsizetype end = numbers.indexOf(separator, start);
        const bool last = end < 0;
        if (last)
            end = numbers.size();
        bool ok = false;
        const uint value = QStringView(numbers).mid(start, end - start).toUInt(&ok);
        if (!ok || value > 255)
            throw RaisedError(RaisedError::TypeMismatch,
                              QStringLiteral("The document's bytes cannot be read."));
        // The last value is the zero byte the sender's file read added.
        if (last)
            break;
        bytes.append(char(value));
        start = end + separator.size();
        if (progress)
            progress->setValue(int(qMin(start, numbers.size())));
    }
    if (progress) {
        progress->setValue(0);
        progress->setVisible(false);
    }
    docType = type;
    ExcelID = fields[1];
    stocknum = stock;
    Vin = fields[3];
    picture = bytes;
}
