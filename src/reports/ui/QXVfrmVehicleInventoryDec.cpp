#include "reports/ui/QXVfrmVehicleInventoryDec.h"

#include "forms/ui/ScannedFormWindow.h"
#include "reports/InventoryDeclarationForm.h"
#include "reports/QXVclsInventoryTaxReport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <memory>

namespace QXVfrmVehicleInventoryDecKept {

// The declaration window is one for the whole run: each opening starts
// with its controls as designed, but the last declaration and the page's
// drag offset carry over from the opening before.
struct Kept {
    std::unique_ptr<QXVclsInventoryTaxReport> statement;
    QPoint dragOffset;
};

Kept& kept()
{
    static Kept state;
    return state;
}

} // namespace QXVfrmVehicleInventoryDecKept

QXVfrmVehicleInventoryDec::QXVfrmVehicleInventoryDec(qevClsVoreClient& client, qint32 user,
                                                     QWidget* parent)
    : QXVfrmVehicleInventoryTax(client, user, parent)
{
    setObjectName(QStringLiteral("QXVfrmVehicleInventoryDec"));
    setWindowTitle(QStringLiteral("Vehicle Inventory Declaration"));
    applyDesign();
    setImage(0, ScannedFormWindow::readImage(InventoryDeclarationForm::imageFile(),
                                             InventoryDeclarationForm::blank(), nullptr));
    QXVfrmVehicleInventoryDecKept::Kept& kept = QXVfrmVehicleInventoryDecKept::kept();
    adoptStatement(std::move(kept.statement));
    setDragOffset(kept.dragOffset);
}

QXVfrmVehicleInventoryDec::~QXVfrmVehicleInventoryDec()
{
    QXVfrmVehicleInventoryDecKept::Kept& kept = QXVfrmVehicleInventoryDecKept::kept();
    kept.statement = releaseStatement();
    kept.dragOffset = dragOffset();
}

// The declaration's own design (twips, 15 to a pixel): wider buttons, a
// wider date picker and the two name boxes with their labels 4575 wide. The
// layout rules place them as the window is sized.
void QXVfrmVehicleInventoryDec::applyDesign()
{
    const auto px = [](int twips) {
        return twips / 15;
    };
    for (QPushButton* command : {cmbCalculate(), cmbPrint(), cmbPreviousPAge(), cmbNextPage()})
        command->resize(px(1215), px(375));
    cmbPreviousPAge()->move(px(360), cmbPreviousPAge()->y());
    cmbNextPage()->move(px(1560), cmbNextPage()->y());
    dtpReportDate()->setGeometry(px(2880), dtpReportDate()->y(), px(2055), px(375));
    cboLocation()->resize(px(2055), px(375));
    for (QWidget* field :
         {static_cast<QWidget*>(findChild<QLabel*>(QStringLiteral("lblPersonCompleting"))),
          static_cast<QWidget*>(findChild<QLabel*>(QStringLiteral("lblPersonTitle"))),
          static_cast<QWidget*>(Text1()), static_cast<QWidget*>(Text2())})
        if (field)
            field->resize(px(4575), field->height());
    Text1()->move(px(360), Text1()->y());
    resize(px(10935), px(8175));
}

void QXVfrmVehicleInventoryDec::setPeriod(QXVclsInventoryTaxReport& report,
                                          const QDate& picked) const
{
    report.setReportdate(QDate(picked.year(), 1, 1));
    report.setEndReportdate(QDate(picked.year(), 12, 31));
}

void QXVfrmVehicleInventoryDec::drawPage(QPainter& target, double zoom, int page) const
{
    drawDeclaration(target, zoom, qint16(page));
}

void QXVfrmVehicleInventoryDec::drawDeclaration(QPainter& target, double zoom, qint16) const
{
    if (!statement())
        return;
    const QSize page = pageSize(verticalResolution(target), zoom);
    // The page view takes the size of every page drawn, on paper too; the
    // window draws the screen again after printing.
    Picture1()->resize(page);
    InventoryDeclarationForm::paint(target, image(0), page, *statement(), person(), personTitle());
}
