#pragma once

#include <QWidget>
#include <memory>

class QLineEdit;
class QPushButton;
class QTableWidget;
class JournalPartyChooser;
class fuvCtlNumberBox;
class qevClsCompany;
class qevClsJournalEntry;
class qevClsJournalEntryLine;
class qevClsJournalEntryLineList;
class qevClsPerson;
class qevCtrlAcctListCombo;

// The lines grid of the journal-entry window: columns "Account", "Debit",
// "Credit" and "Name", one row per line of je (row n is line n; rows count
// from 1 below the heading), with an account picker, a debit and a credit box
// and a name field with "Cust" and "Vend" laid over the row being edited.
// A row becomes its line when the user leaves it; a new row is offered the
// amount that balances the entry. The grid shows no messages.
class qevCtlQBGrid : public QWidget {
    Q_OBJECT
public:
    explicit qevCtlQBGrid(QWidget* parent = nullptr);
    ~qevCtlQBGrid() override;

    // The chooser the name field opens (not owned); without one nothing opens.
    void setPartyChooser(JournalPartyChooser* chooser) { m_chooser = chooser; }

    std::shared_ptr<qevClsJournalEntry> je;

    int Row() const { return m_currentRow; }
    // Makes the row current and handles it as a click on the given column
    // (-1: no column, the focus stays where it is).
    void setRow(int row, int column = -1);
    int Rows() const;
    int Cols() const { return 4; }
    void loadCtrl();
    void addLine();
    void Clear();
    // Shows je, which the caller has filled.
    void fromJE();
    // Takes the row being edited into the entry and returns je's lines.
    std::shared_ptr<qevClsJournalEntryLineList> getList();

    QString cellText(int row, int column) const;
    int editRow() const { return m_editRow; }
    QTableWidget* grid() const { return m_grid; }
    qevCtrlAcctListCombo* picker() const { return m_picker; }
    fuvCtlNumberBox* debitBox() const { return m_debit; }
    fuvCtlNumberBox* creditBox() const { return m_credit; }
    QLineEdit* nameField() const { return m_name; }
    QPushButton* custButton() const { return m_cmdPerson; }
    QPushButton* vendButton() const { return m_cmdVend; }

signals:
    void rowClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initGrid();
    void sizeColumns();
    void ensureRows(int row);
    void setCell(int row, int column, const QString& text);
    void handleClick(int row, int column);
    void leaveRow(int row);
    void enterRow(int row);
    void loadParty(int row);
    void placeEditors(int row, int column);
    void moveEditors();
    void proposeBalance();
    void showText(fuvCtlNumberBox* box, bool show);
    void setBox(fuvCtlNumberBox* box, double value, bool show);
    void debitChanged();
    void creditChanged();
    void boxLeft(fuvCtlNumberBox* box, Qt::FocusReason reason);
    void accountChosen();
    void clearParty();
    void openChooser();
    void choose(bool customer);
    std::shared_ptr<qevClsJournalEntryLine> lineFromRow(int row);

    QTableWidget* m_grid = nullptr;
    qevCtrlAcctListCombo* m_picker = nullptr;
    fuvCtlNumberBox* m_debit = nullptr;
    fuvCtlNumberBox* m_credit = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_cmdPerson = nullptr;
    QPushButton* m_cmdVend = nullptr;
    JournalPartyChooser* m_chooser = nullptr;

    int m_editRow = 1;
    int m_currentRow = 1;
    bool m_filling = false;
    bool m_chooserUsed = false;
    bool m_customerMode = false;
    // The party of the row being edited, kept by this grid alone.
    std::shared_ptr<qevClsPerson> m_chosenPerson;
    std::shared_ptr<qevClsCompany> m_chosenCompany;
};
