#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The look the first wizard pages share: a white instruction band at the top,
// section headers in the active title-bar colours, and a navigation row
// (Edit Contract, Back, Next, Cancel or Close).
namespace fuvModWizardPageLook {

struct NavigationRow {
    QPushButton* cmdEditContract = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
};

QLabel* addInstructionBand(QBoxLayout* layout, QWidget* page, const QString& name,
                           const QString& text);
QLabel* sectionHeader(QWidget* page, const QString& name, const QString& text);
NavigationRow addNavigationRow(QBoxLayout* layout, QWidget* page, const QString& closeCaption);
// Button face for a control that may not change, window background otherwise.
void showEditable(QWidget* control, bool editable);

} // namespace fuvModWizardPageLook
