#include "records/qevClsDoc.h"

#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

#include <QFile>
#include <QFileInfo>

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
    {8, u"Registration_Whiteslip"},
    {qevClsDoc::noDoc, u"No Doc"},
};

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

QString qevClsDoc::typeText() const
{
    for (const auto& known : qevClsDocTypes::names)
        if (known.type == docType && docType != noDoc)
            return QString::fromUtf16(known.name);
    return {};
}

QString qevClsDoc::FileName() const
{
    const QString extension =
        (docType == 1 || docType == 2) ? QStringLiteral(".jpg") : QStringLiteral(".bmp");
    return typeText() + QLatin1Char(' ') + QString::number(stocknum) + extension;
}

QString qevClsDoc::filePath() const
{
    return DataFolder::current().documentsFolder() + FileName();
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
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        errmsgs.Add(QStringLiteral("Document does not exist."));
        return false;
    }
    picture = file.readAll();
    return true;
}

bool qevClsDoc::addToDB(qevClsErrorMsgs& errmsgs) const
{
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        db.execute(QStringLiteral("DELETE FROM tblDocs WHERE Stock_Number = ? AND DocTypeID = ?"),
                   {stocknum, docType});
        db.execute(QStringLiteral("INSERT INTO tblDocs (Stock_Number, DocTypeID, path) VALUES "
                                  "(?, ?, ?)"),
                   {stocknum, docType, FileName()});
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}
