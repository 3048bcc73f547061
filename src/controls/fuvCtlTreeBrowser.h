#pragma once

#include "common/PropertyBag.h"
#include "common/fuvClsTree.h"

#include <QHash>
#include <QIcon>
#include <QWidget>

class QFrame;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class fuvCtlFrame;

// Two panes over a tree of nodes: the tree pane shows the nodes that are
// not leaves, the list pane every child of the node selected in the tree,
// sorted by label. A separator between them shares the width. Items of both
// panes are keyed by their path of positions from the root ("Root:2:3").
// The list's items are renamed in place under the naming rules, and the
// owner may veto or change each rename. Sizes are twips.
class fuvCtlTreeBrowser : public QWidget {
    Q_OBJECT
public:
    static constexpr int twipsPerPixel = 15;
    static constexpr int minimumHeight = 990;
    static constexpr int minimumTreeWidth = 1440;

    explicit fuvCtlTreeBrowser(QWidget* parent = nullptr);
    ~fuvCtlTreeBrowser() override;

    // --- properties
    qint16 Category() const;
    bool Enabled() const { return isEnabled(); }
    void setEnabledProperty(bool enabled);
    QFont Font() const;
    void setFontProperty(const QFont& font);
    // Icons by image key; "<key>_Selected" for a selected tree entry.
    void setImageList(const QHash<QString, QIcon>& images) { m_images = images; }
    QString ListCaption() const;
    void setListCaption(const QString& caption);
    int ListFooterHeight() const;
    void setListFooterHeight(int twips);
    int ListWidth() const;
    int MaxLabelLength() const { return m_maxLabelLength; }
    void setMaxLabelLength(int length);
    QString TreeCaption() const;
    void setTreeCaption(const QString& caption);
    int TreeFooterHeight() const;
    void setTreeFooterHeight(int twips);
    bool TreeShowRoot() const { return m_treeShowRoot; }
    void setTreeShowRoot(bool show) { m_treeShowRoot = show; }
    bool TreeShowLeaves() const { return m_treeShowLeaves; }
    void setTreeShowLeaves(bool show) { m_treeShowLeaves = show; }
    int TreeWidth() const;
    void setTreeWidth(int twips);
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // --- the tree
    const fuvClsTree::Node& Root() const { return m_root; }
    // Fills both panes afresh.
    void setRoot(const fuvClsTree::Node& root);
    fuvClsTree::Node ListSelection() const;
    fuvClsTree::Node TreeSelection() const;

    // --- adding and renaming
    // Adds the node under the selected tree entry, with " (n)" after its
    // label when namesakes are there; its final label.
    QString Append(const fuvClsTree::Node& tree, bool rename = true);
    // Renames the selected list item to the name, or starts an edit of it
    // when the name is empty; nothing while disabled.
    void RenameSelection(const QString& newName = {});
    // Only the text of one tree entry.
    void RenameNode(const QString& key, const QString& text);

    QTreeWidget* tree() const { return m_tvwTree; }
    QListWidget* list() const { return m_lvwList; }
    QFrame* separator() const { return m_fraSeparator; }
    // The open label edit, if any.
    QLineEdit* editor() const { return m_editor; }

signals:
    void Resize();
    void ListSelect(fuvClsTree* selection);
    void BeforeRename(qint16& cancel);
    // The owner may change newName or set cancel.
    void AfterRename(fuvClsTree* selection, QString& newName, qint16& cancel);
    void ListMouseUp(int button, fuvClsTree* tree);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutPanes();
    void fillTreePane();
    void addTreeNode(const fuvClsTree& node, const QString& key, const QString& parentKey);
    void addTreeChildren(const fuvClsTree& node, const QString& parentKey);
    void selectTreeNode(const QString& key);
    void fillListPane(QTreeWidgetItem* entry);
    void selectListItem(const QString& key);
    fuvClsTree::Node nodeFromKey(const QString& key) const;
    bool isLeafKey(const QString& key) const;
    QTreeWidgetItem* treeEntry(const QString& key) const;
    QListWidgetItem* listItem(const QString& key) const;
    void addListItem(const fuvClsTree& node, const QString& key);
    void openSelected();
    void goUp();
    void startEdit();
    // Enter ends the open edit, Escape drops it.
    bool editorKeyPress(QKeyEvent* key);
    // Closes the box; the text typed into it.
    QString closeEditor();
    // Closes the box, nothing renamed.
    void dropOpenEdit();
    // Ends the open edit on the item it was started on, as Enter does.
    void endOpenEdit(bool mayRestart);
    // Cleans, checks and applies the name to the list item of the key; a
    // refused name opens the edit again when mayRestart and the item is
    // still current.
    void endEdit(const QString& typed, const QString& key, bool mayRestart);
    void applyName(QListWidgetItem* item, fuvClsTree& node, const QString& name);
    bool listKeyPress(QKeyEvent* key);
    static int pixels(int twips) { return twips / twipsPerPixel; }

    fuvCtlFrame* m_fraTree = nullptr;
    fuvCtlFrame* m_fraList = nullptr;
    QFrame* m_fraSeparator = nullptr;
    QTreeWidget* m_tvwTree = nullptr;
    QListWidget* m_lvwList = nullptr;
    QLineEdit* m_editor = nullptr;
    // The key of the list item the open edit renames.
    QString m_editKey;
    // The entry a press on the tree made current (and filled the list for).
    QTreeWidgetItem* m_filledByPress = nullptr;
    // A mouse button is down on the list, and its press moved the selection.
    bool m_listPressed = false;
    bool m_movedByPress = false;
    // While selectListItem sets the list's current item.
    bool m_selectingListItem = false;
    bool m_fillingTree = false;
    fuvClsTree::Node m_root;
    // The tree entries by key (entries are only added between fills).
    QHash<QString, QTreeWidgetItem*> m_entries;
    QHash<QString, QIcon> m_images;
    QString m_listCaption = QStringLiteral("List Caption");
    int m_maxLabelLength = 255;
    int m_grabOffset = 0;
    int m_treeWidth = 3075;
    bool m_treeShowRoot = true;
    bool m_treeShowLeaves = false;
};
