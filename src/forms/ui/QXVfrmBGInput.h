#pragma once

#include "forms/BuyersGuideForm.h"

#include <QDialog>

class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QRadioButton;
class fuvCtlNumberBox;

// The warranty of the vehicle whose buyers guide is printed: as is or with
// a warranty, full or limited, and for a limited one the dealer's shares,
// the systems covered and their durations. Filled from the guide when it
// opens; whichever way it closes, it writes all of them back.
class QXVfrmBGInput : public QDialog {
    Q_OBJECT
public:
    QXVfrmBGInput(BuyersGuideForm::Warranty& warranty, QWidget* parent = nullptr);
    ~QXVfrmBGInput() override;

    QRadioButton* asIs() const { return m_optAsIs; }
    QRadioButton* withWarranty() const { return m_optWarranty; }
    QRadioButton* full() const { return m_optFull; }
    QRadioButton* limited() const { return m_optLimited; }
    QGroupBox* typeFrame() const { return m_fraTypeOfWar; }
    QGroupBox* limitedFrame() const { return m_fraLimitedInfo; }
    fuvCtlNumberBox* labor() const { return m_nbxPercentOfLAbor; }
    fuvCtlNumberBox* parts() const { return m_nbxPercentOfParts; }
    QLineEdit* systemsBox() const { return m_txtSystems; }
    QLineEdit* durationBox() const { return m_txtDuration; }
    QListWidget* systems() const { return m_lstSystems; }
    QListWidget* durations() const { return m_lstDuration; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void fill();
    void handBack();

    BuyersGuideForm::Warranty& m_warranty;
    QRadioButton* m_optAsIs = nullptr;
    QRadioButton* m_optWarranty = nullptr;
    QRadioButton* m_optFull = nullptr;
    QRadioButton* m_optLimited = nullptr;
    QGroupBox* m_fraTypeOfWar = nullptr;
    QGroupBox* m_fraLimitedInfo = nullptr;
    fuvCtlNumberBox* m_nbxPercentOfLAbor = nullptr;
    fuvCtlNumberBox* m_nbxPercentOfParts = nullptr;
    QLineEdit* m_txtSystems = nullptr;
    QLineEdit* m_txtDuration = nullptr;
    QListWidget* m_lstSystems = nullptr;
    QListWidget* m_lstDuration = nullptr;
};
