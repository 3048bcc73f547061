#include "controls/fuvFrmChooseColumns.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

fuvFrmChooseColumns::fuvFrmChooseColumns(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fuvFrmChooseColumns"));
    setWindowTitle(QStringLiteral("Choose Columns"));
    setModal(true);
    auto* lbl =
        new QLabel(QStringLiteral("Select the columns you wish to view in the table."), this);
    lbl->setObjectName(QStringLiteral("lbl"));
    m_lst = new QListWidget(this);
    m_lst->setObjectName(QStringLiteral("lst"));
    auto* navigation = new QFrame(this);
    navigation->setObjectName(QStringLiteral("fraNavigation"));
    auto* close = new QPushButton(QStringLiteral("Close"), navigation);
    close->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout(navigation);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl);
    layout->addWidget(m_lst);
    layout->addWidget(navigation);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_lst, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_loading)
            return;
        const int index = m_lst->row(item) + 1;
        if (item->checkState() == Qt::Checked)
            emit ShowColumn(index);
        else
            emit HideColumn(index);
    });
    resize(320, 360);
}

void fuvFrmChooseColumns::AddColumn(const QString& text, bool checked)
{
    m_loading = true;
    auto* item = new QListWidgetItem(text, m_lst);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_lst->setCurrentRow(0);
    m_loading = false;
}
