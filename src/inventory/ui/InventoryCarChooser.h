#pragma once

#include <QDialog>

class QLineEdit;
class QTableWidget;

// Picks one unsold car in stock (stock number 0 left out) by the end of its
// VIN, for windows that act on a car in inventory. The chosen stock number
// is -1 until a row is taken.
class InventoryCarChooser : public QDialog {
    Q_OBJECT
public:
    explicit InventoryCarChooser(QWidget* parent = nullptr);

    qint64 chosenStock() const { return m_chosen; }
    // Shows the chooser modally; the chosen stock number or -1.
    static qint64 choose(QWidget* parent, const QString& caption);

private:
    void search();
    void take();

    QLineEdit* m_txtVin = nullptr;
    QTableWidget* m_grdCars = nullptr;
    qint64 m_chosen = -1;
};
