#include "controls/fuvCtlTreeBrowser.h"

#include "common/TreeBrowserNames.h"
#include "controls/fuvCtlFrame.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <algorithm>

namespace fuvCtlTreeBrowserParts {

constexpr int treeKeyRole = Qt::UserRole + 1;
constexpr int viewTop = 330;
constexpr int border = 30;
constexpr int gap = 45;

QString keyOf(const QTreeWidgetItem* entry)
{
    return entry ? entry->data(0, treeKeyRole).toString() : QString();
}

QString keyOf(const QListWidgetItem* item)
{
    return item ? item->data(treeKeyRole).toString() : QString();
}

} // namespace fuvCtlTreeBrowserParts

using namespace fuvCtlTreeBrowserParts;

fuvCtlTreeBrowser::fuvCtlTreeBrowser(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fuvCtlTreeBrowser"));
    m_fraSeparator = new QFrame(this);
    m_fraSeparator->setObjectName(QStringLiteral("fraSeparator"));
    m_fraSeparator->setFrameShape(QFrame::NoFrame);
    m_fraSeparator->setCursor(Qt::SplitHCursor);
    m_fraSeparator->installEventFilter(this);
    m_fraTree = new fuvCtlFrame(this);
    m_fraTree->setObjectName(QStringLiteral("fraTree"));
    m_fraTree->setCaption(QStringLiteral("Tree Caption"));
    m_tvwTree = new QTreeWidget(m_fraTree);
    m_tvwTree->setObjectName(QStringLiteral("tvwTree"));
    m_tvwTree->setHeaderHidden(true);
    m_fraList = new fuvCtlFrame(this);
    m_fraList->setObjectName(QStringLiteral("fraList"));
    m_fraList->setCaption(m_listCaption);
    m_lvwList = new QListWidget(m_fraList);
    m_lvwList->setObjectName(QStringLiteral("lvwList"));
    m_lvwList->installEventFilter(this);
    m_lvwList->viewport()->installEventFilter(this);
    m_tvwTree->viewport()->installEventFilter(this);
    // The list pane shows the children of the current tree entry however it
    // became current: a click, the arrow keys or a selection of our own.
    connect(m_tvwTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* entry) {
        if (!entry || m_fillingTree)
            return;
        m_filledByPress = entry;
        fillListPane(entry);
    });
    // A click on the entry that is already current fills the list again;
    // a click that made it current has filled it already.
    connect(m_tvwTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* entry) {
        if (entry != m_filledByPress)
            fillListPane(entry);
        m_filledByPress = nullptr;
    });
    // An open rename belongs to the item it was started on: when another
    // item becomes current, the edit ends first.
    connect(m_lvwList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        if (!m_editor || keyOf(current) == m_editKey)
            return;
        endOpenEdit(false);
        // Applying the name selects the renamed item; the user had moved on.
        if (current && m_lvwList->currentItem() != current)
            m_lvwList->setCurrentItem(current);
    });
    // The list's selection moved by the user raises ListSelect: by the keys
    // at once, by a press of the mouse once the button is let go (a left
    // click raises it as a click, whether or not it moved the selection).
    connect(m_lvwList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        // selectListItem raises ListSelect itself, once.
        if (!current || !m_lvwList->hasFocus() || m_selectingListItem)
            return;
        if (m_listPressed) {
            m_movedByPress = true;
            return;
        }
        emit ListSelect(ListSelection().get());
    });
    connect(m_lvwList, &QListWidget::itemClicked, this,
            [this] { emit ListSelect(ListSelection().get()); });
    connect(m_lvwList, &QListWidget::itemDoubleClicked, this, [this] { openSelected(); });
    m_fraTree->setGeometry(0, 0, pixels(m_treeWidth), pixels(minimumHeight));
    resize(pixels(m_treeWidth) * 2, pixels(minimumHeight));
}

fuvCtlTreeBrowser::~fuvCtlTreeBrowser() = default;

// --- properties

qint16 fuvCtlTreeBrowser::Category() const
{
    const fuvClsTree::Node node = TreeSelection();
    return node ? node->Category() : qint16(0);
}

void fuvCtlTreeBrowser::setEnabledProperty(bool enabled)
{
    setEnabled(enabled);
}

QFont fuvCtlTreeBrowser::Font() const
{
    return m_fraTree->font();
}

void fuvCtlTreeBrowser::setFontProperty(const QFont& font)
{
    for (QWidget* widget : {static_cast<QWidget*>(m_fraTree), static_cast<QWidget*>(m_fraList),
                            static_cast<QWidget*>(m_tvwTree), static_cast<QWidget*>(m_lvwList)})
        widget->setFont(font);
}

QString fuvCtlTreeBrowser::ListCaption() const
{
    return m_fraList->Caption();
}

void fuvCtlTreeBrowser::setListCaption(const QString& caption)
{
    m_fraList->setCaption(caption);
}

int fuvCtlTreeBrowser::ListFooterHeight() const
{
    return m_fraList->FooterHeight();
}

void fuvCtlTreeBrowser::setListFooterHeight(int twips)
{
    m_fraList->setFooterHeight(twips);
    layoutPanes();
}

int fuvCtlTreeBrowser::ListWidth() const
{
    return m_fraList->width() * twipsPerPixel;
}

void fuvCtlTreeBrowser::setMaxLabelLength(int length)
{
    m_maxLabelLength = std::clamp(length, 1, 255);
    layoutPanes();
}

QString fuvCtlTreeBrowser::TreeCaption() const
{
    return m_fraTree->Caption();
}

void fuvCtlTreeBrowser::setTreeCaption(const QString& caption)
{
    m_fraTree->setCaption(caption);
    layoutPanes();
}

int fuvCtlTreeBrowser::TreeFooterHeight() const
{
    return m_fraTree->FooterHeight();
}

void fuvCtlTreeBrowser::setTreeFooterHeight(int twips)
{
    m_fraTree->setFooterHeight(twips);
    layoutPanes();
}

int fuvCtlTreeBrowser::TreeWidth() const
{
    return m_treeWidth;
}

void fuvCtlTreeBrowser::setTreeWidth(int twips)
{
    m_treeWidth = twips;
    layoutPanes();
}

void fuvCtlTreeBrowser::ReadProperties(const PropertyBag& bag)
{
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    setEnabledProperty(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    QFont font;
    font.fromString(bag.ReadProperty(QStringLiteral("Font"), ambient.toString()).toString());
    setFontProperty(font);
    setListCaption(
        bag.ReadProperty(QStringLiteral("ListCaption"), QStringLiteral("List Caption")).toString());
    setListFooterHeight(bag.ReadProperty(QStringLiteral("ListFooterHeight"), 0).toInt());
    setMaxLabelLength(bag.ReadProperty(QStringLiteral("MaxLabelLength"), 255).toInt());
    setTreeCaption(
        bag.ReadProperty(QStringLiteral("TreeCaption"), QStringLiteral("Tree Caption")).toString());
    setTreeFooterHeight(bag.ReadProperty(QStringLiteral("TreeFooterHeight"), 0).toInt());
    setTreeShowRoot(bag.ReadProperty(QStringLiteral("TreeShowRoot"), true).toBool());
    setTreeShowLeaves(bag.ReadProperty(QStringLiteral("TreeShowLeaves"), false).toBool());
    setTreeWidth(bag.ReadProperty(QStringLiteral("TreeWidth"), 3075).toInt());
}

void fuvCtlTreeBrowser::WriteProperties(PropertyBag& bag) const
{
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("Font"), Font().toString(), ambient.toString());
    bag.WriteProperty(QStringLiteral("ListCaption"), ListCaption(), QStringLiteral("List Caption"));
    bag.WriteProperty(QStringLiteral("ListFooterHeight"), ListFooterHeight(), 0);
    bag.WriteProperty(QStringLiteral("MaxLabelLength"), m_maxLabelLength, 255);
    bag.WriteProperty(QStringLiteral("TreeCaption"), TreeCaption(), QStringLiteral("Tree Caption"));
    bag.WriteProperty(QStringLiteral("TreeFooterHeight"), TreeFooterHeight(), 0);
    bag.WriteProperty(QStringLiteral("TreeShowRoot"), m_treeShowRoot, true);
    bag.WriteProperty(QStringLiteral("TreeShowLeaves"), m_treeShowLeaves, false);
    bag.WriteProperty(QStringLiteral("TreeWidth"), m_treeWidth, 3075);
}

// --- layout and the separator

void fuvCtlTreeBrowser::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPanes();
}

void fuvCtlTreeBrowser::layoutPanes()
{
    if (height() < pixels(minimumHeight)) {
        resize(width(), pixels(minimumHeight)); // lays out again from resizeEvent
        return;
    }
    const int w = width();
    const int h = height();
    const int t = pixels(m_treeWidth);
    m_fraSeparator->setGeometry(0, 0, w, h);
    m_fraTree->setGeometry(0, 0, t, h);
    m_tvwTree->setGeometry(pixels(border), pixels(viewTop), t - pixels(2 * border),
                           std::max(h - pixels(TreeFooterHeight() + viewTop + border), 0));
    const int listWidth = std::max(w - t - pixels(gap), 0);
    m_fraList->setGeometry(t + pixels(gap), 0, listWidth, h);
    m_lvwList->setGeometry(pixels(border), pixels(viewTop),
                           std::max(listWidth - pixels(2 * border), 0),
                           std::max(h - pixels(ListFooterHeight() + viewTop + border), 0));
    emit Resize();
}

// --- filling the panes

void fuvCtlTreeBrowser::setRoot(const fuvClsTree::Node& root)
{
    // The nodes an open edit was naming belong to the tree being replaced.
    dropOpenEdit();
    m_root = root;
    fillTreePane();
}

void fuvCtlTreeBrowser::fillTreePane()
{
    m_fillingTree = true;
    m_tvwTree->clear();
    m_entries.clear();
    m_filledByPress = nullptr;
    if (!m_root) {
        m_fillingTree = false;
        return;
    }
    if (m_treeShowRoot) {
        addTreeNode(*m_root, TreeBrowserNames::rootKey, {});
        addTreeChildren(*m_root, TreeBrowserNames::rootKey);
    } else {
        addTreeChildren(*m_root, {});
    }
    m_fillingTree = false;
    selectTreeNode(m_treeShowRoot ? TreeBrowserNames::rootKey : TreeBrowserNames::childKey({}, 1));
}

void fuvCtlTreeBrowser::addTreeChildren(const fuvClsTree& node, const QString& parentKey)
{
    for (int i = 1; i <= node.Children(); ++i) {
        const fuvClsTree::Node child = node.Child(qint16(i));
        const QString key = TreeBrowserNames::childKey(parentKey, i);
        addTreeNode(*child, key, parentKey);
        addTreeChildren(*child, key);
    }
}

void fuvCtlTreeBrowser::addTreeNode(const fuvClsTree& node, const QString& key,
                                    const QString& parentKey)
{
    if (node.IsLeaf() && !m_treeShowLeaves)
        return;
    QTreeWidgetItem* parent = parentKey.isEmpty() ? nullptr : treeEntry(parentKey);
    auto* entry = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tvwTree);
    entry->setData(0, treeKeyRole, key);
    m_entries.insert(key, entry);
    entry->setText(0, node.Label());
    QIcon icon = m_images.value(node.Icon());
    const QIcon selected = m_images.value(node.Icon() + QStringLiteral("_Selected"));
    if (!selected.isNull())
        icon.addPixmap(selected.pixmap(16), QIcon::Selected);
    entry->setIcon(0, icon);
}

QTreeWidgetItem* fuvCtlTreeBrowser::treeEntry(const QString& key) const
{
    return m_entries.value(key);
}

QListWidgetItem* fuvCtlTreeBrowser::listItem(const QString& key) const
{
    for (int row = 0; row < m_lvwList->count(); ++row)
        if (keyOf(m_lvwList->item(row)) == key)
            return m_lvwList->item(row);
    return nullptr;
}

void fuvCtlTreeBrowser::selectTreeNode(const QString& key)
{
    QTreeWidgetItem* entry = treeEntry(key);
    if (m_tvwTree->topLevelItemCount() == 0 || !entry)
        return;
    if (m_tvwTree->currentItem() == entry)
        fillListPane(entry);
    else
        m_tvwTree->setCurrentItem(entry); // fills the list pane
}

void fuvCtlTreeBrowser::fillListPane(QTreeWidgetItem* entry)
{
    const QString key = keyOf(entry);
    const fuvClsTree::Node node = nodeFromKey(key);
    if (!node)
        return;
    if (m_editor)
        endOpenEdit(false);
    m_fraList->setCaption(node->ListLabel());
    m_lvwList->clear();
    for (int i = 1; i <= node->Children(); ++i)
        addListItem(*node->Child(qint16(i)), TreeBrowserNames::childKey(key, i));
    m_lvwList->sortItems(Qt::AscendingOrder);
    selectListItem(TreeBrowserNames::childKey(key, 1));
}

void fuvCtlTreeBrowser::addListItem(const fuvClsTree& node, const QString& key)
{
    auto* item = new QListWidgetItem(m_images.value(node.Icon()), node.Label(), m_lvwList);
    item->setData(treeKeyRole, key);
}

void fuvCtlTreeBrowser::selectListItem(const QString& key)
{
    QListWidgetItem* item = listItem(key);
    {
        const QScopedValueRollback selecting(m_selectingListItem, true);
        m_lvwList->setCurrentItem(item);
    }
    emit ListSelect(ListSelection().get());
}

fuvClsTree::Node fuvCtlTreeBrowser::nodeFromKey(const QString& key) const
{
    return TreeBrowserNames::nodeFromKey(m_root, key);
}

bool fuvCtlTreeBrowser::isLeafKey(const QString& key) const
{
    const fuvClsTree::Node node = nodeFromKey(key);
    return node && node->IsLeaf();
}

fuvClsTree::Node fuvCtlTreeBrowser::ListSelection() const
{
    QListWidgetItem* item = m_lvwList->currentItem();
    if (!item || !item->isSelected())
        return {};
    m_lvwList->scrollToItem(item);
    return nodeFromKey(keyOf(item));
}

fuvClsTree::Node fuvCtlTreeBrowser::TreeSelection() const
{
    const QTreeWidgetItem* entry = m_tvwTree->currentItem();
    return entry ? nodeFromKey(keyOf(entry)) : fuvClsTree::Node();
}

// --- the user's actions

void fuvCtlTreeBrowser::openSelected()
{
    const QString key = keyOf(m_lvwList->currentItem());
    if (key.isEmpty() || (isLeafKey(key) && !m_treeShowLeaves))
        return;
    selectTreeNode(key);
}

void fuvCtlTreeBrowser::goUp()
{
    QTreeWidgetItem* entry = m_tvwTree->currentItem();
    if (!entry)
        return;
    if (entry->parent()) {
        selectTreeNode(keyOf(entry->parent()));
        return;
    }
    entry->setExpanded(false);
    m_tvwTree->setFocus();
}

bool fuvCtlTreeBrowser::listKeyPress(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        openSelected();
        return true;
    }
    if (key->key() == Qt::Key_Backspace) {
        goUp();
        return true;
    }
    if (key->key() == Qt::Key_F2) {
        RenameSelection();
        return true;
    }
    return false;
}

bool fuvCtlTreeBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress)
        return editorKeyPress(static_cast<QKeyEvent*>(event));
    if (watched == m_editor && event->type() == QEvent::FocusOut) {
        // Leaving the box ends the edit, as Enter does; another window or a
        // pop-up menu taking the focus for a while does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            endOpenEdit(true);
        return false;
    }
    if (watched == m_tvwTree->viewport() && event->type() == QEvent::MouseButtonPress)
        m_filledByPress = nullptr;
    if (watched == m_fraSeparator) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int x =
            event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
                ? mouse->position().toPoint().x() * twipsPerPixel
                : 0;
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            m_grabOffset = x - m_treeWidth;
        if (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::LeftButton)
            setTreeWidth(std::max(x - m_grabOffset, minimumTreeWidth));
    } else if (watched == m_lvwList && event->type() == QEvent::KeyPress) {
        return listKeyPress(static_cast<QKeyEvent*>(event));
    } else if (watched == m_lvwList && event->type() == QEvent::FocusIn) {
        emit ListSelect(ListSelection().get());
    } else if (watched == m_lvwList->viewport() && event->type() == QEvent::MouseButtonPress) {
        m_listPressed = true;
        m_movedByPress = false;
    } else if (watched == m_lvwList->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool moved = m_movedByPress;
        m_listPressed = false;
        m_movedByPress = false;
        if (moved && mouse->button() != Qt::LeftButton)
            emit ListSelect(ListSelection().get());
        const QListWidgetItem* item = m_lvwList->itemAt(mouse->position().toPoint());
        const int button = mouse->button() == Qt::RightButton ? 2 : 1;
        emit ListMouseUp(button, item ? nodeFromKey(keyOf(item)).get() : nullptr);
    }
    return QWidget::eventFilter(watched, event);
}

// --- adding and renaming

QString fuvCtlTreeBrowser::Append(const fuvClsTree::Node& tree, bool rename)
{
    QTreeWidgetItem* selected = m_tvwTree->currentItem();
    const QString parentKey = keyOf(selected);
    const fuvClsTree::Node parent = nodeFromKey(parentKey);
    if (!selected || !parent)
        return tree->Label();
    const QString key = TreeBrowserNames::childKey(parentKey, m_lvwList->count() + 1);
    tree->setLabel(TreeBrowserNames::appendedLabel(*parent, tree->Label()));
    const QString label = tree->Label();
    parent->Append(tree);
    addTreeNode(*tree, key, parentKey);
    selected->sortChildren(0, Qt::AscendingOrder);
    addListItem(*tree, key);
    m_lvwList->setCurrentItem(listItem(key));
    if (rename)
        RenameSelection();
    else
        emit ListSelect(tree.get());
    return label;
}

void fuvCtlTreeBrowser::RenameSelection(const QString& newName)
{
    if (!isEnabled())
        return;
    if (!newName.isEmpty()) {
        endEdit(newName, keyOf(m_lvwList->currentItem()), true);
        return;
    }
    QListWidgetItem* item = m_lvwList->currentItem();
    if (!item)
        return;
    m_lvwList->setFocus();
    if (const fuvClsTree::Node node = nodeFromKey(keyOf(item)); node && node->PrevLabel().isEmpty())
        node->setPrevLabel(item->text());
    startEdit();
}

void fuvCtlTreeBrowser::RenameNode(const QString& key, const QString& text)
{
    if (QTreeWidgetItem* entry = treeEntry(key))
        entry->setText(0, text);
}

void fuvCtlTreeBrowser::startEdit()
{
    QListWidgetItem* item = m_lvwList->currentItem();
    if (!item)
        return;
    qint16 cancel = 0;
    emit BeforeRename(cancel);
    if (cancel != 0)
        return;
    dropOpenEdit();
    m_editKey = keyOf(item);
    m_editor = new QLineEdit(m_lvwList->viewport());
    m_editor->setObjectName(QStringLiteral("txtRename"));
    m_editor->setMaxLength(m_maxLabelLength);
    m_editor->setText(item->text());
    m_editor->selectAll();
    m_editor->setGeometry(m_lvwList->visualItemRect(item));
    m_editor->show();
    m_editor->setFocus();
    m_editor->installEventFilter(this);
}

bool fuvCtlTreeBrowser::editorKeyPress(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Escape) {
        dropOpenEdit();
        m_lvwList->setFocus();
        return true;
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    endOpenEdit(true);
    return true;
}

QString fuvCtlTreeBrowser::closeEditor()
{
    QLineEdit* editor = m_editor;
    m_editor = nullptr;
    if (!editor)
        return {};
    const QString typed = editor->text();
    // The box goes before anything else happens, so a message box or a
    // new edit never finds it still open.
    editor->removeEventFilter(this);
    const bool hadFocus = editor->hasFocus();
    editor->hide();
    editor->deleteLater();
    if (hadFocus)
        m_lvwList->setFocus();
    return typed;
}

void fuvCtlTreeBrowser::dropOpenEdit()
{
    closeEditor();
    m_editKey.clear();
}

void fuvCtlTreeBrowser::endOpenEdit(bool mayRestart)
{
    if (!m_editor)
        return;
    const QString key = m_editKey;
    const QString typed = closeEditor();
    m_editKey.clear();
    endEdit(typed, key, mayRestart);
}

void fuvCtlTreeBrowser::endEdit(const QString& typed, const QString& key, bool mayRestart)
{
    QListWidgetItem* item = listItem(key);
    const fuvClsTree::Node node = item ? nodeFromKey(key) : fuvClsTree::Node();
    if (!node)
        return;
    QString name = TreeBrowserNames::cleanName(typed);
    if (name.isEmpty())
        return; // the old label stays
    qint16 cancel = 0;
    const QString taken = TreeBrowserNames::duplicateOf(name, *node);
    if (!taken.isEmpty()) {
        MessageBox::show(TreeBrowserNames::renameErrorText(node->Label(), taken),
                         QStringLiteral("Error Renaming Item"), MessageBox::Buttons::Ok,
                         MessageBox::Icon::Critical);
        cancel = 1;
    } else {
        emit AfterRename(node.get(), name, cancel);
    }
    if (cancel != 0) {
        // The edit starts again on the same item, unless the user has moved
        // on to another one.
        if (mayRestart && keyOf(m_lvwList->currentItem()) == key)
            RenameSelection();
        return;
    }
    applyName(item, *node, name);
}

void fuvCtlTreeBrowser::applyName(QListWidgetItem* item, fuvClsTree& node, const QString& name)
{
    const QString key = keyOf(item);
    node.setLabel(name);
    if (!node.IsLeaf() || m_treeShowLeaves) {
        if (QTreeWidgetItem* entry = treeEntry(key)) {
            entry->setText(0, name);
            if (entry->parent())
                entry->parent()->sortChildren(0, Qt::AscendingOrder);
            else
                m_tvwTree->sortItems(0, Qt::AscendingOrder);
        }
    }
    item->setText(name);
    m_lvwList->sortItems(Qt::AscendingOrder);
    selectListItem(key);
}
