#pragma once

#include <QDialog>
#include <memory>

class GridCopyAnchor;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QXVclsWhereCol;
class WhereRec;
class qevClsVoreClient;

// The query builder over Main: ticked columns to see, ticked filter
// entries with a comparison and a value each, joined by And or Or; OK
// shows the rows in the grid.
class QXVfrmGeneralQuery : public QDialog {
    Q_OBJECT
public:
    QXVfrmGeneralQuery(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmGeneralQuery() override;

    QListWidget* lstFieldsToReturn() const { return m_lstFieldsToReturn; }
    QListWidget* lstFieldsToFilter() const { return m_lstFieldsToFilter; }
    QLineEdit* txtFilter() const { return m_txtFilter; }
    QRadioButton* optEquals() const { return m_optEquals; }
    QRadioButton* optLessThan() const { return m_optLessThan; }
    QRadioButton* optGreaterThan() const { return m_optGreaterThan; }
    QRadioButton* optLike() const { return m_optLike; }
    QRadioButton* optAnd() const { return m_optAnd; }
    QRadioButton* optOr() const { return m_optOr; }
    QPushButton* cmdDuplicate() const { return m_cmdDuplicate; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    QTableWidget* MSFlexGrid1() const { return m_grid; }
    const QString& chosenFields() const { return m_chosenFields; }
    const QXVclsWhereCol& whereTerms() const { return *m_whereTerms; }
    // The entry id of a filter entry (negative: no condition).
    static qint32 entryId(const QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    // The heading row twice its normal height.
    void doubleHeadingHeight();
    void returnChecked(QListWidgetItem* item);
    void filterChecked(QListWidgetItem* item);
    void filterClicked(const QListWidgetItem* item);
    void filterTextChanged(const QString& text);
    void comparisonClicked(const QString& comparison);
    void duplicate();
    void deleteEntry();
    void run();
    QString comparison() const;
    void clearComparison();
    // The condition of the selected filter entry, or none.
    WhereRec* selectedTerm() const;

    qevClsVoreClient& m_client;
    qint32 m_user;
    std::shared_ptr<QXVclsWhereCol> m_whereTerms;
    QString m_chosenFields;
    qint32 m_nextEntryId = 1;
    GridCopyAnchor* m_copyAnchor = nullptr;
    bool m_handling = false;

    QListWidget* m_lstFieldsToReturn = nullptr;
    QListWidget* m_lstFieldsToFilter = nullptr;
    QLineEdit* m_txtFilter = nullptr;
    QRadioButton* m_optEquals = nullptr;
    QRadioButton* m_optLessThan = nullptr;
    QRadioButton* m_optGreaterThan = nullptr;
    QRadioButton* m_optLike = nullptr;
    QRadioButton* m_optAnd = nullptr;
    QRadioButton* m_optOr = nullptr;
    QPushButton* m_cmdDuplicate = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QTableWidget* m_grid = nullptr;
};
