#include "contract/ui/fuvModWizardPageLook.h"

#include "contract/fuvClsContractWizDb.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace fuvModWizardPageLook {

QLabel* addInstructionBand(QBoxLayout* layout, QWidget* page, const QString& name,
                           const QString& text)
{
    auto* band = new QFrame(page);
    band->setObjectName(QStringLiteral("fraInstructions"));
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, Qt::white);
    band->setPalette(palette);
    auto* bandLayout = new QVBoxLayout(band);
    auto* label = new QLabel(text, band);
    label->setObjectName(name);
    label->setWordWrap(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    label->setFont(font);
    bandLayout->addWidget(label);
    layout->addWidget(band);
    return label;
}

void showTitleBarColours(QWidget* control)
{
    control->setAutoFillBackground(true);
    // A button (the check boxes on a band) fills with its button colour and
    // would show the band's light caption on grey: it takes the band's roles.
    control->setBackgroundRole(QPalette::Window);
    control->setForegroundRole(QPalette::WindowText);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::WindowText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    control->setPalette(palette);
}

QLabel* sectionHeader(QWidget* page, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, page);
    label->setObjectName(name);
    showTitleBarColours(label);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    label->setFont(font);
    return label;
}

NavigationRow addNavigationRow(QBoxLayout* layout, QWidget* page, const QString& closeCaption)
{
    NavigationRow row;
    auto* buttons = new QHBoxLayout;
    const auto make = [&](const QString& name, const QString& text) {
        auto* button = new QPushButton(text, page);
        button->setObjectName(name);
        return button;
    };
    row.cmdEditContract = make(QStringLiteral("cmdEditContract"), QStringLiteral("&Edit Contract"));
    row.cmdBack = make(QStringLiteral("cmdBack"), QStringLiteral("< &Back "));
    row.cmdNext = make(QStringLiteral("cmdNext"), QStringLiteral("&Next >"));
    row.cmdCancel = make(QStringLiteral("cmdCancel"), closeCaption);
    row.cmdNext->setDefault(true);
    row.cmdEditContract->hide();
    buttons->addWidget(row.cmdEditContract);
    buttons->addStretch(1);
    buttons->addWidget(row.cmdBack);
    buttons->addWidget(row.cmdNext);
    buttons->addWidget(row.cmdCancel);
    layout->addLayout(buttons);
    return row;
}

void connectNavigation(const NavigationRow& row, QObject* page,
                       const std::function<fuvClsContractWizDb*()>& wizard)
{
    QObject::connect(row.cmdBack, &QPushButton::clicked, page, [wizard] {
        if (fuvClsContractWizDb* controller = wizard())
            controller->ShowPrev();
    });
    QObject::connect(row.cmdNext, &QPushButton::clicked, page, [wizard] {
        if (fuvClsContractWizDb* controller = wizard())
            controller->ShowNext();
    });
    QObject::connect(row.cmdCancel, &QPushButton::clicked, page, [wizard] {
        if (fuvClsContractWizDb* controller = wizard())
            controller->Finish();
    });
}

void showEditable(QWidget* control, bool editable)
{
    // Taken from the system's colours, not the control's own, so an input
    // that was shown read-only gets its window background back.
    const QPalette system = QApplication::palette(control);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, editable ? system.color(QPalette::Active, QPalette::Base)
                                              : system.color(QPalette::Active, QPalette::Button));
    control->setPalette(palette);
}

} // namespace fuvModWizardPageLook

fuvCtlNumberBox* fuvModWizardPageLook::marginBox(QWidget* parent, const QString& name)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setObjectName(name);
    box->setDataFormat(QStringLiteral("0.0000''"));
    box->setMin(-2);
    box->setMax(2);
    // A margin is kept to the four decimals the box shows.
    box->setLimitDecimals(1);
    box->setIncrement(0.0625);
    box->setAlignment(1);
    box->setFixedHeight(24);
    return box;
}

fuvCtlNumberBox* fuvModWizardPageLook::copiesBox(QWidget* parent, const QString& name)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setObjectName(name);
    box->setDataFormat(QStringLiteral("0"));
    box->setMin(1);
    box->setMax(5);
    box->setShowSpinner(true);
    box->setFixedHeight(24);
    return box;
}

fuvCtlNumberBox* fuvModWizardPageLook::numberBox(QWidget* parent, const QString& name,
                                                 const QString& format, double min, double max)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setObjectName(name);
    box->setDataFormat(format);
    box->setMin(min);
    box->setMax(max);
    box->setFixedHeight(24);
    box->setMinimumWidth(90);
    return box;
}

void fuvModWizardPageLook::setSpanishCaptions(
    QWidget* page, const QList<std::pair<QString, QString>>& englishSpanish)
{
    QHash<QString, QString> spanish;
    for (const auto& [english, translated] : englishSpanish)
        spanish.insert(english, translated);
    if (spanish.contains(page->windowTitle()))
        page->setWindowTitle(spanish.value(page->windowTitle()));
    // Only the page's own controls: a dialog the page holds keeps its own
    // captions.
    const auto own = [page](const QWidget* control) { return control->window() == page->window(); };
    for (QLabel* label : page->findChildren<QLabel*>())
        if (own(label) && spanish.contains(label->text()))
            label->setText(spanish.value(label->text()));
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (own(button) && spanish.contains(button->text()))
            button->setText(spanish.value(button->text()));
    for (QTabWidget* tabs : page->findChildren<QTabWidget*>())
        for (int i = 0; own(tabs) && i < tabs->count(); ++i)
            if (spanish.contains(tabs->tabText(i)))
                tabs->setTabText(i, spanish.value(tabs->tabText(i)));
    for (QTableWidget* grid : page->findChildren<QTableWidget*>())
        for (int column = 0; own(grid) && column < grid->columnCount(); ++column)
            if (QTableWidgetItem* heading = grid->horizontalHeaderItem(column);
                heading != nullptr && spanish.contains(heading->text()))
                heading->setText(spanish.value(heading->text()));
}

void fuvModWizardPageLook::setComboEntries(QComboBox* combo, const QStringList& entries)
{
    for (int i = 0; i < combo->count() && i < entries.size(); ++i)
        combo->setItemText(i, entries.at(i));
}

void fuvModWizardPageLook::gotFocus(QWidget* control, Qt::FocusReason reason)
{
    if (control == nullptr || reason == Qt::PopupFocusReason)
        return;
    if (auto* picker = qobject_cast<QDateEdit*>(control)) {
        fuvModControls::dateArrowKeys(picker);
        return;
    }
    QMetaObject::invokeMethod(
        control,
        [control] {
            if (!control->hasFocus())
                return;
            // The text of a box with an open list is selected too once the
            // list is down, so that what is typed into it replaces the text.
            if (auto* combo = qobject_cast<QComboBox*>(control))
                fuvModControls::dropDownCombo(combo);
            fuvModControls::selectAllText(control);
        },
        Qt::QueuedConnection);
}

bool fuvModWizardPageLook::typeDateKey(QObject* picker, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || qobject_cast<QDateEdit*>(picker) == nullptr)
        return false;
    int ascii = fuvModControls::vbKeyAscii(static_cast<QKeyEvent*>(event));
    if (ascii == 0)
        return false;
    const int typed = ascii;
    fuvModControls::dateKeyFilter(ascii);
    if (ascii == typed)
        return false;
    // The separator: on to the next part of the date, whatever separator
    // the picker shows.
    auto* date = static_cast<QDateEdit*>(picker);
    const int next = date->currentSectionIndex() + 1;
    if (next < date->sectionCount()) {
        date->setCurrentSectionIndex(next);
        date->setSelectedSection(date->currentSection());
    }
    return true;
}

bool fuvModWizardPageLook::typeKeypadDigit(QObject* phoneBox, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    int ascii = fuvModControls::vbKeyAscii(key);
    if (ascii == 0 || key->text().size() != 1 || !key->text().at(0).isLetter())
        return false;
    fuvModControls::letterToKeypadDigit(ascii);
    if (ascii != 0) {
        QKeyEvent digit(QEvent::KeyPress, Qt::Key_0 + (ascii - '0'), Qt::NoModifier,
                        QString(QChar(ascii)));
        QCoreApplication::sendEvent(phoneBox, &digit);
    }
    return true;
}
