#pragma once

#include "printing/ui/fuvFrmPrintPreview.h"

#include <QObject>
#include <QPointer>
#include <optional>

class QWidget;
class qevClsRepair;

// The print preview of a repair bill's repair order. It keeps the one
// preview window it opened: asking again while that window is shown only
// brings it forward; once the window is closed the next request opens a
// new one.
class RepairOrderPreview : public QObject {
    Q_OBJECT
public:
    explicit RepairOrderPreview(const qevClsRepair& repair, QObject* parent = nullptr);

    // Shows the preview modally over the owner (at the position, in twips,
    // when one is given) and returns when it is closed.
    void PrintRepairOrder2(std::optional<double> left, std::optional<double> top, QWidget* owner);
    fuvFrmPrintPreview* frmRepairPrintPreview() const { return m_preview; }

private:
    const qevClsRepair& m_repair;
    QPointer<fuvFrmPrintPreview> m_preview;
};
