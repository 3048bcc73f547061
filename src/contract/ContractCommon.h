#pragma once

// The shared helpers as the contract model sees them.
#include "contract/ContractStandIns.h"

using namespace contractStandIn;
