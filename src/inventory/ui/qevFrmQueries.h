#pragma once

#include "app/ui/MainFormFeatures.h"

#include <QDialog>
#include <functional>

class DealSearchPort;
class QPushButton;
class RecordPickerServices;
class qevFrmQueriesFindVehicle;

// The queries menu: seven canned vehicle searches, each the find-vehicle
// window preset for one question with the show-only action, the customer
// search, and the general, title, status and receipt queries, whose windows
// the opener hands in.
class qevFrmQueries : public QDialog {
    Q_OBJECT
public:
    // What the main window's Queries button runs.
    static MainFormFeatures::Opener opener();

    qevFrmQueries(DealSearchPort& search, RecordPickerServices& services,
                  QWidget* parent = nullptr);
    ~qevFrmQueries() override;

    bool disabled = false;
    // Opens the receipt search (the payment desk's window).
    std::function<void(QWidget* parent)> recieptQuery;
    // Open the general, title and status query windows, modally.
    std::function<void(QWidget* parent)> generalQuery;
    std::function<void(QWidget* parent)> titleQuery;
    std::function<void(QWidget* parent)> statusQuery;
    bool hidePrices = false;

    // The presets of the canned searches, by button.
    static void applyPreset(const QString& button, qevFrmQueriesFindVehicle& window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetSpanish();
    void cannedSearch(const QString& button);
    // Runs the window; the menu stays busy while it is open when asked, and
    // then ignores the button while busy.
    void openQuery(const std::function<void(QWidget*)>& open, bool keepBusy);

    DealSearchPort& m_search;
    RecordPickerServices& m_services;
};
