#include "contract/fuvClsUnsubmittedContracts.h"

#include "common/fuvClsDataPair.h"
#include "common/fuvModXml.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsVehicle.h"
#include "deal/CashSaleFile.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>

fuvClsUnsubmittedContracts::fuvClsUnsubmittedContracts(QString folder) : m_folder(std::move(folder))
{}

QString fuvClsUnsubmittedContracts::folderWithSeparator(const QString& folder)
{
    QString kept = folder + QLatin1Char('/');
    kept.replace(QStringLiteral("\\/"), QStringLiteral("/"));
    kept.replace(QStringLiteral("//"), QStringLiteral("/"));
    return kept;
}

QString fuvClsUnsubmittedContracts::pathOf(const QString& fileName) const
{
    return QDir(m_folder).filePath(fileName);
}

bool fuvClsUnsubmittedContracts::isCashSaleFile(const QString& fileName)
{
    return CashSaleFile::isCashSaleFile(fileName);
}

void fuvClsUnsubmittedContracts::scan()
{
    m_rows.clear();
    m_problems.clear();
    QDir dir(m_folder);
    if (!dir.exists() && !QDir().mkpath(m_folder)) {
        m_problems << QStringLiteral("The folder '%1' cannot be created.").arg(m_folder);
        return;
    }
    const QStringList names =
        dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        QString reason;
        if (!checkRoot(name, &reason)) {
            m_problems << reason;
            continue;
        }
        Row row;
        row.fileName = name;
        row.cashSale = isCashSaleFile(name);
        if (row.cashSale) {
            if (!readCashSaleRow(pathOf(name), row, &reason)) {
                m_problems << reason;
                continue;
            }
        } else if (!readContractRow(pathOf(name), row)) {
            m_problems << QStringLiteral("The contract file '%1' cannot be read.").arg(name);
            continue;
        }
        m_rows.push_back(row);
    }
}

bool fuvClsUnsubmittedContracts::checkRoot(const QString& fileName, QString* reason) const
{
    const QDomElement root = fuvModXml::documentFromFile(pathOf(fileName)).documentElement();
    const QString wanted =
        isCashSaleFile(fileName) ? QStringLiteral("BOS") : QStringLiteral("Contract");
    if (root.isNull()) {
        if (reason)
            *reason = QStringLiteral("The file '%1' cannot be read.").arg(fileName);
        return false;
    }
    // A cash sale is read whatever its root is called.
    if (!isCashSaleFile(fileName) && root.tagName() != wanted) {
        if (reason)
            *reason = QStringLiteral("The file '%1' is not an unsubmitted %2.")
                          .arg(fileName, isCashSaleFile(fileName) ? QStringLiteral("cash sale")
                                                                  : QStringLiteral("contract"));
        return false;
    }
    return true;
}

bool fuvClsUnsubmittedContracts::readContractRow(const QString& path, Row& row) const
{
    fuvClsContract contract;
    if (!contract.ImportDocument(path))
        return false;
    row.date = contract.PaymentSchedule()->ContractDate();
    row.buyer1 = contract.Buyer1()->Name();
    row.make = contract.vehicle()->Make()->value().toString();
    row.model = contract.vehicle()->Model()->value().toString();
    row.plates = contract.vehicle()->Plates();
    row.vin = contract.vehicle()->Vin();
    return true;
}

bool fuvClsUnsubmittedContracts::readCashSaleRow(const QString& path, Row& row,
                                                 QString* reason) const
{
    qevClsDeal sale;
    if (!CashSaleFile::read(path, sale, reason))
        return false;
    const qevClsPerson& buyer = sale.buyer().Buyer1();
    row.date = sale.SellDate();
    row.buyer1 = buyer.LastName() + QStringLiteral(", ") + buyer.FirstName();
    row.make = sale.car().Make();
    row.model = sale.car().Model();
    row.plates = sale.car().LicensePlateNumber();
    row.vin = sale.car().Vin();
    return true;
}

bool fuvClsUnsubmittedContracts::remove(const QString& fileName, QString* reason)
{
    QFile file(pathOf(fileName));
    if (!file.remove()) {
        if (reason)
            *reason = QStringLiteral("The file '%1' could not be deleted: %2")
                          .arg(fileName, file.errorString());
        return false;
    }
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [&](const Row& row) { return row.fileName == fileName; });
    if (found != m_rows.end())
        m_rows.erase(found);
    return true;
}
