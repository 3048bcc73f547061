#include "app/StartUpOrder.h"

#include "app/SingleInstance.h"
#include "platform/DataFolder.h"
#include "platform/DatabaseConfig.h"

StartUpOrder::Outcome StartUpOrder::prepareThenClaim(DatabaseBootstrap& bootstrap,
                                                     SingleInstance& instance,
                                                     const DataFolder& folder,
                                                     const DatabaseConfig& config)
{
    switch (bootstrap.prepare(folder, config)) {
    case DatabaseBootstrap::Outcome::Ready:
        break;
    case DatabaseBootstrap::Outcome::Failed:
        return Outcome::Failed;
    case DatabaseBootstrap::Outcome::Aborted:
        return Outcome::Aborted;
    }
    return instance.claim() ? Outcome::Ready : Outcome::SecondCopy;
}
