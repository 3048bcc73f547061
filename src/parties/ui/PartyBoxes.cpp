#include "parties/ui/PartyBoxes.h"

#include "common/EmptyDates.h"
#include "controls/NoDateBlank.h"
#include "controls/fuvModControls.h"
#include "parties/qevClsAddress.h"
#include "platform/ui/ComboBoxSink.h"
#include "printing/ui/Module1Windows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace PartyBoxes {

namespace {
// Completes the state box's text when it loses the focus.
class StateCompleter final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            if (auto* combo = qobject_cast<QComboBox*>(watched))
                Module1::autoCompleteCombo(combo, combo->currentText(), true);
        return false;
    }
};
} // namespace

QLineEdit* line(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QLineEdit* masked(const QString& name, const QString& mask, QWidget* parent)
{
    QLineEdit* box = line(name, parent);
    fuvModControls::makeMaskedBox(box, mask);
    return box;
}

void fill(QLineEdit* box, const QString& text)
{
    if (text.isEmpty()) {
        empty(box);
        return;
    }
    if (!fuvModControls::isMaskComplete(fuvModControls::maskOf(box), QLatin1Char('_'), true, text))
        return;
    QString fitted = text;
    fuvModControls::setMaskedText(box, fitted);
}

void empty(QLineEdit* box)
{
    box->clear(); // a masked box then shows its prompt characters
}

QComboBox* states(const QString& name, QWidget* parent, StateLeaving leaving)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxSink sink(combo);
    qevClsAddress::fillComboWithStates(sink);
    if (leaving == StateLeaving::Complete)
        combo->installEventFilter(new StateCompleter(combo));
    else
        combo->setCompleter(nullptr); // nor does typing complete inline
    return combo;
}

QDateEdit* birthDate(const QString& name, QWidget* parent)
{
    auto* date = new QDateEdit(parent);
    date->setObjectName(name);
    date->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    NoDateBlank::install(date);
    date->setDate(EmptyDates::noDate());
    date->setCalendarPopup(true);
    return date;
}

void addRow(QGridLayout* grid, const QString& label, QWidget* box, QWidget* beside)
{
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(label, box->parentWidget()), row, 0);
    grid->addWidget(box, row, 1);
    if (beside)
        grid->addWidget(beside, row, 2);
}

EntryButtons addEntryButtons(QDialog* window, QWidget* frame)
{
    auto button = [window](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, window);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    EntryButtons made{new QProgressBar(window),
                      button(QStringLiteral("cmdReset"), QStringLiteral("Reset")),
                      button(QStringLiteral("cmdLookUpCustomer"), QStringLiteral("Search")),
                      button(QStringLiteral("cmdOK"), QStringLiteral("OK"))};
    made.cmdOK->setDefault(true);
    made.prgProgress->setObjectName(QStringLiteral("prgProgress"));
    made.prgProgress->setTextVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(made.prgProgress, 1);
    buttons->addWidget(made.cmdReset);
    buttons->addWidget(made.cmdLookUpCustomer);
    buttons->addWidget(made.cmdOK);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    return made;
}

} // namespace PartyBoxes
