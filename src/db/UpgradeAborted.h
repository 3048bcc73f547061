#pragma once

#include <stdexcept>

// A start-up upgrade met an error it does not expect. The user has been told
// already; start-up ends the program without touching anything else.
class UpgradeAborted : public std::runtime_error {
public:
    UpgradeAborted() : std::runtime_error("database upgrade aborted") {}
};
