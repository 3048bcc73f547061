#pragma once

#include "quickbooks/AccountAssociation.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class QListWidget;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QuickBooksSyncServices;
class qevClsAccount;
class qevClsBucketList;

// "Synchronize Accounts": pairs the program's accounts with the package's by
// hand, lets the user choose which side's data wins for each pair and sends
// the agreed accounts through the facade. Loads on creation; m_Loaded tells
// the opener whether there is anything to show.
class qevfrmSynchronizedAccounts : public QDialog {
    Q_OBJECT
public:
    // Settles a name conflict in the update list: given the entry already
    // there and the new account, answers the account the user picked. The
    // program opens the Compare Accounts window, which writes its pick into
    // retAccount; tests answer directly.
    using ConflictChooser = std::function<std::shared_ptr<qevClsAccount>(
        QWidget*, const std::shared_ptr<qevClsAccount>&, const std::shared_ptr<qevClsAccount>&)>;

    qevfrmSynchronizedAccounts(QuickBooksSyncServices& services, QWidget* parent = nullptr,
                               ConflictChooser chooser = {});
    ~qevfrmSynchronizedAccounts() override;

    bool m_Loaded = false;
    AccountAssociation& association() { return m_association; }
    std::shared_ptr<qevClsAccount> currQBAccount;
    std::shared_ptr<qevClsAccount> currAccount;
    // The full name of each row of the two account lists, in row order.
    QStringList qbnameList;
    QStringList namelist;
    // The posting roles that have an account, for the item an account goes
    // with.
    std::shared_ptr<qevClsBucketList> bucketList;
    // The account picked in the Compare Accounts window while a name
    // conflict is settled; none between uses.
    std::shared_ptr<qevClsAccount> retAccount;

    // Handlers, public so the tests drive the window as a user would.
    void chooseAccount(bool packageSide);
    void deselect(bool packageSide);
    void chooseSelectionMode();
    void associate();
    void showDifferences();
    void addToUpdateList();
    void update();

    QTabWidget* tabs() const { return m_tabs; }
    template <typename T>
    T* control(const QString& name) const
    {
        return findChild<T*>(name);
    }

private:
    void build();
    void fillLists();
    void drawAssociated();
    void drawUpdateList();
    void buildUpdateList(qint32 position);

    QuickBooksSyncServices& m_services;
    ConflictChooser m_chooser;
    AccountAssociation m_association;
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_qbList = nullptr;
    QListWidget* m_list = nullptr;
    QTableWidget* m_associated = nullptr;
    QTableWidget* m_differences = nullptr;
    QTableWidget* m_toUpdate = nullptr;
};
