#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class qevClsMiscRecord;
class qevClsMiscRecords;
class qevClsRepair;
class qevClsRepairList;

// The list the removal window picks from: an account's repair bills or its
// misc rows, first row selected. OK hands on the selected row once it passes
// the list's checks; Cancel hands on nothing.
class RepairRecordPicker : public QDialog {
    Q_OBJECT
public:
    // The results codes the two lists are shown under.
    static constexpr qint32 kRepairAction = 20;
    static constexpr qint32 kMiscAction = 13;

    // Shows the bills modally; the chosen one or nullptr.
    static std::shared_ptr<qevClsRepair> chooseRepair(QWidget* parent, qevClsRepairList& bills);
    // Shows the misc rows modally; the chosen one or nullptr.
    static std::shared_ptr<qevClsMiscRecord> chooseMiscCharge(QWidget* parent,
                                                              qevClsMiscRecords& rows);

    RepairRecordPicker(qint32 action, QWidget* parent = nullptr);
    ~RepairRecordPicker() override;

    void showRepairs(const qevClsRepairList& bills);
    void showMiscRows(const qevClsMiscRecords& rows);
    // Selects the first data row, when there is one.
    void pickfirstInGrid();
    // The selected row (1 for the first), 0 when none is.
    qint32 selectedRow() const;
    qint32 action() const { return m_action; }

    QTableWidget* grdResults() const { return m_grid; }
    QLabel* lblDetail() const { return m_detail; }
    QPushButton* cmdOK() const { return m_cmdOK; }

private:
    void showDetail();
    void okClicked();

    qint32 m_action;
    // The row's checks before it is handed on; messages when it may not be.
    std::function<QStringList(qint32 row)> m_check;
    std::function<QString(qint32 row)> m_describe;
    QTableWidget* m_grid = nullptr;
    QLabel* m_detail = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdExit = nullptr;
};
