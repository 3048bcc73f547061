#pragma once

#include "app/qevClsPreferences.h"
#include "app/ui/MainFormFeatures.h"
#include "inventory/PickerReceivers.h"
#include "service/LoginOutcome.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class FeatureRoadEnd;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QueryResultsMainCaptions;
class fuvClsContractWizDb;
class qevClsDeal;
class qevClsEmployee;
class qevClsErrorMsgs;
class qevClsVoreClient;

// The main window: the feature buttons in their frames, enabled from the
// logged-in user's privileges, and the state of that user that the windows it
// opens read (user id, location, administrator flag, preferences, progress).
//
// The login loads it hidden at its first "Log In" and hands it the user's
// identity and typed password; the first activation after an employee's
// log-in applies the employee's privileges and checks the password, and an
// administrator's buttons are enabled again at every activation.
class qevFrmMainForm : public QMainWindow, public MainDealReceiver {
    Q_OBJECT
public:
    // The 33 feature buttons in the order privileges are applied.
    static QStringList featureButtons();
    static QString notAvailableYet();

    // Loaded for a log-in still under way: every feature button but the
    // window sticker disabled until the first activation.
    qevFrmMainForm(qevClsVoreClient& client, bool isAdmin, MainFormFeatures features,
                   QWidget* parent = nullptr);
    // For a log-in the facade has already decided: the privileges apply at
    // once and no password is asked again.
    qevFrmMainForm(qevClsVoreClient& client, const LoginOutcome& login, MainFormFeatures features,
                   QWidget* parent = nullptr);
    ~qevFrmMainForm() override;

    qevClsVoreClient& client() const { return m_client; }
    qint32 numUserID() const { return m_numUserID; }
    void setNumUserID(qint32 id) { m_numUserID = id; }
    QLineEdit* txtLoginID() const { return m_txtLoginID; }
    bool isAdmin() const { return m_isAdmin; }
    // The Accounting frame and the Administration button follow the flag.
    void setIsAdmin(bool value);
    // An administrator password exists, so an employee's flags apply.
    bool SetPrivs() const { return m_setPrivs; }
    void setSetPrivs(bool value) { m_setPrivs = value; }
    // Set by the login until the first activation has applied privileges.
    bool PrivsHaveNotBeenSet() const { return m_privsHaveNotBeenSet; }
    void setPrivsHaveNotBeenSet(bool value) { m_privsHaveNotBeenSet = value; }
    // The password typed at the login.
    const QString& Password() const { return m_password; }
    void setPassword(const QString& typed) { m_password = typed; }
    // The logged-in employee, once the first activation has loaded it.
    const qevClsEmployee* employee() const { return m_employee.get(); }
    // The window's working deal: the record pickers fill it for the lists
    // that hand their deal to the main window.
    qevClsDeal& deal() { return *m_deal; }
    std::shared_ptr<qevClsDeal> sharedDeal() const { return m_deal; }
    qevClsDeal& mainDeal() override { return *m_deal; }
    void receiveDeal(std::shared_ptr<qevClsDeal> chosen) override;
    // The open contract wizard, none when no wizard is open: the wizard's
    // host makes its wizard the window's when it opens it.
    fuvClsContractWizDb* ContractWizard() const;
    void setContractWizard(fuvClsContractWizDb* wizard);
    // Users who are not administrators see the actual cash value where
    // purchase prices would show, unless the settings allow prices.
    bool hidePrices() const { return m_hidePrices; }
    QString currentLocation() const;
    // The box that shows the current location's id, read by most windows.
    QLineEdit* txtCurrentLocation() const { return m_txtCurrentLocation; }
    qevClsPreferences& prefs() { return m_prefs; }
    QProgressBar* prgProgress() const { return m_progress; }
    // Set when the contract just written needs no buyers guide from the
    // closing wizard; the wizard's close clears it instead of printing one.
    bool SpanishCounty() const { return m_spanishCounty; }
    void setSpanishCounty(bool value) { m_spanishCounty = value; }
    // Fills a new deal with the note deal of the wizard's contract, sold at
    // this window's current location; the caller validates the deal.
    void dealfromContractWizard(qevClsDeal& deal, const fuvClsContractWizDb& wizard) const;

    // The busy state: clicks are ignored and the window cannot be closed.
    bool disabled() const;
    bool isBusy() const { return disabled(); }
    void beginBusy();
    void endBusy();

    // Adds "All Buckets have not yet been associated" when a posting role
    // has no account.
    void checkBuckets(qevClsErrorMsgs& errmsgs) const;

    QPushButton* button(const QString& name) const { return m_buttons.value(name); }
    // Whether the user's privileges allow the button, whether or not its
    // window is available.
    bool allowed(const QString& name) const { return m_allowed.value(name); }

signals:
    // The user ended the program (Exit, or closing the window when idle).
    void programEnds();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildPanel();
    QPushButton* addButton(const QString& name, QWidget* parent);
    void load();
    void applyHiddenPrices();
    void activate();
    // The initial state: every feature button disabled but the window
    // sticker; the buttons of missing windows say so.
    void setInitialButtons();
    // Enables the feature buttons the privileges allow, where their windows
    // exist; the window sticker is left as it is unless named.
    void enableButtons(const std::function<bool(const QString&)>& allowed, bool includeSticker);
    void enableAdministratorButtons();
    void applyEmployeePrivileges(const qevClsEmployee& employee);
    void setCaptions(bool spanish);
    void featureClicked(const QString& name);
    void openFeature(const QString& name, qevClsErrorMsgs& errmsgs);
    void warnWhenServerDown() const;
    void printContractBacks();

    qevClsVoreClient& m_client;
    MainFormFeatures m_features;
    qevClsPreferences m_prefs;
    bool m_isAdmin = false;
    bool m_setPrivs = false;
    bool m_privsHaveNotBeenSet = false;
    qint32 m_numUserID = -1;
    QString m_password;
    std::shared_ptr<qevClsEmployee> m_employee;
    std::shared_ptr<qevClsDeal> m_deal;
    bool m_hidePrices = false;
    // The setting read at load; none before.
    std::optional<bool> m_showsPrices;
    QueryResultsMainCaptions* m_spanishResultsCaptions = nullptr;
    bool m_spanishCounty = false;
    // Cleared by itself when the wizard ends.
    QPointer<fuvClsContractWizDb> m_contractWizard;

    QHash<QString, QPushButton*> m_buttons;
    QHash<QString, bool> m_allowed;
    QHash<QString, QGroupBox*> m_frames;
    QLabel* m_lblCurrentUser = nullptr;
    QLabel* m_lblCurrentLocation = nullptr;
    QLineEdit* m_txtLoginID = nullptr;
    QLineEdit* m_txtCurrentLocation = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cmdExit = nullptr;
    // Frees this window once the windows a feature left open have gone.
    FeatureRoadEnd* m_roadEnd = nullptr;
};
