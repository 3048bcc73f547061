#include "deal/CashSaleFile.h"

#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "deal/qevClsDeal.h"

#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>

namespace CashSaleFileNames {
const QString rootName = QStringLiteral("BOS");
} // namespace CashSaleFileNames

CashSaleFile::CashSaleFile(QString folder) : m_folder(std::move(folder)) {}

QString CashSaleFile::fileName(qint32 stockNumber)
{
    return CashSaleFileNames::rootName + QString::number(stockNumber) + QStringLiteral(".xml");
}

bool CashSaleFile::isCashSaleFile(const QString& fileName)
{
    return QFileInfo(fileName).fileName().startsWith(CashSaleFileNames::rootName,
                                                     Qt::CaseSensitive);
}

QString CashSaleFile::path(qint32 stockNumber) const
{
    return QDir(m_folder).filePath(fileName(stockNumber));
}

bool CashSaleFile::write(const qevClsDeal& deal, QString* reason) const
{
    const QString target = path(deal.stocknum());
    try {
        const QDomElement element = deal.ExportElement(CashSaleFileNames::rootName);
        fuvModXml::saveElement(fuvModXml::prettyCopy(element).toElement(), target);
        return true;
    } catch (const RaisedError& failure) {
        if (reason)
            *reason = QStringLiteral("The deal could not be saved as ") + target +
                      QStringLiteral(": ") + failure.description();
        return false;
    }
}

bool CashSaleFile::read(const QString& path, qevClsDeal& deal, QString* reason)
{
    const auto refuse = [&](const QString& why) {
        if (reason)
            *reason = QStringLiteral("The saved cash deal ") + path + QStringLiteral(" ") + why;
        return false;
    };
    if (!isCashSaleFile(path))
        return refuse(QStringLiteral("is not a cash deal file."));
    const QDomElement root = fuvModXml::elementFromFile(path);
    if (root.isNull())
        return refuse(QStringLiteral("cannot be read."));
    // The name of the root is not looked at: its children hold the deal.
    try {
        deal.ImportElement(root);
        return true;
    } catch (const RaisedError& failure) {
        return refuse(QStringLiteral("cannot be read: ") + failure.description());
    }
}

void CashSaleFile::remove(qint32 stockNumber) const
{
    QFile::remove(path(stockNumber));
}
