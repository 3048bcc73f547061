#pragma once

#include "forms/RepoAffidavitForm.h"
#include "forms/ui/ScannedFormWindow.h"

#include <functional>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class qevClsDeal;
class qevClsDealer;

// "Repo Affidavit": the state's affidavit of repossession of a sold vehicle
// over the scanned form, with the kind of lien, the date, the dealer's name
// and the title number entered below it. A burst of edits redraws the page
// once, a short while after the last one.
class QXVfrmRepoAffidavit : public ScannedFormWindow {
    Q_OBJECT
public:
    using CurrentLocation = std::function<QString()>;

    explicit QXVfrmRepoAffidavit(CurrentLocation location, QWidget* parent = nullptr);
    ~QXVfrmRepoAffidavit() override;

    bool load();
    const std::shared_ptr<const qevClsDeal>& deal() const { return m_deal; }
    void setDeal(std::shared_ptr<const qevClsDeal> deal);
    RepoAffidavitForm::Entries entries() const;
    int countdown() const { return m_countdown; }

    QRadioButton* termsOfLien() const { return m_optTermsOfLien; }
    QRadioButton* sequestration() const { return m_optSequestration; }
    QRadioButton* floorPlanLien() const { return m_optFloorPlanLien; }
    QLineEdit* dealersName() const { return m_txtDealersName; }
    QLineEdit* titleNumber() const { return m_txtTitleNumber; }
    QDateEdit* repossessed() const { return m_dtPicker1; }

protected:
    void drawFields(ScannedFormPainter& painter, int pageSide) override;
    void activated() override;
    void layoutControls(int width, int height) override;

private:
    // The one page of the affidavit; the painter scales it to its target.
    void DrawRepoAffidavit(ScannedFormPainter& painter, int pageNumber);
    void lienChosen();
    void edited(int interval);
    void tick();

    CurrentLocation m_location;
    std::shared_ptr<const qevClsDeal> m_deal;
    std::unique_ptr<qevClsDealer> m_dealer;
    int m_countdown = 0;
    QRadioButton* m_optTermsOfLien = nullptr;
    QRadioButton* m_optSequestration = nullptr;
    QRadioButton* m_optFloorPlanLien = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label3 = nullptr;
    QLineEdit* m_txtTitleNumber = nullptr;
    QLineEdit* m_txtDealersName = nullptr;
    QDateEdit* m_dtPicker1 = nullptr;
};
