#include "letters/ui/LetterLocation.h"

#include "app/ui/qevFrmMainForm.h"
#include "db/Module1.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"

#include <QApplication>

QString LetterLocation::shown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        if (const auto* mainForm = qobject_cast<const qevFrmMainForm*>(window))
            return mainForm->currentLocation();
    }
    try {
        const Recordset row(Module1::getDatabase(),
                            QStringLiteral("SELECT Location_ID FROM tblLocation WHERE "
                                           "isCurrentLocation = ? ORDER BY Location_ID"),
                            {true}, Recordset::Access::ReadOnly);
        return row.eof() ? QString() : row.text(QStringLiteral("Location_ID"));
    } catch (const DbException&) {
        // A location that cannot be read gives the letter no heading.
        return {};
    }
}
