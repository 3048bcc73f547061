#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;
class qevClsAccount;

// "Compare Accounts": an account about to enter the update list has the name
// of one already there; the user must pick one of the two. The pick goes into
// the opener's retAccount (or, without one, the window's own retAccount()).
class qevFrmCompareAccounts : public QDialog {
    Q_OBJECT
public:
    explicit qevFrmCompareAccounts(QWidget* parent = nullptr,
                                   std::shared_ptr<qevClsAccount>* retAccount = nullptr);
    ~qevFrmCompareAccounts() override;

    // The current account (upper block) and the new one (lower block).
    std::shared_ptr<qevClsAccount> account1;
    std::shared_ptr<qevClsAccount> account2;

    void fillInfo();
    // Picks the account of block 0 (current) or 1 (new) and closes.
    void select(int index);
    const std::shared_ptr<qevClsAccount>& retAccount() const { return *m_retAccount; }

protected:
    // Closing without a pick is refused.
    void done(int result) override;

private:
    std::shared_ptr<qevClsAccount> m_ownPick;
    std::shared_ptr<qevClsAccount>* m_retAccount = &m_ownPick;
};
