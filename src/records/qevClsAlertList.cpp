#include "records/qevClsAlertList.h"

#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "records/NoteGrid.h"
#include "records/NoteText.h"
#include "records/StockRemarkStore.h"
#include "records/qevClsAlert.h"

#include <QStringList>

qevClsAlertList::Item qevClsAlertList::addAlert(const qevClsAlert& note)
{
    return Add(note.Alert(), note.AlertDate(), note.AlertID());
}

qevClsAlertList::Item qevClsAlertList::Add(const QString& text, const QDateTime& date, qint32 id)
{
    auto note = std::make_shared<qevClsAlert>();
    note->setAlert(text);
    note->setAlertDate(date);
    note->setAlertID(id);
    m_items.append(note);
    return note;
}

qevClsAlertList::Item qevClsAlertList::item(qint32 position) const
{
    return m_items.at(NoteText::checkedIndex(position, Count()));
}

void qevClsAlertList::Remove(qint32 position)
{
    m_items.removeAt(NoteText::checkedIndex(position, Count()));
}

void qevClsAlertList::addToGrid(GridSink& grid) const
{
    NoteGrid layout(grid, QStringLiteral("Alert"), Count());
    qint32 row = 0;
    for (const Item& note : m_items)
        layout.setRow(++row, note->AlertID(), note->AlertDate(), note->Alert());
}

void qevClsAlertList::fillList()
{
    m_items.clear();
    for (const StockRemarkStore::Row& row :
         StockRemarkStore(StockRemarkStore::Kind::Alert).rowsOf(stocknum)) {
        Add(row.text, row.date, row.id);
    }
}

void qevClsAlertList::AddToWarning(qevClsArray& warnings) const
{
    for (const Item& alert : m_items)
        warnings.AddItem(QString(ValueText::fromDateTime(alert->AlertDate()) + QLatin1Char(' ') +
                                 alert->Alert()));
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
