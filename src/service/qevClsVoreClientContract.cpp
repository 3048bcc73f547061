#include "common/fuvModRegistry.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsContractWizCfg.h"
#include "parties/qevClsEmployee.h"
#include "service/qevClsVoreClient.h"

bool qevClsVoreClient::updateContractSettings(qint32 user, const fuvClsContractWizCfg& settings,
                                              qevClsErrorMsgs& errmsgs)
{
    // The settings steer every contract of the dealership: only someone who
    // may use the administration window may change them.
    return write(user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::Settings, [&] {
        const auto root = fuvModRegistry::RootKey::ClassesRoot;
        const QString key = fuvModRegistry::contractSettingsKey();
        const QString name = fuvClsContractWizCfg::registryValueName();
        fuvClsContractWizCfg local;
        local.LoadReg(root, key, name, true);
        const bool override = settings.OverRideGlobalSettings();
        if (override != local.OverRideGlobalSettings() || override) {
            local.setOverRideGlobalSettings(override);
            if (override) {
                local.setContractPrinter(settings.ContractPrinter());
                local.setContractPrinterType(settings.ContractPrinterType());
                local.setContractPrinterXOffset(settings.ContractPrinterXOffset());
                local.setContractPrinterYOffset(settings.ContractPrinterYOffset());
                local.setContractType(settings.ContractType());
                local.setContractCopies(settings.ContractCopies());
            }
            if (!local.SaveReg(root, key, name, true)) {
                errmsgs.Add(QStringLiteral("This workstation's contract settings could not be "
                                           "written; nothing was saved."));
                return false;
            }
        }
        return settings.saveDB(errmsgs);
    });
}
