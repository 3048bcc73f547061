#include "contract/ui/fuvFrmWizardNavigation.h"

#include "contract/fuvClsContractWizDb.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace {
QPushButton* wizardNavigationButton(QWidget* page, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, page);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}
} // namespace

fuvFrmWizardNavigation::fuvFrmWizardNavigation(QWidget* page, const QString& nextCaption)
    : row(new QHBoxLayout), cmdEditContract(wizardNavigationButton(
                                page, QStringLiteral("&Edit Contract"), "cmdEditContract")),
      cmdBack(wizardNavigationButton(page, QStringLiteral("< &Back "), "cmdBack")),
      cmdNext(wizardNavigationButton(page, nextCaption, "cmdNext")),
      cmdClose(wizardNavigationButton(page, QStringLiteral("&Close"), "cmdClose"))
{
    cmdEditContract->setVisible(false);
    // Return away from a button moves on, as on the other pages; without a
    // default the page would take the first button of its focus chain, the
    // hidden Edit Contract among them.
    cmdNext->setDefault(true);
    row->addWidget(cmdEditContract);
    row->addStretch(1);
    for (QPushButton* button : {cmdBack, cmdNext, cmdClose})
        row->addWidget(button);
}

void fuvFrmWizardNavigation::connectEditContract(
    QWidget* page, const std::function<fuvClsContractWizDb*()>& wizard) const
{
    QObject::connect(cmdEditContract, &QPushButton::clicked, page, [wizard] {
        if (auto* controller = wizard())
            controller->setReadOnly(false);
    });
}

QWidget* fuvFrmWizardNavigation::frame(QWidget* page) const
{
    auto* navigation = new QWidget(page);
    navigation->setObjectName(QStringLiteral("fraNavigation"));
    row->setContentsMargins(0, 0, 0, 0);
    navigation->setLayout(row);
    return navigation;
}
