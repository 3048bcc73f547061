#include "repairs/ui/RepairOrderPreview.h"

#include "printing/fuvCtlPainter.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "repairs/qevClsRepair.h"

RepairOrderPreview::RepairOrderPreview(const qevClsRepair& repair, QObject* parent)
    : QObject(parent), m_repair(repair)
{}

void RepairOrderPreview::PrintRepairOrder2(std::optional<double> left, std::optional<double> top,
                                           QWidget* owner)
{
    if (m_preview) {
        m_preview->activateWindow();
        m_preview->raise();
        return;
    }
    auto* preview = new fuvFrmPrintPreview(owner);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    m_preview = preview;
    preview->setWindowTitle(QStringLiteral("Print Preview - Repair Order"));
    preview->setEnableEdit(QStringLiteral("False"));
    preview->setPageCount(1);
    connect(
        preview, &fuvFrmPrintPreview::PaintPage, this,
        [this](qint16, fuvCtlPainter* painter) { m_repair.RepairPaint(*painter); },
        Qt::DirectConnection);
    connect(
        preview, &fuvFrmPrintPreview::ClickClose, this,
        [this](bool& cancel) {
            if (!cancel)
                m_preview = nullptr;
        },
        Qt::DirectConnection);
    preview->Display(left, top, std::nullopt, std::nullopt, owner, false);
}
