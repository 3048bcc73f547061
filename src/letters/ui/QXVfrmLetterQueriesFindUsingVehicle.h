#pragma once

#include "letters/LetterRecipientSearch.h"

#include <QDialog>
#include <QHash>
#include <memory>

class QLineEdit;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
struct LetterRecipientChain;

// "Find Vehicle Using Vehicle Description": the criteria and the columns
// of the recipient search; Search lists the rows found.
class QXVfrmLetterQueriesFindUsingVehicle : public QDialog {
    Q_OBJECT
public:
    explicit QXVfrmLetterQueriesFindUsingVehicle(std::shared_ptr<LetterRecipientChain> chain);

    QLineEdit* box(const QString& name) const { return m_boxes.value(name); }
    QListWidget* lstFieldOptions() const { return m_options; }
    QListWidget* lstFieldsToUse() const { return m_toUse; }
    QPushButton* cmdSearch() const { return m_search; }
    QStringList columnsToUse() const;
    LetterRecipientSearch::Criteria criteria() const;
    void search();

private:
    void addColumn(const QString& column);
    void removeColumn(int row);

    std::shared_ptr<LetterRecipientChain> m_chain;
    QHash<QString, QLineEdit*> m_boxes;
    QRadioButton* m_sold;
    QRadioButton* m_inInventory;
    QComboBox* m_location;
    QListWidget* m_options;
    QListWidget* m_toUse;
    QPushButton* m_search;
    QPushButton* m_cancel;
};
