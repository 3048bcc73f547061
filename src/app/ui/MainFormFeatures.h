#pragma once

#include <QHash>
#include <QString>
#include <functional>

class qevClsErrorMsgs;
class qevFrmMainForm;

// The feature windows the main window can open, one opener per feature
// button. A button whose window is not part of the program yet has no opener:
// it stays visible but disabled, with a tooltip saying so.
class MainFormFeatures {
public:
    // What the main window does with its busy state once the opener returns:
    // clear it, or leave it to a window that stays open (modeless windows
    // and the contract wizard clear it themselves when they close).
    enum class After { ClearBusy, StayBusy };
    // Gets the click's error list, which may already hold the posting-role
    // check's message for the opener to report with its own.
    using Opener = std::function<After(qevFrmMainForm&, qevClsErrorMsgs&)>;
    // Prints the back page of the contract on the default printer, the given
    // number of copies.
    using ContractBackPrinter = std::function<void(int copies)>;

    void add(const QString& button, Opener opener) { m_openers.insert(button, std::move(opener)); }
    void setContractBackPrinter(ContractBackPrinter printer) { m_printBacks = std::move(printer); }

    bool has(const QString& button) const;
    const Opener* opener(const QString& button) const;
    const ContractBackPrinter& contractBackPrinter() const { return m_printBacks; }

private:
    QHash<QString, Opener> m_openers;
    ContractBackPrinter m_printBacks;
};
