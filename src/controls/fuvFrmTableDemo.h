#pragma once

#include <QWidget>
#include <memory>

class QMenu;
class QProgressBar;
class QPushButton;
class fuvCtlTable;
class qevClsDealList;

// A free-standing window that shows the table bound to the whole deal list,
// with a context menu to print it and copy it.
class fuvFrmTableDemo : public QWidget {
    Q_OBJECT
public:
    explicit fuvFrmTableDemo(QWidget* parent = nullptr);
    ~fuvFrmTableDemo() override;

    fuvCtlTable* table() const { return m_tbl; }
    QMenu* contextMenu() const { return m_contextMenu; }
    // Fills a new deal list with no filters and binds it to the table.
    void fillAndBind();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* m_cmd = nullptr;
    fuvCtlTable* m_tbl = nullptr;
    QProgressBar* m_prg = nullptr;
    QMenu* m_contextMenu = nullptr;
    std::shared_ptr<qevClsDealList> m_list;
};
