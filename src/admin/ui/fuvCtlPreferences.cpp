#include "admin/ui/fuvCtlPreferences.h"

#include "admin/VehicleNameLimits.h"
#include "common/fuvClsDataPair.h"
#include "common/fuvClsDataPairList.h"
#include "common/fuvModConstructors.h"
#include "common/PropertyBag.h"
#include "common/fuvModDebug.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "controls/fuvCtlFrame.h"
#include "controls/fuvCtlTreeBrowser.h"
#include "controls/fuvModControls.h"
#include "db/fuvModDatabase.h"
#include "db/fuvModVersion.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/TransactionScope.h"
#include "service/qevClsVoreClient.h"

#include <QApplication>
#include <QCursor>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

enum Category : qint16 {
    RootNode = 0,
    MakesFolder = 1,
    BodiesFolder = 2,
    FeaturesFolder = 3,
    ColorsFolder = 4,
    MakeNode = 5,
    ModelNode = 6,
    BodyNode = 7,
    FeatureNode = 8,
    ColorNode = 9,
};

constexpr int pendingHeight = 2130;
constexpr int footerHeight = 405;

int px(int twips)
{
    return twips / fuvCtlTreeBrowser::twipsPerPixel;
}

QString categoryName(qint16 category)
{
    switch (category) {
    case RootNode:
        return u"Root"_s;
    case MakesFolder:
        return u"Makes"_s;
    case BodiesFolder:
        return u"Body Styles"_s;
    case FeaturesFolder:
        return u"Features"_s;
    case ColorsFolder:
        return u"Colors"_s;
    case MakeNode:
        return u"Make"_s;
    case ModelNode:
        return u"Model"_s;
    case BodyNode:
        return u"Body"_s;
    case FeatureNode:
        return u"Feature"_s;
    case ColorNode:
        return u"Color"_s;
    case -1:
        return u"Unknown"_s;
    default:
        return {};
    }
}

QString quoted(const QString& text)
{
    return u"\""_s + text + u"\""_s;
}

// The longest name the column of the category keeps; 0 for the folders.
int limitOf(qint16 category)
{
    switch (category) {
    case MakeNode:
        return VehicleNameLimits::make();
    case ModelNode:
        return VehicleNameLimits::model();
    case BodyNode:
        return VehicleNameLimits::body();
    case FeatureNode:
        return VehicleNameLimits::feature();
    case ColorNode:
        return VehicleNameLimits::color();
    default:
        return 0;
    }
}

// The longest name typed in place for an item of the category; 0 leaves the
// browser's limit as it is. A make is kept to 25 here although its column
// holds 50 for the list frames.
int typedLimitOf(qint16 category)
{
    switch (category) {
    case MakeNode:
        return 25;
    case ModelNode:
    case FeatureNode:
    case ColorNode:
        return 50;
    case BodyNode:
        return 5;
    default:
        return 0;
    }
}

QIcon tinted(const QIcon& base, const QColor& tint)
{
    QPixmap picture = base.pixmap(16);
    if (tint.isValid()) {
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(picture.rect(), QColor(tint.red(), tint.green(), tint.blue(), 90));
    }
    return QIcon(picture);
}

} // namespace

fuvCtlPreferences::fuvCtlPreferences(qevClsVoreClient& client, qint32 userKey, QWidget* parent)
    : QWidget(parent), m_client(client), m_userKey(userKey)
{
    setObjectName(u"fuvCtlPreferences"_s);
    buildControls();
    if (fuvModVersion::isSpanish())
        SetSpanish();
    resize(px(9000), px(5500));
}

fuvCtlPreferences::~fuvCtlPreferences() = default;

void fuvCtlPreferences::buildControls()
{
    m_fraSeparator = new QWidget(this);
    m_fraSeparator->setObjectName(u"fraSeparator"_s);
    m_fraSeparator->setCursor(Qt::SplitVCursor);
    m_fraSeparator->installEventFilter(this);

    m_tbrTree = new fuvCtlTreeBrowser(this);
    m_tbrTree->setObjectName(u"tbrTree"_s);
    QFont tahoma(u"Tahoma"_s);
    tahoma.setPointSizeF(font().pointSizeF());
    m_tbrTree->setFontProperty(tahoma);
    m_tbrTree->setTreeCaption(u"Vehicle Classification"_s);
    m_tbrTree->setTreeShowRoot(false);
    m_tbrTree->setTreeShowLeaves(false);
    m_tbrTree->setListFooterHeight(footerHeight);
    QStyle* look = style();
    const QIcon folder = look->standardIcon(QStyle::SP_DirIcon);
    const QIcon car = look->standardIcon(QStyle::SP_DriveHDIcon);
    const QIcon star = look->standardIcon(QStyle::SP_DialogApplyButton);
    const QIcon color = look->standardIcon(QStyle::SP_DesktopIcon);
    const QColor selected(0, 0, 160);
    m_tbrTree->setImageList({{u"Folder"_s, folder},
                             {u"Folder_Selected"_s, look->standardIcon(QStyle::SP_DirOpenIcon)},
                             {u"Car"_s, car},
                             {u"Car_Selected"_s, tinted(car, selected)},
                             {u"Star"_s, star},
                             {u"Star_Selected"_s, tinted(star, selected)},
                             {u"Color"_s, color},
                             {u"Color_Selected"_s, tinted(color, selected)}});

    m_cmdEdit = new QPushButton(u"&Rename"_s, m_tbrTree);
    m_cmdEdit->setObjectName(u"cmdEdit"_s);
    m_cmdEdit->setEnabled(false);
    m_cmdNew = new QPushButton(u"&New"_s, m_tbrTree);
    m_cmdNew->setObjectName(u"cmdNew"_s);
    m_renameCaption = u"&Rename"_s;

    m_fraPendingUpdates = new fuvCtlFrame(this);
    m_fraPendingUpdates->setObjectName(u"fraPendingUpdates"_s);
    m_fraPendingUpdates->setCaption(u"Pending Updates"_s);
    m_fraPendingUpdates->setCaptionSeparator(true);
    m_fraPendingUpdates->setFooterHeight(footerHeight);
    m_pendingHeight = px(pendingHeight);
    m_fraPendingUpdates->resize(width(), m_pendingHeight);
    m_picPendingUpdates = new QWidget(m_fraPendingUpdates);
    m_picPendingUpdates->setObjectName(u"picPendingUpdates"_s);
    m_lstPendingUpdates = new QListWidget(m_picPendingUpdates);
    m_lstPendingUpdates->setObjectName(u"lstPendingUpdates"_s);
    m_picPendingUpdates->installEventFilter(this);
    m_cmdApplyUpdates = new QPushButton(u"&Apply Updates"_s, m_fraPendingUpdates);
    m_cmdApplyUpdates->setObjectName(u"cmdApplyUpdates"_s);
    m_cmdApplyUpdates->setEnabled(false);
    m_cmdApplyUpdates->resize(std::max(px(1500), m_cmdApplyUpdates->sizeHint().width()), px(330));
    m_cmdCancelUpdates = new QPushButton(u"&Discard Updates"_s, m_fraPendingUpdates);
    m_cmdCancelUpdates->setObjectName(u"cmdCancelUpdates"_s);
    m_cmdCancelUpdates->setEnabled(false);
    m_cmdCancelUpdates->resize(std::max(px(1500), m_cmdCancelUpdates->sizeHint().width()), px(330));
    // Handed to nothing that reports progress: the writes are short.
    m_prgProgress = new QProgressBar(m_fraPendingUpdates);
    m_prgProgress->setObjectName(u"prgProgress"_s);
    m_prgProgress->setTextVisible(false);
    m_prgProgress->resize(px(3000), px(330));

    m_mnuList = new QMenu(u"List Context Menu"_s, this);
    m_mnuList->setObjectName(u"mnuList"_s);
    QAction* listNew = m_mnuList->addAction(u"&New"_s);
    listNew->setObjectName(u"mnuListNew"_s);
    m_mnuListItem = new QMenu(u"List Item Context Menu"_s, this);
    m_mnuListItem->setObjectName(u"mnuListItem"_s);
    QAction* renameAction = m_mnuListItem->addAction(u"&Rename"_s);
    renameAction->setObjectName(u"mnuListItemRename"_s);

    connect(m_tbrTree, &fuvCtlTreeBrowser::Resize, this, [this] {
        fitRenameButton();
        placeNewButton();
    });
    connect(m_tbrTree, &fuvCtlTreeBrowser::ListSelect, this,
            [this](fuvClsTree* selection) { listSelectionChange(selection); });
    connect(m_tbrTree, &fuvCtlTreeBrowser::AfterRename, this,
            [this](fuvClsTree* node, QString& newName, qint16& cancel) {
                itemRename(node, newName, cancel);
            });
    connect(m_tbrTree, &fuvCtlTreeBrowser::ListMouseUp, this,
            [this](int button, fuvClsTree* node) { listMouseUp(button, node); });
    connect(m_cmdEdit, &QPushButton::clicked, this, [this] { m_tbrTree->RenameSelection(); });
    connect(renameAction, &QAction::triggered, this, [this] { m_tbrTree->RenameSelection(); });
    connect(m_cmdNew, &QPushButton::clicked, this, [this] { newItem(); });
    connect(listNew, &QAction::triggered, this, [this] { newItem(); });
    connect(m_cmdApplyUpdates, &QPushButton::clicked, this, [this] { applyUpdates(); });
    connect(m_cmdCancelUpdates, &QPushButton::clicked, this, [this] { discard(); });
    connect(m_fraPendingUpdates, &fuvCtlFrame::Resize, this, [this] { layoutPending(); });
}

void fuvCtlPreferences::SetSpanish()
{
    m_tbrTree->setTreeCaption(u"Clasificacion de Vehículo"_s);
    m_fraPendingUpdates->setCaption(u"Actualizaciones Pendiente"_s);
    m_cmdApplyUpdates->setText(u"Aplicar Actualizaciones"_s);
    m_cmdCancelUpdates->setText(u"Descartar Actualizaciones"_s);
    for (QPushButton* command : {m_cmdApplyUpdates, m_cmdCancelUpdates})
        command->resize(px(2200), command->height());
    layoutPending();
}

// --- properties

bool fuvCtlPreferences::Enabled() const
{
    return m_tbrTree->Enabled();
}

void fuvCtlPreferences::setEnabledProperty(bool enabled)
{
    m_tbrTree->setEnabledProperty(enabled);
    m_fraSeparator->setEnabled(enabled);
    m_picPendingUpdates->setEnabled(enabled);
}

void fuvCtlPreferences::setFontProperty(const QFont& font)
{
    setFont(font);
    m_tbrTree->setFontProperty(font);
    for (QWidget* control :
         {static_cast<QWidget*>(m_cmdEdit), static_cast<QWidget*>(m_cmdNew),
          static_cast<QWidget*>(m_fraPendingUpdates), m_picPendingUpdates,
          static_cast<QWidget*>(m_lstPendingUpdates), static_cast<QWidget*>(m_cmdApplyUpdates),
          static_cast<QWidget*>(m_cmdCancelUpdates)})
        control->setFont(font);
    emit PropertyChanged(u"Font"_s);
}

void fuvCtlPreferences::ReadProperties(const PropertyBag& bag)
{
    setFontProperty(fuvModControls::savedFont(bag, this));
}

void fuvCtlPreferences::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(u"Font"_s, Font().toString(), fuvModControls::ambientFont(this).toString());
}

bool fuvCtlPreferences::UpdatesPending() const
{
    return m_cmdApplyUpdates->isEnabled();
}

void fuvCtlPreferences::Load()
{
    loadTree();
}

// --- the tree

void fuvCtlPreferences::loadTree()
{
    Node root;
    try {
        // One reading of the lists on one connection: the makes, every model
        // and each make's models as they stood together.
        TransactionScope reading(TransactionScope::WriteLock::WhenAsked);
        root = buildTree();
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return;
    }
    m_tbrTree->setRoot(root);
}

fuvCtlPreferences::Node fuvCtlPreferences::buildTree()
{
    const bool spanish = fuvModVersion::isSpanish();
    Node root = fuvModConstructors::newTreeNode(u"Root"_s, u"Folder"_s, u"Root List"_s, {},
                                                RootNode, false);
    auto folder = [&](const QString& english, const QString& spanishLabel, const QString& listLabel,
                      qint16 category) {
        Node node = fuvModConstructors::newTreeNode(spanish ? spanishLabel : english, u"Folder"_s,
                                                    listLabel, {}, category, false);
        root->Append(node);
        return node;
    };
    Node makes = folder(u"Makes and Models"_s, u"Marcas y Modelos"_s, u"Makes"_s, MakesFolder);
    Node bodies = folder(u"Body Styles"_s, u"Carroceria"_s, u"Body Styles"_s, BodiesFolder);
    Node features = folder(u"Features"_s, u"Characteristicas"_s, u"Features"_s, FeaturesFolder);
    Node colors = folder(u"Colors"_s, u"Colores"_s, u"Colors"_s, ColorsFolder);

    const auto makeList = fuvModDatabase::getMakeList();
    for (const auto& pair : makeList->NewEnum()) {
        const QString name = pair->value().toString();
        makes->Append(fuvModConstructors::newTreeNode(name, u"Car"_s, name + u" Models"_s, pair,
                                                      MakeNode, false));
    }
    m_storedModels = fuvModDatabase::getModelList(QString());
    m_workingModels = m_storedModels->copy();
    const QList<QSharedPointer<fuvClsDataPair>> working = m_workingModels->NewEnum();
    for (const Node& make : makes->NewEnum()) {
        // The make's models in the order of all models, sharing their pairs.
        QSet<qint32> linked;
        for (const auto& model : fuvModDatabase::getModelList(make->Label())->NewEnum())
            linked.insert(model->key());
        for (const auto& pair : working) {
            if (linked.contains(pair->key()))
                make->Append(fuvModConstructors::newTreeNode(pair->value().toString(), u"Car"_s,
                                                             QString(), pair, ModelNode, true));
        }
    }
    auto leaves = [](const Node& parent, const QSharedPointer<fuvClsDataPairList>& list,
                     const QString& icon, qint16 category) {
        for (const auto& pair : list->NewEnum()) {
            const QString name = pair->value().toString();
            parent->Append(fuvModConstructors::newTreeNode(name, icon, name, pair, category, true));
        }
    };
    leaves(bodies, fuvModDatabase::getBodyList(), u"Car"_s, BodyNode);
    leaves(features, fuvModDatabase::getFeatureList(), u"Star"_s, FeatureNode);
    leaves(colors, fuvModDatabase::getColorList(), u"Color"_s, ColorNode);
    return root;
}

// The browser hands out plain pointers; the pending lists keep the shared
// node, which its parent holds.
fuvCtlPreferences::Node fuvCtlPreferences::nodeOf(fuvClsTree* node)
{
    if (!node || !node->Parent())
        return {};
    fuvClsTree* parent = node->Parent();
    return parent->Child(parent->GetIndex(node));
}

// --- the list selection and the buttons

void fuvCtlPreferences::listSelectionChange(fuvClsTree* selection)
{
    if (selection) {
        const int limit = typedLimitOf(selection->Category());
        if (limit > 0)
            m_tbrTree->setMaxLabelLength(limit);
    }
    updateListCommands();
}

void fuvCtlPreferences::updateListCommands()
{
    const Node selection = m_tbrTree->ListSelection();
    m_cmdEdit->setEnabled(bool(selection));
    const QString verb = fuvModVersion::isSpanish() ? u"&Renombrar"_s : u"&Rename"_s;
    m_renameCaption = selection ? verb + u" "_s + selection->Label() : u"&Rename"_s;
    m_mnuListItem->actions().constFirst()->setText(m_renameCaption);
    fitRenameButton();
    setNewCaption();
}

void fuvCtlPreferences::setNewCaption()
{
    const QString listCaption = m_tbrTree->ListCaption();
    QString caption = u"&Add "_s + listCaption.left(listCaption.size() - 1);
    if (fuvModVersion::isSpanish()) {
        switch (m_tbrTree->Category()) {
        case MakesFolder:
            caption = u"Agregar Marcas"_s;
            break;
        case BodiesFolder:
            caption = u"Agregar Carroceria"_s;
            break;
        case FeaturesFolder:
            caption = u"Agregar Characteristicas"_s;
            break;
        case ColorsFolder:
            caption = u"Agregar Colores"_s;
            break;
        default:
            break;
        }
    }
    m_cmdNew->setText(caption);
    m_mnuList->actions().constFirst()->setText(caption);
    placeNewButton();
}

void fuvCtlPreferences::listMouseUp(int button, fuvClsTree* node)
{
    if (button != 2)
        return;
    (node ? m_mnuListItem : m_mnuList)->popup(QCursor::pos());
}

// --- New

void fuvCtlPreferences::newItem()
{
    const Node parent = m_tbrTree->TreeSelection();
    if (!parent)
        return;
    QString label;
    QString icon = u"Car"_s;
    QString listLabel;
    qint16 category = 0;
    bool leaf = true;
    switch (m_tbrTree->Category()) {
    case MakesFolder:
        label = u"New Make"_s;
        listLabel = label + u" Models"_s;
        category = MakeNode;
        leaf = false;
        break;
    case MakeNode:
        label = u"New "_s + parent->Label() + u" Model"_s;
        category = ModelNode;
        break;
    case BodiesFolder: {
        int taken = 0;
        for (const Node& body : parent->NewEnum())
            if (body->Label().startsWith(u"New"_s))
                ++taken;
        // "New" and two digits fill the five characters of a body name.
        if (taken >= 100)
            return;
        label = u"New"_s + QString::number(taken).rightJustified(2, u'0');
        category = BodyNode;
        break;
    }
    case FeaturesFolder:
        label = u"New Feature"_s;
        icon = u"Star"_s;
        category = FeatureNode;
        break;
    case ColorsFolder:
        label = u"New Color"_s;
        icon = u"Color"_s;
        category = ColorNode;
        break;
    default:
        return;
    }
    auto pair = fuvModConstructors::newDataPair(-1, label);
    Node node = fuvModConstructors::newTreeNode(label, icon, listLabel, pair, category, leaf);
    // Recorded before the rename starts, so the rename finds it pending.
    pair->setValue(m_tbrTree->Append(node, false));
    recordUpdate(node);
    m_tbrTree->RenameSelection();
}

// --- renaming in place

void fuvCtlPreferences::itemRename(fuvClsTree* raw, QString& newName, qint16& cancel)
{
    const Node node = nodeOf(raw);
    if (!node)
        return;
    switch (node->Category()) {
    case MakeNode:
        node->setListLabel(newName + u" Models"_s);
        break;
    case ModelNode:
        renameModel(node, newName, cancel);
        return;
    default:
        node->setListLabel(newName);
        break;
    }
    node->Content()->setValue(newName);
    node->setLabel(newName);
    node->Content()->setUpdated(true);
    recordUpdate(node);
}

bool fuvCtlPreferences::askAddExistingModel(const fuvClsTree& node, const QString& foundName)
{
    const QString text = u"Unable to rename model "_s + node.Label() + u":   \r\n"_s +
                         u"A model named "_s + quoted(foundName) +
                         u" already exists.   \r\n\r\n"_s +
                         u"Would you like to add the existing model,   \r\n"_s + quoted(foundName) +
                         u", to this make?   "_s;
    return MessageBox::show(text, u"Error Renaming Model"_s, MessageBox::Buttons::YesNo,
                            MessageBox::Icon::Critical) == MessageBox::Answer::Yes;
}

void fuvCtlPreferences::renameModel(const Node& node, QString& newName, qint16& cancel)
{
    const auto own = node->Content();
    for (const auto& found : m_workingModels->NewEnum()) {
        if (found->value().toString().compare(newName, Qt::CaseInsensitive) != 0)
            continue;
        if (found->key() == own->key())
            continue; // only the letter case changes: an ordinary rename
        const QString foundName = found->value().toString();
        QString storedName = foundName;
        for (const auto& stored : m_storedModels->NewEnum())
            if (stored->key() == found->key())
                storedName = stored->value().toString();
        if (own->key() == -1) {
            // A new model named like a stored one stands for that model.
            node->setContent(found);
            node->setPrevLabel(storedName);
            newName = foundName;
            recordUpdate(node);
            return;
        }
        cancel = 1;
        if (!askAddExistingModel(*node, foundName))
            return;
        Node existing =
            fuvModConstructors::newTreeNode(QString(), u"Car"_s, QString(), found, ModelNode, true);
        existing->setPrevLabel(storedName);
        m_tbrTree->Append(existing, false);
        recordUpdate(existing);
        return;
    }
    own->setValue(newName);
    node->setLabel(newName);
    own->setUpdated(true);
    recordUpdate(node);
}

// --- pending updates

bool fuvCtlPreferences::recordAddition(const Node& node)
{
    const auto pair = node->Content();
    if (pair->key() > -1 && pair->Updated())
        return false;
    const bool listed = std::any_of(m_pendingAdditions.cbegin(), m_pendingAdditions.cend(),
                                    [&](const Node& entry) { return entry->Content() == pair; });
    if (!listed)
        m_pendingAdditions.append(node);
    return true;
}

void fuvCtlPreferences::recordUpdate(const Node& node)
{
    const bool addition = recordAddition(node);
    bool found = false;
    for (qsizetype i = 0; i < m_pendingRenames.size(); ++i) {
        if (m_pendingRenames.at(i)->Content() != node->Content())
            continue;
        found = true;
        if (addition || node->Label() == node->PrevLabel())
            m_pendingRenames.removeAt(i);
        break;
    }
    if (!found && !addition)
        m_pendingRenames.append(node);
    showPendingUpdates();
    m_cmdApplyUpdates->setEnabled(true);
    m_cmdCancelUpdates->setEnabled(true);
}

void fuvCtlPreferences::showPendingUpdates()
{
    m_lstPendingUpdates->clear();
    for (const Node& node : std::as_const(m_pendingRenames)) {
        const QString line = describeNode(node, true);
        if (!line.isEmpty())
            m_lstPendingUpdates->addItem(line);
    }
    for (const Node& node : std::as_const(m_pendingAdditions))
        m_lstPendingUpdates->addItem(describeNode(node, false));
}

QString fuvCtlPreferences::describeNode(const Node& node, bool rename) const
{
    const QString kind = categoryName(node->Category()).toLower() + u", "_s;
    const QString label = quoted(node->Label());
    const auto pair = node->Content();
    if (rename) {
        if (pair->key() > -1 && pair->Updated())
            return u" Rename existing "_s + kind + quoted(node->PrevLabel()) + u", to "_s + label;
        if (!fuvModDebug::isDebug())
            return {};
        return (u" BUG REPORT: "_s + kind + label + u" should be listed as an assignment."_s)
            .toUpper();
    }
    const fuvClsTree* parent = node->Parent();
    QString place = parent ? categoryName(parent->Category()).toLower() : QString();
    if (parent && parent->Category() == MakeNode)
        place = u"make, "_s + quoted(parent->Label());
    return (pair->key() == -1 ? u" Add new "_s : u" Add existing "_s) + kind + label + u", to "_s +
           place;
}

// --- Apply

void fuvCtlPreferences::applyUpdates()
{
    if (m_pendingRenames.isEmpty() && m_pendingAdditions.isEmpty())
        return;
    emit UpdatingDatabase(true);
    setCursor(Qt::WaitCursor);
    setEnabledProperty(false);
    for (QPushButton* command : {m_cmdEdit, m_cmdNew, m_cmdApplyUpdates, m_cmdCancelUpdates})
        command->setEnabled(false);
    qevClsErrorMsgs errors;
    bool failed = false;
    while (!failed && !m_pendingRenames.isEmpty()) {
        const Node node = m_pendingRenames.constFirst();
        failed = !writeRename(node, errors);
        if (!failed) {
            settle(node);
            m_pendingRenames.removeFirst();
            showPendingUpdates();
        }
    }
    while (!failed && !m_pendingAdditions.isEmpty()) {
        const Node node = m_pendingAdditions.constFirst();
        failed = !writeAddition(node, errors);
        if (!failed) {
            settle(node);
            m_pendingAdditions.removeFirst();
            showPendingUpdates();
        }
    }
    if (failed || !m_pendingRenames.isEmpty() || !m_pendingAdditions.isEmpty()) {
        m_cmdApplyUpdates->setEnabled(true);
        m_cmdCancelUpdates->setEnabled(true);
        // Plain OK boxes: the result is told without an icon.
        MessageBox::show(u"Updates were unsuccessful:   \r\n"_s + errors.Display(), u"Error."_s);
    } else {
        MessageBox::show(u"Updates were successful."_s, u"Success!"_s);
    }
    m_cmdNew->setEnabled(true);
    m_cmdEdit->setEnabled(bool(m_tbrTree->ListSelection()));
    setEnabledProperty(true);
    unsetCursor();
    emit UpdatingDatabase(false);
}

bool fuvCtlPreferences::fitsColumn(const Node& node, qevClsErrorMsgs& errors) const
{
    const int limit = limitOf(node->Category());
    if (node->Label().size() <= limit)
        return true;
    errors.Add(
        qevModMessages::tooLongMessage(categoryName(node->Category()), QString::number(limit)));
    return false;
}

// One make, model, body style, feature or colour under its pair's key (-1
// adds it); the key the store settled on is kept, so a later rename of the
// same item writes that row.
bool fuvCtlPreferences::writeNamed(const Node& node, qevClsErrorMsgs& errors)
{
    if (!fitsColumn(node, errors))
        return false;
    const auto pair = node->Content();
    const QString name = node->Label();
    qint64 id = pair->key();
    bool stored = false;
    switch (node->Category()) {
    case MakeNode:
        stored = m_client.addMake(m_userKey, name, id, errors);
        break;
    case ModelNode:
        stored = m_client.addModel(m_userKey, name, id, errors);
        break;
    case BodyNode:
        stored = m_client.addbody(m_userKey, name, id, errors);
        break;
    case FeatureNode: {
        qevClsVehicleFeature feature = fuvModConstructors::newFeatureFromPair(*pair);
        stored = m_client.addFeature(m_userKey, feature, errors);
        id = feature.id();
        break;
    }
    case ColorNode: {
        qevClsColor color = fuvModConstructors::newColorFromPair(*pair);
        stored = m_client.addcolor(m_userKey, color, errors);
        id = color.id();
        break;
    }
    default:
        return true;
    }
    if (stored)
        pair->setKey(qint32(id));
    return stored;
}

bool fuvCtlPreferences::writeRename(const Node& node, qevClsErrorMsgs& errors)
{
    const auto pair = node->Content();
    if (node->Category() == ModelNode && !(pair->key() > -1 && pair->Updated())) {
        if (fuvModDebug::isDebug())
            MessageBox::show((categoryName(node->Category()).toLower() + u", "_s +
                              quoted(node->Label()) + u" should be listed as an assignment."_s)
                                 .toUpper(),
                             u"BUG REPORT"_s, MessageBox::Buttons::Ok, MessageBox::Icon::Warning);
        return true;
    }
    return writeNamed(node, errors);
}

bool fuvCtlPreferences::writeAddition(const Node& node, qevClsErrorMsgs& errors)
{
    const auto pair = node->Content();
    switch (node->Category()) {
    case MakeNode:
        if (pair->key() != -1)
            return true;
        if (!writeNamed(node, errors))
            return false;
        if (pair->key() == -1) {
            errors.Add(u"client.addMake() did not return a valid makeid. "_s);
            return false;
        }
        return true;
    case ModelNode: {
        if (pair->key() == -1) {
            if (!writeNamed(node, errors))
                return false;
            if (pair->key() == -1) {
                errors.Add(u"client.addModel() did not return a valid modelid. "_s);
                return false;
            }
        }
        const fuvClsTree* make = node->Parent();
        const qint64 makeId = make && make->Content() ? make->Content()->key() : -1;
        if (makeId < 0) {
            errors.Add(u"client.addMake() did not return a valid makeid. "_s);
            return false;
        }
        // A new link: its id 0 asks the store to find or number the pair.
        qint64 link = 0;
        return m_client.addMakeModelCombo(m_userKey, makeId, pair->key(), link, errors);
    }
    default:
        return writeNamed(node, errors);
    }
}

// A written item now stands for what is stored: its name is the one a later
// rename starts from, and a new model joins the models a name is looked up in.
void fuvCtlPreferences::settle(const Node& node)
{
    const auto pair = node->Content();
    node->setPrevLabel(node->Label());
    if (node->Category() != ModelNode || pair->key() < 0)
        return;
    bool working = false;
    for (const auto& model : m_workingModels->NewEnum())
        working = working || model == pair;
    if (!working)
        m_workingModels->Append(pair);
    for (const auto& stored : m_storedModels->NewEnum()) {
        if (stored->key() == pair->key()) {
            stored->setValue(pair->value());
            return;
        }
    }
    m_storedModels->Append(fuvModConstructors::newDataPair(pair->key(), pair->value()));
}

// --- Discard

bool fuvCtlPreferences::confirmDiscard()
{
    const QString text = u"You are about to discard all pending updates  \r\n"_s +
                         u"and restore the original values.   \r\n\r\n"_s +
                         u"Are you sure you want to dicard your updates?   "_s;
    return MessageBox::show(text, u"Discard Updates?"_s, MessageBox::Buttons::YesNo) ==
           MessageBox::Answer::Yes;
}

void fuvCtlPreferences::discard()
{
    if (!confirmDiscard())
        return;
    m_cmdApplyUpdates->setEnabled(false);
    m_cmdCancelUpdates->setEnabled(false);
    m_pendingRenames.clear();
    m_pendingAdditions.clear();
    m_lstPendingUpdates->clear();
    loadTree();
}
