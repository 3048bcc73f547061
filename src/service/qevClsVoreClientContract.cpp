#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsContractWizCfg.h"
#include "parties/qevClsEmployee.h"
#include "service/WorkstationSteps.h"
#include "service/qevClsVoreClient.h"

bool qevClsVoreClient::updateContractSettings(qint32 user, const fuvClsContractWizCfg& settings,
                                              qevClsErrorMsgs& errmsgs)
{
    // The settings steer every contract of the dealership: only someone who
    // may use the administration window may change them.
    // A facade answering networked desks stores the dealership's part only:
    // the workstation's part was written by the desk that asked.
    return write(user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::Settings, [&] {
        if (!m_servingDesks && !WorkstationSteps::saveContractSettings(settings, errmsgs))
            return false;
        return settings.saveDB(errmsgs);
    });
}
