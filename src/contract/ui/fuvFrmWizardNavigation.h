#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The navigation row of a wizard page: "&Edit Contract" (shown only while the
// page is read-only) on the left, then Back, Next and Close on the right.
struct fuvFrmWizardNavigation {
    fuvFrmWizardNavigation(QWidget* page, const QString& nextCaption);

    QHBoxLayout* row;
    QPushButton* cmdEditContract;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
    QPushButton* cmdClose;
};
