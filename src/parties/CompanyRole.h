#pragma once

// The roles a company chooser lists and gives to a company added there.
enum class CompanyRole {
    None,
    Auction,
    Dealer,
    Payee,
    Investor,
    Repairman,
    Bank,
    TransferCompany,
    InsuranceCo
};
