#pragma once

#include "common/fuvClsTree.h"

#include <QList>
#include <QSharedPointer>
#include <QWidget>

class QListWidget;
class QMenu;
class PropertyBag;
class QProgressBar;
class QPushButton;
class fuvClsDataPair;
class fuvClsDataPairList;
class fuvCtlFrame;
class fuvCtlTreeBrowser;
class qevClsErrorMsgs;
class qevClsVoreClient;

// The vehicle classification as a tree: makes with their models, body
// styles, features and colours. Items are created with New and renamed in
// place; every change waits in the pending list until Apply writes them in
// the order they were made, stopping at the first failure, or Discard drops
// them and reads the tree again. Nothing is ever deleted.
class fuvCtlPreferences : public QWidget {
    Q_OBJECT
public:
    using Node = fuvClsTree::Node;

    // The writes are made as the employee userKey (the one logged in).
    fuvCtlPreferences(qevClsVoreClient& client, qint32 userKey, QWidget* parent = nullptr);
    ~fuvCtlPreferences() override;

    bool Enabled() const;
    // The browser with its buttons, the separator and the pending list; Apply
    // and Discard keep their state.
    void setEnabledProperty(bool enabled);
    QFont Font() const { return font(); }
    void setFontProperty(const QFont& font);
    // Only the font is kept; it defaults to the host's.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;
    // True exactly while Apply is enabled.
    bool UpdatesPending() const;
    qint32 UserKey() const { return m_userKey; }
    void setUserKey(qint32 userKey) { m_userKey = userKey; }
    // Reads the tree from the database; the makes are listed.
    void Load();

    fuvCtlTreeBrowser* browser() const { return m_tbrTree; }
    QListWidget* pendingList() const { return m_lstPendingUpdates; }

signals:
    // True before Apply writes, false once its result was shown.
    void UpdatingDatabase(bool busy);
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void SetSpanish();
    void loadTree();
    Node buildTree();
    static Node nodeOf(fuvClsTree* node);

    void listSelectionChange(fuvClsTree* selection);
    void updateListCommands();
    void setNewCaption();
    void itemRename(fuvClsTree* node, QString& newName, qint16& cancel);
    void renameModel(const Node& node, QString& newName, qint16& cancel);
    // "Error Renaming Model": true when the user takes the existing model.
    static bool askAddExistingModel(const fuvClsTree& node, const QString& foundName);
    // "Discard Updates?": true on Yes.
    static bool confirmDiscard();
    void listMouseUp(int button, fuvClsTree* node);
    void newItem();

    bool recordAddition(const Node& node);
    void recordUpdate(const Node& node);
    void showPendingUpdates();
    QString describeNode(const Node& node, bool rename) const;

    void applyUpdates();
    bool writeRename(const Node& node, qevClsErrorMsgs& errors);
    bool writeAddition(const Node& node, qevClsErrorMsgs& errors);
    bool writeNamed(const Node& node, qevClsErrorMsgs& errors);
    bool fitsColumn(const Node& node, qevClsErrorMsgs& errors) const;
    void settle(const Node& node);
    void discard();

    void layoutControl();
    void layoutPending();
    void fitRenameButton();
    void placeNewButton();
    int textWidth(const QString& text) const;

    qevClsVoreClient& m_client;
    qint32 m_userKey;
    QList<Node> m_pendingRenames;
    QList<Node> m_pendingAdditions;
    QSharedPointer<fuvClsDataPairList> m_storedModels;
    QSharedPointer<fuvClsDataPairList> m_workingModels;
    int m_dragOffset = 0;
    // The pending frame's own height (designed, or as last dragged); a short
    // control shows less of it without forgetting it.
    int m_pendingHeight = 0;
    QString m_renameCaption;

    QWidget* m_fraSeparator = nullptr;
    fuvCtlTreeBrowser* m_tbrTree = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QPushButton* m_cmdNew = nullptr;
    fuvCtlFrame* m_fraPendingUpdates = nullptr;
    QWidget* m_picPendingUpdates = nullptr;
    QListWidget* m_lstPendingUpdates = nullptr;
    QPushButton* m_cmdApplyUpdates = nullptr;
    QPushButton* m_cmdCancelUpdates = nullptr;
    QProgressBar* m_prgProgress = nullptr;
    QMenu* m_mnuList = nullptr;
    QMenu* m_mnuListItem = nullptr;
};
