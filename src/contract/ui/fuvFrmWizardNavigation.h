#pragma once

#include <QString>
#include <functional>

class QHBoxLayout;
class fuvClsContractWizDb;
class QPushButton;
class QWidget;

// The navigation row of a wizard page: "&Edit Contract" (shown only while the
// page is read-only) on the left, then Back, Next and Close on the right.
struct fuvFrmWizardNavigation {
    fuvFrmWizardNavigation(QWidget* page, const QString& nextCaption);
    // "&Edit Contract" asks the wizard to leave read-only mode.
    void connectEditContract(QWidget* page,
                             const std::function<fuvClsContractWizDb*()>& wizard) const;
    // The row put into a borderless frame "fraNavigation" of the page, so
    // the buttons can be locked together.
    QWidget* frame(QWidget* page) const;

    QHBoxLayout* row;
    QPushButton* cmdEditContract;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
    QPushButton* cmdClose;
};
