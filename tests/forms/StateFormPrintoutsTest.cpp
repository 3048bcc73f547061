#include "forms/ui/StateFormPrintouts.h"

#include "FormDeals.h"
#include "FormWindowsFixture.h"
#include "deal/CashSaleDealPrintouts.h"
#include "deal/qevClsDeal.h"
#include "forms/fuvClsCountyOfTitleIssuance.h"
#include "support/FakePreviewPort.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QTimer>

// The papers after a sale, through the real windows, one after the other.

namespace StateFormPrintoutsTesting {

// Closes every form window as it comes up, noting its name and how many
// preview printouts had opened before it.
class ClosingEachWindow {
public:
    explicit ClosingEachWindow(FakePreviewPort& port) : m_port(port)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<QDialog*>(modal);
            if (!dialog || !dialog->isVisible() || dialog == m_last)
                return;
            m_last = dialog;
            seen << QStringLiteral("%1 after %2 previews")
                        .arg(dialog->objectName())
                        .arg(m_port.windows().size());
            dialog->done(QDialog::Accepted);
        });
        m_poll.start(10);
    }

    QStringList seen;

private:
    FakePreviewPort& m_port;
    QTimer m_poll;
    QPointer<QDialog> m_last;
};

void putCountyImage(const QString& folder)
{
    QImage form(170, 220, QImage::Format_RGB32);
    form.fill(Qt::darkGray);
    form.save(folder + QStringLiteral("/County of Title Issuance.jpg"), "JPG");
}

} // namespace StateFormPrintoutsTesting

using StateFormPrintoutsTesting::ClosingEachWindow;

TEST_F(FormWindowsTest, ANoteDealsFivePapersFollowOneAnotherInOrder)
{
    StateFormPrintoutsTesting::putCountyImage(folder.path());
    FakePreviewPort port;
    StateFormPrintouts forms([] { return nullptr; });
    std::shared_ptr<qevClsDeal> deal = FormDeals::sale(12500, QStringLiteral("Note"));
    FormDeals::addTradeIn(*deal, QStringLiteral("2G1WT58K069000001"), 2000, 0);
    ClosingEachWindow closer(port);
    fuvClsNoteDealPrintouts::printAll(&forms, deal.get());
    EXPECT_EQ(closer.seen,
              (QStringList{QStringLiteral("QXVfrmTitleAppPrint after 0 previews"),
                           QStringLiteral("QXVfrmBuyersGuidePrint after 1 previews"),
                           QStringLiteral("QXVfrmPrintTradeEqDisc after 2 previews")}));
    ASSERT_EQ(port.windows().size(), 2);
    EXPECT_EQ(port.windows().at(0)->document.caption,
              QStringLiteral("Print Preview - County of Title Issuance"));
    EXPECT_EQ(port.windows().at(1)->document.caption, QStringLiteral("Print Preview - Privacy"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(FormWindowsTest, ACashSalesPapersAreTheStateForms)
{
    StateFormPrintoutsTesting::putCountyImage(folder.path());
    FakePreviewPort port;
    StateFormPrintouts forms([] { return nullptr; });
    CashSaleDealPrintouts papers;
    std::shared_ptr<qevClsDeal> deal = FormDeals::sale(8000, QStringLiteral("Retail"));
    ClosingEachWindow closer(port);
    // Nothing is printed before the forms are handed in.
    papers.printTitleApplication(*deal);
    papers.printCountyOfTitleIssuance(*deal);
    papers.printBuyersGuide(*deal);
    EXPECT_TRUE(port.windows().isEmpty());
    papers.setForms(&forms);
    papers.printTitleApplication(*deal);
    papers.printCountyOfTitleIssuance(*deal);
    papers.printBuyersGuide(*deal);
    EXPECT_EQ(closer.seen,
              (QStringList{QStringLiteral("QXVfrmTitleAppPrint after 0 previews"),
                           QStringLiteral("QXVfrmBuyersGuidePrint after 1 previews")}));
}

TEST_F(FormWindowsTest, WithoutTheCountyImageTheProgramsBlankIsPreviewedUntold)
{
    FakePreviewPort port;
    StateFormPrintouts forms([] { return nullptr; });
    std::shared_ptr<qevClsDeal> deal = FormDeals::sale(8000, QStringLiteral("Retail"));
    forms.printCountyOfTitleIssuance(*deal);
    ASSERT_EQ(port.windows().size(), 1);
    EXPECT_EQ(port.windows().first()->document.caption,
              QStringLiteral("Print Preview - County of Title Issuance"));
    EXPECT_TRUE(boxes.shown().isEmpty());
    // A deal not yet stored is a deal all the same: the county form is
    // previewed again, and so is the privacy notice.
    qevClsDeal unsaved;
    forms.printCountyOfTitleIssuance(unsaved);
    forms.printPrivacy(unsaved);
    EXPECT_TRUE(boxes.shown().isEmpty());
    ASSERT_EQ(port.windows().size(), 3);
    EXPECT_EQ(port.windows().at(1)->document.caption,
              QStringLiteral("Print Preview - County of Title Issuance"));
    EXPECT_EQ(port.windows().at(2)->document.caption, QStringLiteral("Print Preview - Privacy"));
}
