#pragma once

#include <QDialog>
#include <functional>

class GridSink;
class QTableWidget;

// The list of several parties a name search found; OK picks the current
// row. It stands in for the program's query-results window in its customer
// and other-name actions.
class PartyResultsDialog : public QDialog {
    Q_OBJECT
public:
    // The fill writes headings into row 0 and item n into row n.
    PartyResultsDialog(const std::function<void(GridSink&)>& fill, QWidget* parent = nullptr);

    void pickfirstInGrid();
    // The 1-based position of the chosen item; 0 when nothing was chosen.
    int chosen() const { return m_chosen; }
    QTableWidget* grdResults() const { return m_grdResults; }

private:
    void okClicked();

    QTableWidget* m_grdResults = nullptr;
    int m_chosen = 0;
};
