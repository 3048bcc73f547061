#pragma once

#include <QDialog>

class QListWidget;

// "Choose Columns": every column of a table with a check box; ticking or
// clearing one tells the table at once.
class fuvFrmChooseColumns : public QDialog {
    Q_OBJECT
public:
    explicit fuvFrmChooseColumns(QWidget* parent = nullptr);

    // Appends one entry; adding tells the table nothing.
    void AddColumn(const QString& text, bool checked);
    QListWidget* list() const { return m_lst; }

signals:
    // 1-based column positions.
    void ShowColumn(int index);
    void HideColumn(int index);

private:
    QListWidget* m_lst = nullptr;
    bool m_loading = false;
};
