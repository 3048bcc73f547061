#pragma once

#include "app/DatabaseBootstrap.h"

class DataFolder;
class SingleInstance;
struct DatabaseConfig;

// The order of the start-up's database work and the single-instance claim.
// The upgrades run on every start of every workstation, a second copy's
// too (each changes nothing once its change is in place); only then is the
// claim tried, and a second copy ends.
class StartUpOrder {
public:
    enum class Outcome {
        Ready,
        Failed,     // the bootstrap's message says why
        Aborted,    // the user has been told already
        SecondCopy, // another copy runs on the data folder
    };

    static Outcome prepareThenClaim(DatabaseBootstrap& bootstrap, SingleInstance& instance,
                                    const DataFolder& folder, const DatabaseConfig& config);
};
