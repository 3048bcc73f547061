#pragma once

#include <QtGlobal>

class QString;
class QWidget;
class fuvCtlNumberBox;

// A number box that is never shown and holds a record id, the logged-in
// employee's for instance: its bounds hold any id and the -1 of none.
namespace HiddenIdBox {
fuvCtlNumberBox* make(QWidget* parent, const QString& name, qint32 id = -1);
// The id the box holds, as a whole number.
qint32 id(const fuvCtlNumberBox& box);
} // namespace HiddenIdBox
