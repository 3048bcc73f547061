#pragma once

#include "app/ui/MainFormFeatures.h"

#include <QDialog>
#include <functional>

class DealSearchPort;
class QPushButton;
class RecordPickerServices;
class qevFrmQueriesFindVehicle;

// The queries menu: seven canned vehicle searches, each the find-vehicle
// window preset for one question with the show-only action, and the
// customer search. The other queries' windows are not part of the program
// yet; their buttons say so.
class qevFrmQueries : public QDialog {
    Q_OBJECT
public:
    // What the main window's Queries button runs.
    static MainFormFeatures::Opener opener();

    qevFrmQueries(DealSearchPort& search, RecordPickerServices& services,
                  QWidget* parent = nullptr);
    ~qevFrmQueries() override;

    bool disabled = false;
    double numUser = 0;
    // Opens the receipt search (the payment desk's window).
    std::function<void(QWidget* parent)> recieptQuery;
    bool hidePrices = false;

    // The presets of the canned searches, by button.
    static void applyPreset(const QString& button, qevFrmQueriesFindVehicle& window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetSpanish();
    void cannedSearch(const QString& button);

    DealSearchPort& m_search;
    RecordPickerServices& m_services;
};
