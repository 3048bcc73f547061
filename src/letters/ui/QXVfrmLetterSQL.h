#pragma once

#include <QDialog>
#include <memory>

class QPushButton;
class QTableWidget;
class Recordset;
struct LetterRecipientChain;

// "Matching Records": the rows the recipient search found. Double-clicking
// a row asks whether its account is the right one; New Search loads the
// search window afresh.
class QXVfrmLetterSQL : public QDialog {
    Q_OBJECT
public:
    QXVfrmLetterSQL(std::shared_ptr<LetterRecipientChain> chain, Recordset* rows);

    QTableWidget* DBGrid1() const { return m_grid; }
    QPushButton* cmbNewSearch() const { return m_newSearch; }
    QPushButton* cmbCancel() const { return m_cancel; }
    void chooseRow(int row);

private:
    void fill(Recordset* rows);

    std::shared_ptr<LetterRecipientChain> m_chain;
    QTableWidget* m_grid;
    QPushButton* m_newSearch;
    QPushButton* m_cancel;
    int m_stockColumn = -1;
};
