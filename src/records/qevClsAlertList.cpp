#include "records/qevClsAlertList.h"

#include "common/qevClsArray.h"
#include "records/NoteGrid.h"
#include "records/NoteText.h"
#include "records/StockRemarkStore.h"
#include "records/qevClsAlert.h"

#include <QStringList>

qevClsAlertList::Item qevClsAlertList::addAlert(const qevClsAlert& note)
{
    return Add(note.Alert, note.tDate, note.id);
}

qevClsAlertList::Item qevClsAlertList::Add(const QString& text, const QDate& date, qint32 id)
{
    auto note = std::make_shared<qevClsAlert>();
    note->Alert = text;
    note->tDate = date;
    note->id = id;
    m_items.append(note);
    return note;
}

void qevClsAlertList::Remove(qint32 position)
{
    if (position >= 1 && position <= Count())
        m_items.removeAt(position - 1);
}

void qevClsAlertList::addToGrid(GridSink& grid) const
{
    NoteGrid layout(grid, QStringLiteral("Alert"), Count());
    qint32 row = 0;
    for (const Item& note : m_items)
        layout.setRow(++row, note->id, note->tDate, note->Alert);
}

void qevClsAlertList::fillList()
{
    m_items.clear();
    for (const StockRemarkStore::Row& row :
         StockRemarkStore(StockRemarkStore::Kind::Alert).rowsOf(stocknum)) {
        auto remark = std::make_shared<qevClsAlert>();
        remark->id = row.id;
        remark->tDate = row.date;
        remark->Alert = row.text;
        m_items.append(std::move(remark));
    }
}

void qevClsAlertList::AddToWarning(qevClsArray& warnings) const
{
    for (const Item& alert : m_items)
        warnings.AddItem(QString(alert->tDate.toString(QStringLiteral("M/d/yyyy")) +
                                 QLatin1Char(' ') + alert->Alert));
}

QString qevClsAlertList::ToString() const
{
    QStringList forms;
    for (const Item& note : m_items)
        forms.append(note->ToString());
    return forms.join(NoteText::itemSeparator());
}

void qevClsAlertList::FromString(const QString& text)
{
    m_items.clear();
    if (text.isEmpty())
        return;
    for (const QString& form : text.split(NoteText::itemSeparator())) {
        auto note = std::make_shared<qevClsAlert>();
        note->FromString(form);
        m_items.append(std::move(note));
    }
}
