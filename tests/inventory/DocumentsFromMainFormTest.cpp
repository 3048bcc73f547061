// From the main window: Add New Document searches for the car, the scanner
// (a stand-in that writes a picture when the user is asked to scan) leaves
// the file, and View Document finds the document and shows it.
#include "InventoryWindowsFixture.h"
#include "app/ui/ProgramFeatures.h"
#include "app/ui/qevFrmMainForm.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "platform/MessageBox.h"
#include "printing/PdfText.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "records/qevClsDoc.h"
#include "records/qevClsDocSearch.h"
#include "records/ui/qevFrmAddDocument.h"
#include "records/ui/qevFrmShowDoc.h"
#include "records/ui/qevfrmDocCriteria.h"
#include "service/LoginOutcome.h"
#include "support/WindowTesting.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace {

// The scanner: while the user is asked to finish the scan it writes a
// picture under the path the program put in the Save To box; every box is
// then answered by the scripted boxes.
class ScanningBoxes final : public MessageBoxPort {
public:
    explicit ScanningBoxes(MessageBoxPort* answers) : m_answers(answers)
    {
        MessageBox::setPort(this);
    }
    ~ScanningBoxes() override { MessageBox::setPort(m_answers); }

    QString scanTo;

    Answer ask(const Request& request) override
    {
        if (request.text.startsWith(QStringLiteral("Please click OK when scan is completed")) &&
            !scanTo.isEmpty()) {
            QImage page(85, 140, QImage::Format_RGB32);
            page.fill(Qt::darkBlue);
            QDir().mkpath(QFileInfo(scanTo).absolutePath());
            page.save(scanTo, "BMP");
        }
        return m_answers->ask(request);
    }

private:
    MessageBoxPort* m_answers;
};

} // namespace

class DocumentsFromMainFormTest : public InventoryWindowsTest {
protected:
    void SetUp() override
    {
        InventoryWindowsTest::SetUp();
        LoginOutcome login;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(client->logIn(buyer, QString(), login, errors))
            << errors.Display().toStdString();
        program = std::make_unique<ProgramFeatures>(
            *client, [this] { return buyer; }, [] { return nullptr; });
        form = std::make_unique<qevFrmMainForm>(*client, login, program->features());
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        program.reset();
        InventoryWindowsTest::TearDown();
    }

    std::unique_ptr<ProgramFeatures> program;
    std::unique_ptr<qevFrmMainForm> form;
};

TEST_F(DocumentsFromMainFormTest, AddedScanIsFoundAndShown)
{
    const qint64 stock = addCar(QStringLiteral("1HGCM82633A004352"));
    ScanningBoxes scanner(&boxes);
    qevClsDoc expected;
    expected.stocknum = qint32(stock);
    expected.docType = 3;
    QFile::remove(expected.filePath());

    qint32 user = 0;
    QString saveTo;
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&](QWidget* find) {
        WindowTesting::whenModal("qevFrmQueryResults", [&](QWidget* results) {
            WindowTesting::whenModal("qevFrmAddDocument", [&](QWidget* window) {
                auto* add = static_cast<qevFrmAddDocument*>(window);
                user = add->numUser;
                EXPECT_EQ(add->txtStockNum()->text(), QString::number(stock));
                EXPECT_EQ(add->txtVin()->text(), QStringLiteral("1HGCM82633A004352"));
                EXPECT_TRUE(
                    add->txtSaveTo()->text().endsWith(QStringLiteral(" %1.bmp").arg(stock)));
                const int contract = add->cboDocType()->findText(QStringLiteral("Contract"));
                ASSERT_GE(contract, 0);
                add->cboDocType()->setCurrentIndex(contract);
                emit add->cboDocType()->activated(contract);
                saveTo = add->txtSaveTo()->text();
                scanner.scanTo = saveTo;
                WindowTesting::saveScreenshot(*add, QStringLiteral("qevFrmAddDocument.png"));
                QTest::mouseClick(add->cmdAdd(), Qt::LeftButton);
                add->reject();
            });
            QTest::mouseClick(results->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(find->findChild<QPushButton*>(QStringLiteral("cmdSearch")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(form->button(QStringLiteral("cmdAddNewDoc")), Qt::LeftButton);

    EXPECT_EQ(user, buyer);
    EXPECT_EQ(saveTo, expected.filePath());
    EXPECT_TRUE(QFile::exists(expected.filePath()));
    const QStringList added = shownBoxes();
    ASSERT_FALSE(added.isEmpty());
    EXPECT_EQ(added.last(), QStringLiteral("Success!|Document Added."))
        << added.join(u", ").toStdString();

    // View Document: a search by the VIN's end finds the one document.
    bool shown = false;
    bool busyUnderCriteria = false;
    const QString pdf = QDir(PdfText::outputFolder()).filePath(QStringLiteral("document.pdf"));
    WindowTesting::whenModal("qevFrmShowDoc", [&](QWidget* window) {
        QPointer<qevFrmShowDoc> viewer(static_cast<qevFrmShowDoc*>(window));
        EXPECT_FALSE(viewer->cmdPrint()->isEnabled());
        WindowTesting::whenModal("qevfrmDocCriteria", [&](QWidget* criteriaWindow) {
            auto* criteria = static_cast<qevfrmDocCriteria*>(criteriaWindow);
            // The viewer is busy under its criteria window.
            busyUnderCriteria = viewer->cursor().shape() == Qt::WaitCursor;
            viewer->reject();
            busyUnderCriteria = busyUnderCriteria && viewer->isVisible();
            QTest::keyClicks(criteria->txtVin(), QStringLiteral("a004352"));
            EXPECT_EQ(criteria->txtVin()->text(), QStringLiteral("A004352"));
            WindowTesting::saveScreenshot(*criteria, QStringLiteral("qevfrmDocCriteria.png"));
            QTest::mouseClick(criteria->cmdOK(), Qt::LeftButton);
        });
        QTest::mouseClick(viewer->cmdFindDoc(), Qt::LeftButton);
        shown = viewer->currentFile == expected.filePath() && viewer->cmdPrint()->isEnabled() &&
                viewer->fmNoDoc()->isHidden() && !viewer->picPreviewArea()->pixmap().isNull();
        WindowTesting::saveScreenshot(*viewer, QStringLiteral("qevFrmShowDoc.png"));
        // Without a printer the document goes to the PDF file chosen in the
        // print dialog.
        QPrinter& printer = fuvClsProgramPrinter::instance().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        QFile::remove(pdf);
        fuvModPrinting::setPrintDialogHook([&pdf](QPrintDialog& dialog) {
            dialog.printer()->setOutputFileName(pdf);
            return true;
        });
        QTest::mouseClick(viewer->cmdPrint(), Qt::LeftButton);
        fuvModPrinting::setPrintDialogHook({});
        viewer->reject();
    });
    QTest::mouseClick(form->button(QStringLiteral("cmdViewDoc")), Qt::LeftButton);
    EXPECT_TRUE(shown) << shownBoxes().join(u", ").toStdString();
    EXPECT_TRUE(busyUnderCriteria);
    EXPECT_TRUE(QFile::exists(pdf));
    QFile::remove(expected.filePath());
}

// A document may belong to any stay of a car, sold or not: the finder lists
// every deal of the VIN, not only the latest, under its own caption.
TEST_F(DocumentsFromMainFormTest, AddNewDocumentFindsEveryDealOfTheCarUnderTheFindersCaption)
{
    const QString vin = QStringLiteral("1HGCM82633A004352");
    const qint64 first = addCar(vin);
    setSaleType(first, 1);
    const qint64 again = addCar(vin);
    ASSERT_NE(first, again);

    QString caption;
    bool showCurrent = true;
    bool ignoreZero = false;
    QList<qint64> listed;
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&](QWidget* window) {
        auto* find = static_cast<qevFrmQueriesFindVehicle*>(window);
        caption = find->windowTitle();
        showCurrent = find->options.optShowCurrent;
        ignoreZero = find->options.optIngnore0;
        WindowTesting::whenModal("qevFrmQueryResults", [&](QWidget* resultsWindow) {
            auto* results = static_cast<qevFrmQueryResults*>(resultsWindow);
            for (qint32 i = 1; i <= results->deallist()->Count(); ++i)
                listed.append(results->deallist()->item(i).stocknum());
            WindowTesting::saveScreenshot(*results, QStringLiteral("AddNewDocumentResults.png"));
            results->close();
        });
        auto* vinBox = find->findChild<QLineEdit*>(QStringLiteral("mskVin"));
        vinBox->setFocus();
        QTest::keyClicks(vinBox, QStringLiteral("004352"));
        WindowTesting::saveScreenshot(*find, QStringLiteral("AddNewDocumentFinder.png"));
        auto* search = find->findChild<QPushButton*>(QStringLiteral("cmdSearch"));
        search->setFocus();
        QTest::keyClick(search, Qt::Key_Space);
        find->close();
    });
    QPushButton* button = form->button(QStringLiteral("cmdAddNewDoc"));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);

    EXPECT_EQ(caption, QStringLiteral("Find Using Vehicle Description"));
    EXPECT_FALSE(showCurrent);
    EXPECT_TRUE(ignoreZero);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (QList<qint64>{first, again})) << shownBoxes().join(u", ").toStdString();
}

TEST_F(DocumentsFromMainFormTest, DeclinedOverwriteSaysOnlyScanAborted)
{
    const qint64 stock = addCar(QStringLiteral("1HGCM82633A004352"));
    qevClsDoc existing;
    existing.stocknum = qint32(stock);
    existing.docType = 3;
    existing.setDoc(QByteArrayLiteral("old"));
    QDir().mkpath(QFileInfo(existing.filePath()).absolutePath());
    ASSERT_TRUE(existing.addPictureToDirectory());
    boxes.take();

    qevFrmAddDocument window(*client);
    window.numUser = buyer;
    window.txtStockNum()->setText(QString::number(stock));
    window.cboDocType()->setCurrentIndex(window.cboDocType()->findText(QStringLiteral("Contract")));
    window.show();
    boxes.answerNext(MessageBox::Answer::No);
    QTest::mouseClick(window.cmdAdd(), Qt::LeftButton);
    EXPECT_EQ(boxes.take(),
              (QStringList{QStringLiteral("Confirmation Required.|This document already exists, "
                                          "are you sure you wish to erase it?"),
                           QStringLiteral("Aborted.|Scan Aborted. Please try again."),
                           QStringLiteral("Error.|An Error Has Occured: ")}));
    QFile::remove(existing.filePath());
}

// A type chosen by the keys sets the Save To path as a mouse pick does; a
// make chosen by the keys leaves only its own models.
TEST_F(DocumentsFromMainFormTest, ListsFollowEveryChangeOfTheirEntry)
{
    qevFrmAddDocument add(*client);
    add.txtStockNum()->setText(QStringLiteral("77"));
    add.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&add));
    const auto pathOf = [](const QString& type) {
        qevClsDoc chosen;
        chosen.stocknum = 77;
        chosen.StrToType(type);
        return chosen.filePath();
    };
    add.cboDocType()->setCurrentIndex(0);
    EXPECT_EQ(add.txtSaveTo()->text(), pathOf(add.cboDocType()->itemText(0)));
    add.cboDocType()->hidePopup();
    QTest::keyClick(add.cboDocType(), Qt::Key_Down);
    EXPECT_EQ(add.cboDocType()->currentIndex(), 1);
    EXPECT_EQ(add.txtSaveTo()->text(), pathOf(add.cboDocType()->itemText(1)));
    add.close();

    qevClsDocSearch search;
    bool ok = false;
    qevfrmDocCriteria criteria(search, ok);
    criteria.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&criteria));
    ASSERT_EQ(criteria.cboMake()->itemText(2), QStringLiteral("Beta"));
    const auto models = [&criteria] {
        QStringList texts;
        for (int i = 0; i < criteria.cboModel()->count(); ++i)
            texts.append(criteria.cboModel()->itemText(i));
        return texts;
    };
    criteria.cboMake()->setCurrentIndex(2);
    EXPECT_EQ(models(), QStringList{QStringLiteral("Cruiser")});
    criteria.cboMake()->hidePopup();
    QTest::keyClick(criteria.cboMake(), Qt::Key_Up);
    EXPECT_EQ(models(), (QStringList{QStringLiteral("Road Star"), QStringLiteral("Trail")}));
    criteria.close();
}

// The Plates and Vin boxes take capital letters and digits only, a typed
// small letter as its capital, up to 7 and 17 characters; of the control
// keys only Ctrl+C, Ctrl+P and Backspace pass.
TEST_F(DocumentsFromMainFormTest, PlatesAndVinTakeCapitalsAndDigitsUpToTheirLength)
{
    qevClsDocSearch search;
    bool ok = false;
    qevfrmDocCriteria criteria(search, ok);
    criteria.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&criteria));
    QGuiApplication::clipboard()->setText(QStringLiteral("ZZ"));
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* kept;
    } cases[] = {{criteria.txtPlates(), "ab-1 2", "AB12"},
                 {criteria.txtPlates(), "ABCDEFGH", "ABCDEFG"},
                 {criteria.txtVin(), "1hgcm82633a0043529", "1HGCM82633A004352"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed);
        entry.box->clear();
        entry.box->setFocus();
        QTest::keyClicks(entry.box, QString::fromLatin1(entry.typed));
        EXPECT_EQ(entry.box->text(), QString::fromLatin1(entry.kept));
        QTest::keyClick(entry.box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(entry.box->text(), QString::fromLatin1(entry.kept));
        QTest::keyClick(entry.box, Qt::Key_Backspace);
        EXPECT_EQ(entry.box->text(), QString::fromLatin1(entry.kept).chopped(1));
        // Tab leaves the box as in any other box.
        const QString before = entry.box->text();
        QTest::keyClick(entry.box, Qt::Key_Tab);
        EXPECT_NE(criteria.focusWidget(), entry.box);
        EXPECT_EQ(entry.box->text(), before);
    }
    // Escape in either box closes the window.
    criteria.txtVin()->setFocus();
    QTest::keyClick(criteria.txtVin(), Qt::Key_Escape);
    EXPECT_FALSE(criteria.isVisible());
    criteria.close();
}

// The viewer draws the shown document on its page or on the printer; only
// the page shows the file's size.
TEST_F(DocumentsFromMainFormTest, ShowDocDrawsOnThePageOrThePrinter)
{
    const QString picture = QDir(PdfText::outputFolder()).filePath(QStringLiteral("shown.bmp"));
    QImage page(85, 140, QImage::Format_RGB32);
    page.fill(Qt::darkGreen);
    ASSERT_TRUE(page.save(picture, "BMP"));
    qevFrmShowDoc viewer(*client, buyer);
    viewer.currentFile = picture;
    viewer.ShowDoc(qevFrmShowDoc::Target::DrawingArea);
    EXPECT_EQ(viewer.txtFileSize()->text(), qevClsDoc::sizeText(QFileInfo(picture).size()));
    EXPECT_FALSE(viewer.picPreviewArea()->pixmap().isNull());

    const QString pdf = QDir(PdfText::outputFolder()).filePath(QStringLiteral("showdoc.pdf"));
    QFile::remove(pdf);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    viewer.txtFileSize()->setText(QStringLiteral("kept"));
    viewer.ShowDoc(qevFrmShowDoc::Target::Printer);
    printer.setOutputFileName(QString());
    EXPECT_EQ(viewer.txtFileSize()->text(), QStringLiteral("kept"));
    EXPECT_TRUE(QFile::exists(pdf));
    QFile::remove(pdf);
    QFile::remove(picture);
}

// Every list of the add window and of the search criteria opens when it gets
// the focus.
TEST_F(DocumentsFromMainFormTest, TheDocumentListsOpenWhenTheyGetTheFocus)
{
    qevFrmAddDocument add(*client);
    qevClsDocSearch search;
    bool ok = false;
    qevfrmDocCriteria criteria(search, ok);
    const QList<std::pair<QDialog*, QList<QComboBox*>>> windows = {
        {&add, {add.cboDocType()}},
        {&criteria,
         {criteria.cboDocType(), criteria.cboDealType(), criteria.cboMake(), criteria.cboModel()}}};
    for (const auto& [window, lists] : windows) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        for (QComboBox* list : lists) {
            SCOPED_TRACE(list->objectName().toStdString());
            ASSERT_GT(list->count(), 0);
            list->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }));
            list->hidePopup();
        }
        window->close();
    }
}

TEST(DocumentViewerZoom, LevelsAndDragLimits)
{
    EXPECT_DOUBLE_EQ(qevFrmShowDoc::zoomOf(QStringLiteral("  50%")), 0.5);
    EXPECT_DOUBLE_EQ(qevFrmShowDoc::zoomOf(QStringLiteral("  25%")), 0.25);
    EXPECT_DOUBLE_EQ(qevFrmShowDoc::zoomOf(QStringLiteral("200%")), 2.0);
    // A page smaller than the view stays centred wherever it is dragged.
    EXPECT_DOUBLE_EQ(qevFrmShowDoc::limitedPosition(0, 1000, 600), 200);
    EXPECT_DOUBLE_EQ(qevFrmShowDoc::limitedPosition(900, 1000, 600), 200);
    // A larger one goes until its far edge is 120 inside the view.
    EXPECT_DOUBLE_EQ(qevFrmShowDoc::limitedPosition(500, 1000, 3000), 120);
    EXPECT_DOUBLE_EQ(qevFrmShowDoc::limitedPosition(-5000, 1000, 3000), -2120);
}
