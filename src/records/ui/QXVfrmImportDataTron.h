#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QXVclsDatatron;

// "Datatron Import": asks for the folder of the Datatron backup and reads
// its first vehicle with the importer. No window of the program opens it;
// it stays for whoever looks after a move from that system.
class QXVfrmImportDataTron : public QDialog {
    Q_OBJECT

public:
    explicit QXVfrmImportDataTron(QWidget* parent = nullptr);
    ~QXVfrmImportDataTron() override;

    QLabel* Label1() const { return m_label1; }
    QLineEdit* Text1() const { return m_text1; }
    QPushButton* cmdImport() const { return m_cmdImport; }
    QTableWidget* MSFlexGrid1() const { return m_grid; }
    // The importer, made at the first Import and kept while the window is.
    QXVclsDatatron* importer() const { return m_importer.get(); }

private:
    void importClicked();

    QLabel* m_label1;
    QLineEdit* m_text1;
    QPushButton* m_cmdImport;
    QTableWidget* m_grid;
    std::unique_ptr<QXVclsDatatron> m_importer;
};
