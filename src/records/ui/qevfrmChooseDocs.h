#pragma once

#include "records/qevClsDocSearch.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// Lets the user pick one of several documents found. OK hands the current
// row (the first one when none was clicked) to the viewer and sets its flag.
class qevfrmChooseDocs : public QDialog {
    Q_OBJECT

public:
    qevfrmChooseDocs(const QList<qevClsDocSearch::Row>& rows, qint32& stocknum, qint32& docID,
                     bool& okSearchDoc, QWidget* parent = nullptr);

    QTableWidget* DBGrid1() const { return m_grid; }
    QPushButton* cmdOK() const { return m_cmdOK; }

private:
    QList<qevClsDocSearch::Row> m_rows;
    qint32& m_stocknum;
    qint32& m_docID;
    bool& m_okSearchDoc;
    QTableWidget* m_grid;
    QPushButton* m_cmdOK;
};
