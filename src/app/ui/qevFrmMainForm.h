#pragma once

#include "app/qevClsPreferences.h"
#include "app/ui/MainFormFeatures.h"
#include "service/LoginOutcome.h"

#include <QHash>
#include <QMainWindow>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class fuvClsContractWizDb;
class qevClsDeal;
class qevClsErrorMsgs;
class qevClsVoreClient;

// The main window: the feature buttons in their frames, enabled from the
// logged-in user's privileges, and the state of that user that the windows it
// opens read (user id, location, administrator flag, preferences, progress).
class qevFrmMainForm : public QMainWindow {
    Q_OBJECT
public:
    // The 33 feature buttons in the order privileges are applied.
    static QStringList featureButtons();
    static QString notAvailableYet();

    qevFrmMainForm(qevClsVoreClient& client, LoginOutcome login, MainFormFeatures features,
                   QWidget* parent = nullptr);
    ~qevFrmMainForm() override;

    qevClsVoreClient& client() const { return m_client; }
    qint32 numUserID() const { return m_login.numUserID; }
    bool isAdmin() const { return m_login.isAdmin; }
    // Users who are not administrators see the actual cash value where
    // purchase prices would show, unless the settings allow prices.
    bool hidePrices() const { return m_hidePrices; }
    QString currentLocation() const;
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
    bool isBusy() const;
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

private:
    void buildPanel();
    QPushButton* addButton(const QString& name, QWidget* parent);
    void load();
    void applyPrivileges();
    void setCaptions(bool spanish);
    void featureClicked(const QString& name);
    void openFeature(const QString& name, qevClsErrorMsgs& errmsgs);
    void warnWhenServerDown() const;
    void printContractBacks();

    qevClsVoreClient& m_client;
    LoginOutcome m_login;
    MainFormFeatures m_features;
    qevClsPreferences m_prefs;
    bool m_hidePrices = false;
    bool m_spanishCounty = false;

    QHash<QString, QPushButton*> m_buttons;
    QHash<QString, bool> m_allowed;
    QHash<QString, QGroupBox*> m_frames;
    QLabel* m_lblCurrentUser = nullptr;
    QLabel* m_lblCurrentLocation = nullptr;
    QLineEdit* m_txtLoginID = nullptr;
    QLineEdit* m_txtCurrentLocation = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cmdExit = nullptr;
};
