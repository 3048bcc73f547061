#include "controls/SelectionClick.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QTimer>
#include <memory>

namespace SelectionClick {

namespace {

// A change mark is set while the change that the control reports is still
// being handled: the user's pick that made it follows in the same dispatch
// and must not run the rule a second time. It is cleared once control
// returns to the event loop, so a change made by code leaves nothing behind.
void markChange(QObject* control, const std::shared_ptr<bool>& mark)
{
    *mark = true;
    QTimer::singleShot(0, control, [mark] { *mark = false; });
}

} // namespace

void onClick(QComboBox* box, QObject* receiver, Handler click)
{
    const auto justChanged = std::make_shared<bool>(false);
    QObject::connect(box, &QComboBox::currentIndexChanged, receiver,
                     [box, click, justChanged](int) {
                         markChange(box, justChanged);
                         click();
                     });
    QObject::connect(box, &QComboBox::activated, receiver, [click, justChanged](int) {
        if (*justChanged)
            *justChanged = false;
        else
            click();
    });
}

void onClick(QListWidget* list, QObject* receiver, Handler click)
{
    const auto justChanged = std::make_shared<bool>(false);
    const auto pressChanged = std::make_shared<bool>(false);
    QObject::connect(list, &QListWidget::currentRowChanged, receiver,
                     [list, click, justChanged](int) {
                         markChange(list, justChanged);
                         click();
                     });
    // The press that makes an entry current reports the change first; its
    // click then has nothing more to run.
    QObject::connect(list, &QListWidget::itemPressed, receiver,
                     [justChanged, pressChanged](QListWidgetItem*) {
                         *pressChanged = *justChanged;
                         *justChanged = false;
                     });
    QObject::connect(list, &QListWidget::itemClicked, receiver,
                     [click, pressChanged](QListWidgetItem*) {
                         if (!*pressChanged)
                             click();
                         *pressChanged = false;
                     });
}

void onChosen(QAbstractButton* option, QObject* receiver, Handler click)
{
    QObject::connect(option, &QAbstractButton::toggled, receiver,
                     [click = std::move(click)](bool chosen) {
                         if (chosen)
                             click();
                     });
}

} // namespace SelectionClick
