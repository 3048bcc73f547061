#include "../printing/PdfText.h"
#include "QueryRows.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlDialogButtons.h"
#include "controls/fuvCtlTable.h"
#include "inventory/ui/qevFrmQueries.h"
#include "platform/MessageBox.h"
#include "printing/fuvClsPreviewPort.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "reports/QXVclsWhereCol.h"
#include "reports/ui/QXVfrmGeneralQuery.h"
#include "reports/ui/QXVfrmStatusQuery.h"
#include "reports/ui/QXVfrmTitleQuery.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

// The status, title and general query windows offscreen on a fresh
// database with one sold car, reached from the main window's Queries menu.

namespace {

class QueryWindows : public QueryRows {
protected:
    void SetUp() override
    {
        QueryRows::SetUp();
        addPerson(50, u"Rivera"_s, u"Dana"_s, u"123-45-6789"_s);
        addCar({.stock = 1, .vin = u"QVIN00001"_s, .year = 2016, .buyer = 50});
        addStatus(1, 3, QDate(2024, 3, 20));
        addTitle(1, 1, 2, QDate(2024, 4, 1));
    }
    // Opens the Queries menu from the main window, clicks the button and
    // runs the action on the query window it opens.
    void fromMenu(const char* button, const char* window,
                  const std::function<void(QWidget*)>& action)
    {
        LoginOutcome login;
        login.isAdmin = true;
        login.numUserID = 1;
        MainFormFeatures features;
        features.add(u"cmdQueries"_s, qevFrmQueries::opener());
        qevFrmMainForm form(client, login, features);
        form.show();
        bool reached = false;
        WindowTesting::whenModal("qevFrmQueries", [&](QWidget* menu) {
            WindowTesting::whenModal(window, [&](QWidget* shown) {
                reached = true;
                QPointer<QWidget> guard(shown);
                action(shown);
                if (guard)
                    guard->close();
            });
            QTest::mouseClick(menu->findChild<QPushButton*>(QString::fromLatin1(button)),
                              Qt::LeftButton);
            menu->close();
        });
        QTest::mouseClick(form.button(u"cmdQueries"_s), Qt::LeftButton);
        EXPECT_TRUE(reached) << window;
    }
    static QStringList tableRow(fuvCtlTable* table, int row)
    {
        QStringList cells;
        const QTreeWidgetItem* item = table->list()->topLevelItem(row);
        for (int c = 0; item && c < table->list()->columnCount(); ++c)
            cells.append(item->text(c));
        return cells;
    }

    ScriptedMessageBox boxes;
    qevClsVoreClient client;
};

} // namespace

TEST_F(QueryWindows, StatusQueryListsTheSoldCar)
{
    QStringList first;
    int rows = -1;
    bool datesEnabled = true;
    QDate start;
    fromMenu("cmdStatusQuery", "QXVfrmStatusQuery", [&](QWidget* shown) {
        auto* window = static_cast<QXVfrmStatusQuery*>(shown);
        datesEnabled = window->dtpStartDate()->isEnabled();
        start = window->dtpStartDate()->date();
        EXPECT_GT(window->lstStatus()->count(), 0);
        EXPECT_TRUE(window->lstStatus()->findItems(u"Note Sold"_s, Qt::MatchExactly).isEmpty());
        EXPECT_TRUE(window->lstStatus()
                        ->findItems(u"Account paid in full with a loss"_s, Qt::MatchExactly)
                        .isEmpty());
        saveWindowScreenshot(*window, u"QXVfrmStatusQuery-criteria.png"_s);
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_EQ(window->page(), 1);
        EXPECT_FALSE(window->fra()->isVisible());
        EXPECT_TRUE(window->dlgButtons()->EnableBack());
        rows = window->tbl()->list()->topLevelItemCount();
        first = tableRow(window->tbl(), 0);
        saveWindowScreenshot(*window, u"QXVfrmStatusQuery-results.png"_s);
        window->clickBack();
        EXPECT_EQ(window->page(), 0);
        EXPECT_TRUE(window->fra()->isVisible());
    });
    EXPECT_FALSE(datesEnabled);
    EXPECT_EQ(start, QXVfrmStatusQuery::monthBefore(QDate::currentDate()));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(first, (QStringList{u"Collections"_s, u"1"_s, u"2016"_s, u""_s, u"QVIN00001"_s,
                                  u"Dana"_s, u"Rivera"_s, u"3/20/2024"_s}));
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(QueryWindows, ShortMonthsClampTheStartDate)
{
    EXPECT_EQ(QXVfrmStatusQuery::monthBefore(QDate(2024, 3, 31)), QDate(2024, 2, 29));
    EXPECT_EQ(QXVfrmStatusQuery::monthBefore(QDate(2023, 3, 30)), QDate(2023, 2, 28));
    EXPECT_EQ(QXVfrmStatusQuery::monthBefore(QDate(2024, 1, 15)), QDate(2023, 12, 15));
}

TEST_F(QueryWindows, DateRangeOptionEnablesThePickers)
{
    QXVfrmStatusQuery window(client, 1);
    window.show();
    QTest::mouseClick(window.optStatusDuringDateRange(), Qt::LeftButton);
    EXPECT_TRUE(window.dtpStartDate()->isEnabled());
    EXPECT_TRUE(window.dtpEndDate()->isEnabled());
    window.dtpStartDate()->setDate(QDate(2024, 3, 20));
    window.dtpEndDate()->setDate(QDate(2024, 3, 20));
    window.clickNext();
    EXPECT_EQ(window.tbl()->list()->topLevelItemCount(), 1);
    window.clickBack();
    window.dtpStartDate()->setDate(QDate(2024, 3, 21));
    window.dtpEndDate()->setDate(QDate(2024, 3, 31));
    window.clickNext();
    EXPECT_EQ(window.page(), 1);
    EXPECT_EQ(window.tbl()->list()->topLevelItemCount(), 0);
    window.clickBack();
    QTest::mouseClick(window.optCurrentStatus(), Qt::LeftButton);
    EXPECT_FALSE(window.dtpStartDate()->isEnabled());
    window.clickNext();
    EXPECT_EQ(window.tbl()->list()->topLevelItemCount(), 1);
}

TEST_F(QueryWindows, StatusTablePrintsAndThePreviewGoesBack)
{
    fuvClsPreviewWindowPort windows;
    fuvClsPreviewPort::install(&windows);
    QXVfrmStatusQuery window(client, 1);
    window.show();
    window.clickNext();
    ASSERT_EQ(window.page(), 1);
    // Next on the results opens the preview, whose Edit reads "< Back".
    QString title, edit;
    QSize size;
    bool closedByBack = false;
    window.resize(700, 450);
    WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* shown) {
        auto* preview = static_cast<fuvFrmPrintPreview*>(shown);
        title = preview->windowTitle();
        edit = preview->CaptionEdit();
        size = preview->size();
        saveWindowScreenshot(*preview, u"QXVfrmStatusQuery-preview.png"_s);
        QPointer<fuvFrmPrintPreview> guard(preview);
        emit preview->ClickEdit();
        closedByBack = !guard || !guard->isVisible();
        if (guard && guard->isVisible())
            guard->close();
    });
    window.clickNext();
    EXPECT_EQ(title, u"Print Preview - Status Query"_s);
    EXPECT_EQ(edit, u"< Back"_s);
    // The preview covers the window: its place and its size.
    EXPECT_EQ(size, window.size());
    EXPECT_TRUE(closedByBack);
    EXPECT_EQ(window.page(), 1);
    EXPECT_TRUE(window.dlgButtons()->EnableNext());

    const QString path = PdfText::outputFolder() + u"/status-query.pdf"_s;
    QFile::remove(path);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    EXPECT_TRUE(window.tbl()->PrintDocument(u"Status Query"_s));
    printer.setOutputFileName(QString());
    fuvClsPreviewPort::install(nullptr);
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString text = PdfText::text(path);
    EXPECT_TRUE(text.contains(u"Activity Date"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"QVIN00001"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Collections"_s)) << text.toStdString();
}

TEST_F(QueryWindows, CopyTableFromTheContextMenu)
{
    QXVfrmStatusQuery window(client, 1);
    window.show();
    window.clickNext();
    for (QAction* action : window.contextMenu()->actions())
        if (action->objectName() == u"mnuContextMenuCopyTable"_s)
            action->trigger();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(u"Status\tStock ID\tYear"_s)) << copied.toStdString();
    EXPECT_TRUE(copied.contains(u"QVIN00001"_s));
}

TEST_F(QueryWindows, TitleQueryListsTheTitleType)
{
    QStringList first;
    QDate after;
    bool defaultCopy = false;
    fromMenu("cmdTitleQuery", "QXVfrmTitleQuery", [&](QWidget* shown) {
        auto* window = static_cast<QXVfrmTitleQuery*>(shown);
        after = window->dtpAfter()->date();
        defaultCopy = window->contextMenu()->defaultAction() &&
                      window->contextMenu()->defaultAction()->text() == u"Copy Table"_s;
        auto found = window->lstTitleType()->findItems(u"Salvage Title"_s, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        found.at(0)->setCheckState(Qt::Checked);
        saveWindowScreenshot(*window, u"QXVfrmTitleQuery-criteria.png"_s);
        QTest::mouseClick(window->dlgButtons()->cmdOk(3), Qt::LeftButton);
        first = tableRow(window->tbl(), 0);
        saveWindowScreenshot(*window, u"QXVfrmTitleQuery-results.png"_s);
    });
    EXPECT_EQ(after, QDate::currentDate());
    EXPECT_TRUE(defaultCopy);
    EXPECT_EQ(first,
              (QStringList{u"Salvage Title"_s, u"Processing Paperwork"_s, u"4/1/2024"_s, u"1"_s,
                           u"2016"_s, u""_s, u"QVIN00001"_s, u"Dana"_s, u"Rivera"_s}));
}

TEST_F(QueryWindows, GeneralQueryReturnsTheVinForALikeTerm)
{
    QStringList heading, first;
    fromMenu("cmdGeneralQuery", "QXVfrmGeneralQuery", [&](QWidget* shown) {
        auto* window = static_cast<QXVfrmGeneralQuery*>(shown);
        const auto entry = [](QListWidget* list, const QString& name) {
            const auto found = list->findItems(name, Qt::MatchFixedString);
            return found.isEmpty() ? nullptr : found.at(0);
        };
        QListWidgetItem* vin =
            entry(window->lstFieldsToReturn(), u"Vehicle_Identification_Number"_s);
        ASSERT_NE(vin, nullptr);
        vin->setCheckState(Qt::Checked);
        entry(window->lstFieldsToReturn(), u"Year_of_Vehicle"_s)->setCheckState(Qt::Checked);
        QListWidgetItem* filter =
            entry(window->lstFieldsToFilter(), u"Vehicle_Identification_Number"_s);
        window->lstFieldsToFilter()->setCurrentItem(filter);
        // On the option's indicator: a wide option takes clicks on its
        // indicator and caption only.
        QTest::mouseClick(window->optLike(), Qt::LeftButton, {},
                          QPoint(8, window->optLike()->height() / 2));
        QTest::keyClicks(window->txtFilter(), u"QV*"_s);
        filter->setCheckState(Qt::Checked);
        EXPECT_GT(QXVfrmGeneralQuery::entryId(filter), 0);
        ASSERT_EQ(window->whereTerms().Count(), 1);
        EXPECT_EQ(window->whereTerms().item(1).WData(), u"QV*"_s);
        EXPECT_EQ(window->whereTerms().item(1).WComparison(), u" LIKE "_s);
        EXPECT_EQ(window->chosenFields().count(u"\t"_s), 2) << window->chosenFields().toStdString();
        QTest::mouseClick(window->cmdOK(), Qt::LeftButton);
        EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.take().join(u"; "_s).toStdString();
        QTableWidget* grid = window->MSFlexGrid1();
        // The headings are the grid's fixed row: in view, never a data row.
        EXPECT_TRUE(grid->horizontalHeader()->isVisible());
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* fixed = grid->horizontalHeaderItem(c);
            heading.append(fixed ? fixed->text().toLower() : QString());
            first.append(grid->item(0, c) ? grid->item(0, c)->text() : QString());
        }
        saveWindowScreenshot(*window, u"QXVfrmGeneralQuery.png"_s);
        // Ctrl+A then Ctrl+C copies the grid from the current cell.
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(QApplication::clipboard()->text().contains(u"QVIN00001"_s));
    });
    EXPECT_EQ(heading, (QStringList{u"vehicle identification number"_s, u"year of vehicle"_s}));
    EXPECT_EQ(first, (QStringList{u"QVIN00001"_s, u"2016"_s}));
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(QueryWindows, GeneralQueryWithoutColumnsSaysErrorInQuery)
{
    QXVfrmGeneralQuery window(client, 1);
    window.show();
    boxes.answerNext(MessageBox::Answer::Ok);
    QTest::mouseClick(window.cmdOK(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).text, u"Error in Query"_s);
    EXPECT_EQ(boxes.shown().at(0).buttons, MessageBox::Buttons::Ok);
}

TEST_F(QueryWindows, GeneralQueryRefusedByTheServiceShowsNothing)
{
    // User 404 holds no query privilege: the service refuses the query.
    QXVfrmGeneralQuery window(client, 404);
    window.show();
    const auto found =
        window.lstFieldsToReturn()->findItems(u"Year_of_Vehicle"_s, Qt::MatchFixedString);
    ASSERT_FALSE(found.isEmpty());
    found.at(0)->setCheckState(Qt::Checked);
    QTest::mouseClick(window.cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.take().join(u"; "_s).toStdString();
}

TEST_F(QueryWindows, GeneralQueryEntriesDuplicateDeleteAndUntick)
{
    QXVfrmGeneralQuery window(client, 1);
    window.show();
    QListWidget* filters = window.lstFieldsToFilter();
    const int columns = filters->count();
    ASSERT_GT(columns, 10);
    // Untick then tick keeps a returned column once, at the end.
    QListWidget* returned = window.lstFieldsToReturn();
    returned->item(0)->setCheckState(Qt::Checked);
    returned->item(1)->setCheckState(Qt::Checked);
    returned->item(0)->setCheckState(Qt::Unchecked);
    returned->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(window.chosenFields(),
              returned->item(1)->text() + u"\t"_s + returned->item(0)->text() + u"\t"_s);

    filters->setCurrentRow(2);
    QTest::mouseClick(window.cmdDuplicate(), Qt::LeftButton);
    ASSERT_EQ(filters->count(), columns + 1);
    EXPECT_EQ(filters->item(3)->text(), filters->item(2)->text());
    EXPECT_EQ(QXVfrmGeneralQuery::entryId(filters->item(3)), -(columns + 1));
    filters->setCurrentRow(3);
    QTest::mouseClick(window.cmdDelete(), Qt::LeftButton);
    filters->setCurrentRow(2);
    QTest::mouseClick(window.cmdDuplicate(), Qt::LeftButton);
    EXPECT_EQ(QXVfrmGeneralQuery::entryId(filters->item(3)), -(columns + 2));

    // Ticking with an empty box adds "= ''"; typing updates it; unticking
    // removes it and clears the box and the options.
    filters->setCurrentRow(3);
    filters->item(3)->setCheckState(Qt::Checked);
    ASSERT_EQ(window.whereTerms().Count(), 1);
    EXPECT_EQ(window.whereTerms().item(1).WComparison(), u" = "_s);
    // The click that ticks the entry shows its new condition's comparison.
    EXPECT_TRUE(window.optEquals()->isChecked());
    EXPECT_EQ(window.whereTerms().item(1).WDelim(), u"'"_s);
    QTest::keyClicks(window.txtFilter(), u"2015"_s);
    EXPECT_EQ(window.whereTerms().item(1).WData(), u"2015"_s);
    EXPECT_EQ(window.whereTerms().item(1).WDelim(), u" "_s);
    QTest::mouseClick(window.optGreaterThan(), Qt::LeftButton, {},
                      QPoint(8, window.optGreaterThan()->height() / 2));
    EXPECT_EQ(window.whereTerms().item(1).WComparison(), u" > "_s);
    filters->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(window.whereTerms().Count(), 0);
    EXPECT_TRUE(window.txtFilter()->text().isEmpty());
    EXPECT_FALSE(window.optGreaterThan()->isChecked());
    // A ticked entry deleted takes its condition along.
    filters->item(3)->setCheckState(Qt::Checked);
    EXPECT_EQ(window.whereTerms().Count(), 1);
    filters->setCurrentRow(3);
    QTest::mouseClick(window.cmdDelete(), Qt::LeftButton);
    EXPECT_EQ(window.whereTerms().Count(), 0);
    EXPECT_EQ(filters->count(), columns);
}

// Moving onto a ticked filter entry by the arrow keys or by code shows that
// entry's value and comparison, so typing and the options edit the entry
// that is shown; the combination options follow code as well as the mouse.
TEST_F(QueryWindows, GeneralQueryFilterShowsTheEntryMovedOntoByKeysOrCode)
{
    QXVfrmGeneralQuery window(client, 1);
    window.show();
    QListWidget* filters = window.lstFieldsToFilter();
    const auto tick = [&](int row, QRadioButton* option, const QString& value) {
        filters->setCurrentRow(row);
        option->setChecked(true);
        window.txtFilter()->setText(value);
        filters->item(row)->setCheckState(Qt::Checked);
    };
    tick(0, window.optGreaterThan(), u"10"_s);
    tick(1, window.optLessThan(), u"20"_s);
    tick(2, window.optLike(), u"A*"_s);
    ASSERT_EQ(window.whereTerms().Count(), 3);

    filters->setFocus();
    filters->setCurrentRow(0);
    EXPECT_EQ(window.txtFilter()->text(), u"10"_s);
    EXPECT_TRUE(window.optGreaterThan()->isChecked());
    QTest::keyClick(filters, Qt::Key_Down);
    ASSERT_EQ(filters->currentRow(), 1);
    EXPECT_EQ(window.txtFilter()->text(), u"20"_s);
    EXPECT_TRUE(window.optLessThan()->isChecked());
    window.txtFilter()->selectAll();
    QTest::keyClicks(window.txtFilter(), u"25"_s);
    window.optEquals()->setChecked(true);
    QTest::keyClick(filters, Qt::Key_Down);
    EXPECT_EQ(window.txtFilter()->text(), u"A*"_s);
    EXPECT_TRUE(window.optLike()->isChecked());
    QTest::keyClick(filters, Qt::Key_Up);
    EXPECT_EQ(window.txtFilter()->text(), u"25"_s);
    EXPECT_TRUE(window.optEquals()->isChecked());

    const QXVclsWhereCol& terms = window.whereTerms();
    const auto term = [&](qint32 row) {
        return terms.item(QString::number(QXVfrmGeneralQuery::entryId(filters->item(row))));
    };
    EXPECT_EQ(term(0).WData(), u"10"_s);
    EXPECT_EQ(term(0).WComparison(), u" > "_s);
    EXPECT_EQ(term(1).WData(), u"25"_s);
    EXPECT_EQ(term(1).WComparison(), u" = "_s);
    EXPECT_EQ(term(2).WData(), u"A*"_s);
    EXPECT_EQ(term(2).WComparison(), u" LIKE "_s);

    window.optOr()->setChecked(true);
    EXPECT_EQ(terms.Combination, u" OR "_s);
    window.optAnd()->setChecked(true);
    EXPECT_EQ(terms.Combination, u" AND "_s);
}
