#pragma once

#include <QString>
#include <memory>

class qevClsAccount;
class qevClsDeal;
class qevClsTransaction;
class qevClsTransactionLineList;

// What the split grid of the check writer keeps in step: the lines of its
// transaction (row n shows line n, the row after the last is the new line)
// and the values of the row being edited. Committing a row writes those
// values into its line; a new check total balances the lines against it.
class CheckSplitRows {
public:
    // The values of the row being edited.
    struct Editing {
        std::shared_ptr<qevClsAccount> account;
        double amount = 0;
        std::shared_ptr<qevClsDeal> deal;
        QString memo;
    };

    static constexpr int maxLines = 19;

    CheckSplitRows();
    ~CheckSplitRows();

    qevClsTransaction& check() const { return *m_check; }
    void setCheck(std::shared_ptr<qevClsTransaction> check);
    qint32 lineCount() const;
    int editRow() const { return m_editRow; }
    Editing& editing() { return m_editing; }
    double checkTotal() const { return m_checkTotal; }

    // Moves to row (1 based). Far below the lines the selection goes to
    // the first empty row instead and nothing else happens: returns that
    // row. Otherwise commits the row being edited and loads the new one.
    int select(int row);
    // Writes the editors' values into the line of the edited row: a new
    // line for the first empty row, else the line takes them.
    void commit();
    // The lines balanced against the total V: with no line the editor
    // offers V; on the new row it offers the remainder; else the last line
    // takes the difference. No line is made here.
    void setCheckTotal(double total);
    // Every line's amount 0; the editors show row 1.
    void voidLines();
    // The lines with the edited row's values in place.
    qevClsTransactionLineList& getList();
    void clear();

private:
    void load(int row);
    bool editingIsEmpty() const;

    std::shared_ptr<qevClsTransaction> m_check;
    Editing m_editing;
    int m_editRow = 1;
    double m_checkTotal = 0;
};
