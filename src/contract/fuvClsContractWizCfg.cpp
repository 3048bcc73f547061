#include "contract/fuvClsContractWizCfg.h"

#include "contract/fuvClsContract.h"
#include "printing/fuvClsPrinterPort.h"
#include "printing/fuvModPrinting.h"

#include <cstdlib>

fuvClsContractWizCfg::fuvClsContractWizCfg(QObject* parent)
    : QObject(parent), endProgram([] { std::exit(EXIT_FAILURE); }),
      m_contract(QSharedPointer<fuvClsContract>::create()),
      m_contractPrinter(fuvModPrinting::printerPort().systemDefaultPrinter()),
      m_installDate(QDate::currentDate())
{}

fuvClsContractWizCfg::~fuvClsContractWizCfg() = default;

QString fuvClsContractWizCfg::registryValueName()
{
    return QStringLiteral("Manual Contract Settings");
}

void fuvClsContractWizCfg::setPassword(const QString& value)
{
    m_password = value;
    emit Change();
}

void fuvClsContractWizCfg::setShowDeferredOptions(bool value)
{
    m_showDeferredOptions = value;
    emit Change();
}

void fuvClsContractWizCfg::setOverRideGlobalSettings(bool value)
{
    m_overRideGlobalSettings = value;
    emit Change();
}

void fuvClsContractWizCfg::setContract(QSharedPointer<fuvClsContract> contract)
{
    m_contract = std::move(contract);
    emit Change();
}

void fuvClsContractWizCfg::setContractFilePath(const QString& value)
{
    m_contractFilePath = value;
    emit Change();
}

void fuvClsContractWizCfg::setContractPrinter(const QString& value)
{
    m_contractPrinter = value;
    emit Change();
}

void fuvClsContractWizCfg::setContractPrinterType(qint32 value)
{
    m_contractPrinterType = value;
    emit Change();
}

void fuvClsContractWizCfg::setContractPrinterXOffset(double inches)
{
    m_xOffset = inches;
    emit Change();
}

void fuvClsContractWizCfg::setContractPrinterYOffset(double inches)
{
    m_yOffset = inches;
    emit Change();
}

void fuvClsContractWizCfg::setContractCopies(qint16 copies)
{
    if (copies <= 0)
        return;
    m_copies = copies;
    emit Change();
}

void fuvClsContractWizCfg::setInstallDate(const QDate& date)
{
    if (!date.isValid() || date <= QDate(1899, 12, 30))
        return;
    m_installDate = date;
    emit Change();
}

void fuvClsContractWizCfg::setContractType(qint32 type)
{
    if (type == m_contractType)
        return;
    m_contractType = type;
    emit Change();
}

void fuvClsContractWizCfg::setEnableContractType(bool value)
{
    m_enableContractType = value;
    emit Change();
}
