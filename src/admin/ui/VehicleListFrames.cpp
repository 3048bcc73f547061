#include "admin/ui/VehicleListFrames.h"

#include "admin/VehicleNameLimits.h"
#include "common/fuvClsDataPairList.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/modMainForm.h"
#include "controls/OpenListTyping.h"
#include "controls/fuvModControls.h"
#include "db/fuvModDatabase.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "inventory/ui/PickListCompletion.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "service/qevClsVoreClient.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString existsText = u" Already exists in the database."_s;

// The window holds a model name to 25 characters, shorter than its column.
constexpr int kModelLimit = 25;

QString limitText(const QString& pattern, int limit)
{
    return pattern.arg(limit);
}

} // namespace

// One of the three lists whose add handler collects every check in one box.
struct VehicleListFrames::SingleList {
    QLineEdit* text;
    QComboBox* list;
    QString emptyMessage;
    QString tooLongMessage;
    int limit;
    QString verb;
    QString noun;
    QString successNoun;
    std::function<bool(const QString& name, qevClsErrorMsgs& errors)> store;
};

// One of the five rename handlers.
struct VehicleListFrames::Rename {
    QLineEdit* text;
    QComboBox* list;
    QString emptyMessage;
    QString chooseMessage;
    QString tooLongMessage;
    int limit;
    std::function<bool(const QString& name, qint64 id, qevClsErrorMsgs& errors)> store;
};

VehicleListFrames::VehicleListFrames(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QWidget(parent), m_client(client), m_user(user), m_reload([this] { load(); })
{
    setObjectName(u"VehicleListFrames"_s);
    buildFrames();
}

VehicleListFrames::~VehicleListFrames() = default;

void VehicleListFrames::buildFrames()
{
    auto button = [this](QWidget* parent, const char* name, const QString& caption,
                         void (VehicleListFrames::*handler)()) {
        auto* command = new QPushButton(caption, parent);
        command->setObjectName(QString::fromLatin1(name));
        connect(command, &QPushButton::clicked, this, handler);
        return command;
    };
    auto combo = [this](QWidget* parent, const char* name, bool typed) {
        auto* list = new QComboBox(parent);
        list->setObjectName(QString::fromLatin1(name));
        list->setEditable(typed);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setMinimumWidth(160);
        if (typed) {
            list->installEventFilter(this);
            OpenListTyping::install(list);
        }
        return list;
    };
    auto box = [](QWidget* parent, const char* name) {
        auto* text = new QLineEdit(parent);
        text->setObjectName(QString::fromLatin1(name));
        return text;
    };

    m_fmeMakeModel = new QGroupBox(u"Make / Model"_s, this);
    m_fmeMakeModel->setObjectName(u"fmeMakeModel"_s);
    m_txtMakeModel = box(m_fmeMakeModel, "txtMakeModel");
    m_cboMake = combo(m_fmeMakeModel, "cboMake", true);
    m_cboModel = combo(m_fmeMakeModel, "cboModel", true);
    auto* makeModel = new QGridLayout(m_fmeMakeModel);
    makeModel->addWidget(m_txtMakeModel, 0, 0, 1, 2);
    makeModel->addWidget(m_cboMake, 1, 0);
    makeModel->addWidget(m_cboModel, 1, 1);
    makeModel->addWidget(
        button(m_fmeMakeModel, "cmdAddMake", u"Add Make"_s, &VehicleListFrames::addMake), 2, 0);
    makeModel->addWidget(
        button(m_fmeMakeModel, "cmdAddModel", u"Add Model"_s, &VehicleListFrames::addModel), 2, 1);
    makeModel->addWidget(
        button(m_fmeMakeModel, "cmdEditMake", u"Edit Make"_s, &VehicleListFrames::editMake), 3, 0);
    makeModel->addWidget(
        button(m_fmeMakeModel, "cmdEditModel", u"Edit Model"_s, &VehicleListFrames::editModel), 3,
        1);
    makeModel->addWidget(button(m_fmeMakeModel, "cmdAddMakeModel", u"Add Make Model Combination"_s,
                                &VehicleListFrames::addMakeModel),
                         4, 0, 1, 2);

    auto single =
        [&](QGroupBox*& frame, const char* frameName, const QString& caption, QLineEdit*& text,
            const char* textName, QComboBox*& list, const char* listName, bool typed,
            const char* addName, const QString& addCaption, void (VehicleListFrames::*add)(),
            const char* editName, const QString& editCaption, void (VehicleListFrames::*edit)()) {
            frame = new QGroupBox(caption, this);
            frame->setObjectName(QString::fromLatin1(frameName));
            text = box(frame, textName);
            list = combo(frame, listName, typed);
            auto* grid = new QGridLayout(frame);
            grid->addWidget(text, 0, 0);
            grid->addWidget(list, 1, 0);
            auto* buttons = new QHBoxLayout;
            buttons->addWidget(button(frame, addName, addCaption, add));
            buttons->addWidget(button(frame, editName, editCaption, edit));
            grid->addLayout(buttons, 2, 0);
            grid->setRowStretch(3, 1);
        };
    single(m_fmebody, "fmebody", u"Body"_s, m_txtBody, "txtBody", m_cboBody, "cboBody", true,
           "cmdAddBody", u"Add Body"_s, &VehicleListFrames::addBody, "cmdEditBody", u"Edit Body"_s,
           &VehicleListFrames::editBody);
    single(m_fmeColor, "fmeColor", u"Color"_s, m_txtColor, "txtColor", m_cboColor, "cboColor", true,
           "cmdAddColor", u"Add Color"_s, &VehicleListFrames::addColor, "cmdEditColor",
           u"Edit Color"_s, &VehicleListFrames::editColor);
    // The feature list is chosen from only: it neither completes nor opens.
    single(m_fmeFeatures, "fmeFeatures", u"Features"_s, m_txtFeatures, "txtFeatures", m_cboFeature,
           "cboFeature", false, "cmdAddFeature", u"Add Feature"_s, &VehicleListFrames::addFeature,
           "cmdEditFeature", u"Edit Feature"_s, &VehicleListFrames::editFeature);

    m_cboTestModel = new QComboBox(this);
    m_cboTestModel->setObjectName(u"cboTestModel"_s);
    m_cboTestModel->hide();
    connect(m_cboMake, &QComboBox::currentIndexChanged, this, [this] { makeChosen(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_fmeMakeModel, 0, 0);
    layout->addWidget(m_fmebody, 0, 1);
    layout->addWidget(m_fmeColor, 1, 0);
    layout->addWidget(m_fmeFeatures, 1, 1);
    layout->setRowStretch(2, 1);
}

// --- lists

void VehicleListFrames::load()
{
    m_loading = true;
    try {
        ComboBoxSink make(m_cboMake);
        qevClsCar::fillMakeCombo(make);
        ComboBoxSink model(m_cboModel);
        qevClsCar::fillModelCombo(model);
        ComboBoxSink body(m_cboBody);
        qevClsCar::fillBodyCombo(body);
        ComboBoxSink color(m_cboColor);
        qevClsColor::fillColorCombo(color);
        ComboBoxSink feature(m_cboFeature);
        qevClsVehicleFeature::fillFeatureCombo(feature);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    for (QComboBox* list : {m_cboMake, m_cboModel, m_cboBody, m_cboColor, m_cboFeature}) {
        list->setCurrentIndex(-1);
        if (list->isEditable())
            list->setEditText(QString());
    }
    m_loading = false;
}

// The models linked with the chosen make, for the check of a new link. The
// make is matched by its name as stored, never as a pattern.
void VehicleListFrames::makeChosen()
{
    if (m_loading || m_cboMake->currentIndex() < 0)
        return;
    if (m_leavingList) {
        // Leaving the box is part of the focus change that a mouse press
        // makes: events let run here would hand the button its release
        // before its press, and the click would be lost. The refill lets
        // nothing run, so nothing can find the window idle meanwhile.
        readLinkedModels();
        return;
    }
    QWidget* window = busyWindow();
    const bool wasBusy = modMainForm::isBusy(window);
    modMainForm::beginBusy(window);
    readLinkedModels();
    // Inside a handler the window stays busy until the handler is done.
    if (!wasBusy)
        modMainForm::endBusy(window);
}

void VehicleListFrames::readLinkedModels()
{
    m_cboTestModel->clear();
    try {
        const auto models = fuvModDatabase::getModelList(m_cboMake->currentText());
        for (const auto& pair : models->NewEnum())
            m_cboTestModel->addItem(pair->value().toString(), pair->key());
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    m_cboTestModel->setCurrentIndex(-1);
}

bool VehicleListFrames::isListed(QComboBox* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            list->setCurrentIndex(i);
            break;
        }
    }
    return list->currentIndex() >= 0 && list->itemText(list->currentIndex()) == text;
}

qint64 VehicleListFrames::chosenId(const QComboBox* list)
{
    return list->currentIndex() < 0 ? -1 : list->currentData().toLongLong();
}

bool VehicleListFrames::eventFilter(QObject* watched, QEvent* event)
{
    const bool focusIn = event->type() == QEvent::FocusIn;
    if (!focusIn && event->type() != QEvent::FocusOut)
        return QWidget::eventFilter(watched, event);
    // The list's own drop-down takes and gives back the focus, and so does
    // the window when another one comes to the front and goes: not a visit.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return QWidget::eventFilter(watched, event);
    for (QComboBox* list : {m_cboMake, m_cboModel, m_cboBody, m_cboColor}) {
        if (watched != list)
            continue;
        if (focusIn)
            // Opened once the focus has settled, so the box keeps the keys.
            QMetaObject::invokeMethod(
                list, [list] { fuvModControls::dropDownCombo(list); }, Qt::QueuedConnection);
        else if (list->count() > 0) {
            // Leaving completes the text to the entry it names or begins.
            const QScopedValueRollback leaving(m_leavingList, true);
            PickListCompletion::complete(list, false, PickListCompletion::Start::Plain,
                                         PickListCompletion::Blanks::AsTyped);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- the busy frame of every handler

QWidget* VehicleListFrames::busyWindow()
{
    return window();
}

bool VehicleListFrames::beginHandler()
{
    if (modMainForm::isBusy(busyWindow()))
        return false;
    modMainForm::beginBusy(busyWindow());
    return true;
}

void VehicleListFrames::endHandler()
{
    modMainForm::endBusy(busyWindow());
}

// The busy state is cleared first: a reload does nothing while the window is
// busy.
void VehicleListFrames::reloadAfterChange()
{
    endHandler();
    if (m_reload)
        m_reload();
}

// --- adding

void VehicleListFrames::addMake()
{
    addMakeOrModel(true);
}

void VehicleListFrames::addModel()
{
    addMakeOrModel(false);
}

void VehicleListFrames::addMakeOrModel(bool make)
{
    if (!beginHandler())
        return;
    const QString text = m_txtMakeModel->text();
    const int limit = make ? VehicleNameLimits::make() : kModelLimit;
    qevClsErrorMsgs errors;
    if (text.isEmpty())
        errors.Add(make ? u"Please enter a make"_s : u"Please enter a Model"_s);
    if (text.size() > limit)
        errors.Add(limitText(make ? u"Make must be %1 characters or less."_s
                                  : u"Model must be %1 characters or less."_s,
                             limit));
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        endHandler();
        return;
    }
    if (isListed(make ? m_cboMake : m_cboModel, text)) {
        MessageBox::show(text + existsText, QString());
        endHandler();
        return;
    }
    if (!MessageBox::confirm(
            qevModMessages::confirmMessage(u"add"_s, make ? u"make"_s : u"Model"_s, text))) {
        endHandler();
        return;
    }
    qint64 id = -1;
    const bool stored = make ? m_client.addMake(m_user, text, id, errors)
                             : m_client.addModel(m_user, text, id, errors);
    if (stored)
        MessageBox::success(qevModMessages::addedMessage(make ? u"make"_s : u"Model"_s));
    else
        MessageBox::error(text + u" not added: "_s + errors.Display());
    // A new make reloads whatever the store answered; a model only once stored.
    if (stored || make)
        reloadAfterChange();
    else
        endHandler();
}

void VehicleListFrames::addSingle(const SingleList& list)
{
    if (!beginHandler())
        return;
    const QString text = list.text->text();
    qevClsErrorMsgs errors;
    if (text.isEmpty())
        errors.Add(list.emptyMessage);
    else if (isListed(list.list, text))
        errors.Add(text + existsText);
    if (text.size() > list.limit)
        errors.Add(limitText(list.tooLongMessage, list.limit));
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        endHandler();
        return;
    }
    if (!MessageBox::confirm(qevModMessages::confirmMessage(list.verb, list.noun, text))) {
        endHandler();
        return;
    }
    if (list.store(text, errors)) {
        MessageBox::success(qevModMessages::addedMessage(list.successNoun));
        reloadAfterChange();
        return;
    }
    MessageBox::error(text + u" not added: "_s + errors.Display());
    endHandler();
}

void VehicleListFrames::addBody()
{
    addSingle({m_txtBody, m_cboBody, u"Please enter a body"_s,
               u"Body must be %1 characaters or less."_s, VehicleNameLimits::body(), u"add"_s,
               u"body"_s, u"Body"_s, [this](const QString& name, qevClsErrorMsgs& errors) {
                   qint64 id = -1;
                   return m_client.addbody(m_user, name, id, errors);
               }});
}

void VehicleListFrames::addColor()
{
    addSingle({m_txtColor, m_cboColor, u"Please enter a color"_s,
               u"Color must be %1 characters or less."_s, VehicleNameLimits::color(), u"Add"_s,
               u"color"_s, u"Color"_s, [this](const QString& name, qevClsErrorMsgs& errors) {
                   qevClsColor color(name, -1);
                   return m_client.addcolor(m_user, color, errors);
               }});
}

void VehicleListFrames::addFeature()
{
    addSingle({m_txtFeatures, m_cboFeature, u"Please enter a Feature"_s,
               u"Features must be %1 characters or less."_s, VehicleNameLimits::feature(), u"add"_s,
               u"feature"_s, u"Feature"_s, [this](const QString& name, qevClsErrorMsgs& errors) {
                   qevClsVehicleFeature feature(name, -1);
                   return m_client.addFeature(m_user, feature, errors);
               }});
}

void VehicleListFrames::addMakeModel()
{
    if (!beginHandler())
        return;
    qevClsErrorMsgs errors;
    const QString make = m_cboMake->currentText();
    const QString model = m_cboModel->currentText();
    if (m_cboMake->currentIndex() < 0 || m_cboModel->currentIndex() < 0) {
        errors.Add(u"Choose both a make and Model"_s);
    } else {
        isListed(m_cboTestModel, model);
        if (m_cboTestModel->currentText() == model)
            errors.Add(u"Make/Model combo "_s + make + u"/"_s + model + u" Already exists."_s);
    }
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        endHandler();
        return;
    }
    if (!MessageBox::confirm(qevModMessages::confirmMessage(u"add"_s, u"make, Model combo"_s,
                                                            make + u", "_s + model))) {
        endHandler();
        return;
    }
    qint64 link = -1;
    if (m_client.addMakeModelCombo(m_user, chosenId(m_cboMake), chosenId(m_cboModel), link,
                                   errors)) {
        MessageBox::success(qevModMessages::addedMessage(u"Make, Model Combo"_s));
        reloadAfterChange();
        return;
    }
    MessageBox::error(u"Make Model combo not added: "_s + errors.Display());
    endHandler();
}

// --- renaming

void VehicleListFrames::rename(const Rename& what)
{
    if (!beginHandler())
        return;
    const QString text = what.text->text();
    qevClsErrorMsgs errors;
    if (text.isEmpty())
        errors.Add(what.emptyMessage);
    if (what.list->currentIndex() < 0)
        errors.Add(what.chooseMessage);
    if (text.size() > what.limit)
        errors.Add(limitText(what.tooLongMessage, what.limit));
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        endHandler();
        return;
    }
    const QString old = what.list->itemText(what.list->currentIndex());
    if (!MessageBox::confirm(qevModMessages::confirmChangeMessage(old, text))) {
        endHandler();
        return;
    }
    if (what.store(text, chosenId(what.list), errors)) {
        MessageBox::success(u"Edited"_s);
        reloadAfterChange();
        return;
    }
    MessageBox::error(old + u" not edited: "_s + errors.Display());
    endHandler();
}

void VehicleListFrames::editMake()
{
    rename({m_txtMakeModel, m_cboMake, u"Please enter a make"_s, u"Please choose a make to edit"_s,
            u"Make must be %1 characters or less."_s, VehicleNameLimits::make(),
            [this](const QString& name, qint64 id, qevClsErrorMsgs& errors) {
                return m_client.addMake(m_user, name, id, errors);
            }});
}

void VehicleListFrames::editModel()
{
    rename({m_txtMakeModel, m_cboModel, u"Please enter a Model"_s,
            u"Please choose a Model to edit"_s, u"Model must be %1 characters or less."_s,
            kModelLimit, [this](const QString& name, qint64 id, qevClsErrorMsgs& errors) {
                return m_client.addModel(m_user, name, id, errors);
            }});
}

void VehicleListFrames::editBody()
{
    rename({m_txtBody, m_cboBody, u"Please enter a body"_s, u"Please choose a body to edit"_s,
            u"Body must be %1 characters or less."_s, VehicleNameLimits::body(),
            [this](const QString& name, qint64 id, qevClsErrorMsgs& errors) {
                return m_client.addbody(m_user, name, id, errors);
            }});
}

void VehicleListFrames::editColor()
{
    rename({m_txtColor, m_cboColor, u"Please enter a color"_s, u"Please choose a color to edit"_s,
            u"Color must be %1 characters or less."_s, VehicleNameLimits::color(),
            [this](const QString& name, qint64 id, qevClsErrorMsgs& errors) {
                qevClsColor color(name, id);
                return m_client.addcolor(m_user, color, errors);
            }});
}

void VehicleListFrames::editFeature()
{
    rename({m_txtFeatures, m_cboFeature, u"Please enter a feature"_s,
            u"Please choose a feature to edit"_s, u"Feature must be %1 characters or less."_s,
            VehicleNameLimits::feature(),
            [this](const QString& name, qint64 id, qevClsErrorMsgs& errors) {
                qevClsVehicleFeature feature(name, id);
                return m_client.addFeature(m_user, feature, errors);
            }});
}
