#include "inventory/ui/DealListPreview.h"

#include "deal/qevClsDealList.h"
#include "deal/qevClsDealListPrintout.h"
#include "printing/fuvCtlPainter.h"
#include "printing/ui/fuvFrmPrintPreview.h"

DealListPreview::DealListPreview(const qevClsDealList& deals)
    : m_printout(std::make_unique<qevClsDealListPrintout>(deals))
{}

DealListPreview::~DealListPreview() = default;

fuvFrmPrintPreview& DealListPreview::window(QWidget* owner)
{
    if (m_preview)
        return *m_preview;
    m_preview = std::make_unique<fuvFrmPrintPreview>(owner);
    fuvFrmPrintPreview* preview = m_preview.get();
    preview->setWindowTitle(QStringLiteral("Print Preview - Deal List"));
    preview->setEnableEdit(QStringLiteral("False"));
    QObject::connect(
        preview, &fuvFrmPrintPreview::Paginate, preview,
        [this, preview](fuvCtlPainter* painter) {
            preview->setPageCount(m_printout->Paginate(*painter));
        },
        Qt::DirectConnection);
    QObject::connect(
        preview, &fuvFrmPrintPreview::PaintPage, preview,
        [this](qint16 page, fuvCtlPainter* painter) { m_printout->PaintPage(page, *painter); },
        Qt::DirectConnection);
    // Letter paper with its margins, then the pages on it.
    qevClsDealListPrintout::setUpPage(*preview->Painter());
    preview->setPageCount(m_printout->Paginate(*preview->Painter()));
    return *m_preview;
}

void DealListPreview::show(QWidget* owner)
{
    window(owner).Display(std::nullopt, std::nullopt, std::nullopt, std::nullopt, owner, true);
}
