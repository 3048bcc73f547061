#pragma once

#include "app/ui/MainFormFeatures.h"
#include "inventory/PickerReceivers.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QXVfrmLetterPrint;
class qevClsDeal;
class qevClsVoreClient;
class DealReceiver;

// "Letters": prints the dealership's standard letters, a custom letter or a
// power of attorney for one chosen vehicle, and opens the letter editor.
// While it is open it takes the deal the vehicle search's results hand on
// under action 18.
class qevFrmLetters : public QDialog, public DealReceiver {
    Q_OBJECT
public:
    // The main window's Letters button: the menu, modal over it.
    static MainFormFeatures::Opener opener();

    qevFrmLetters(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~qevFrmLetters() override;

    // The chosen deal; stock number -1 when no vehicle is chosen.
    std::shared_ptr<qevClsDeal> deal;

    // Asks whether to choose a vehicle first (and lets the user choose).
    void start();
    void chooseVehicle();
    void SetSpanish();
    void receiveDeal(qint32 action, std::shared_ptr<qevClsDeal> chosen) override;

    // How a vehicle, a custom letter and the editor are reached; tests may
    // put their own in place.
    std::function<void(qevFrmLetters&)> findVehicle;
    std::function<QString(QWidget*)> chooseLetterFile;
    std::function<void(QWidget*)> openEditor;
    // Runs on the print window of each letter before it is shown.
    std::function<void(QXVfrmLetterPrint&)> beforeShow;

    QPushButton* button(const QString& name) const;
    QLineEdit* txtVehicle() const { return m_vehicle; }
    QAction* mnuFind() const { return m_find; }

private:
    enum class Extra { None, Late, BadCheck, Custom, Create, Attorney };
    struct Action {
        const char* name;
        QString caption;
        QString spanish;
        QString letter;
        Extra extra = Extra::None;
        float shift = 0;
    };

    static const QList<Action>& actions();
    void build();
    void run(const Action& action);
    void printTemplate(const Action& action, const QString& letterFile);
    bool lateFigures(QXVfrmLetterPrint& window);
    void showVehicle();
    qint32 stockNumber() const;

    qevClsVoreClient& m_client;
    qint32 m_user;
    DealReceiver* m_before = nullptr;
    QLineEdit* m_vehicle;
    QLabel* m_vehicleLabel;
    QAction* m_find = nullptr;
    QMenu* m_menu = nullptr;
    QProgressBar* m_progress = nullptr;
    QList<QPushButton*> m_buttons;
};
