#include "PartiesTestSupport.h"
#include "PartyWindowsFixture.h"
#include "common/LanguageSwitch.h"
#include "parties/PersonSearchRec.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/ui/yoxFrmCustList.h"
#include "parties/ui/yoxFrmCustSearch.h"
#include "platform/DbConnection.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class CustomerBrowseTest : public PartyWindowsFixture {
protected:
    void SetUp() override
    {
        add(u"Ann"_s, u"Smith"_s, QDate(1980, 12, 20), u"(512) 555-0101"_s, {});
        add(u"Bo"_s, u"smalley"_s, QDate(1975, 1, 5), {}, {});
        add(u"Cy"_s, u"Osmond"_s, QDate(1984, 2, 29), {}, u"(903) 555-7777"_s);
        add(u"Di"_s, u"Nodate"_s, QDate(1900, 1, 1), {}, {});
        add(u"Ed"_s, u"Feb"_s, QDate(1984, 2, 2), {}, {});
        add(u"Flo"_s, u"June"_s, QDate(1990, 6, 15), {}, {});
    }
    void add(const QString& first, const QString& last, const QDate& born, const QString& work,
             const QString& fax)
    {
        const qint32 id = addCustomer(first, last);
        db.connect()->execute(
            u"UPDATE tblPerson SET Date_of_Birth = ?, Work_Phone_Number = ?, fax = ? "
            u"WHERE ID = ?"_s,
            {born, work, fax, id});
    }
    static QStringList lastNames(const qevClsPersonList& list) { return lastNamesOf(list); }
};

} // namespace

TEST_F(CustomerBrowseTest, TheSearchWindowsCriteriaFindTheRightCustomers)
{
    struct Case {
        const char* what;
        std::function<void(yoxFrmCustSearch&)> set;
        QStringList found; // ordered by last name, then first name
    };
    auto box = [](yoxFrmCustSearch& w, const QString& name) {
        return w.findChild<QLineEdit*>(name);
    };
    auto date = [](yoxFrmCustSearch& w, const QString& name) {
        return w.findChild<QDateEdit*>(name);
    };
    auto choose = [](yoxFrmCustSearch& w, const QString& name) {
        w.findChild<QRadioButton*>(name)->setChecked(true);
    };
    const QList<Case> cases{
        // A new database holds an empty customer and the administrator's person.
        {"nothing",
         [](yoxFrmCustSearch&) {},
         {QString(), u"Administrator"_s, u"Feb"_s, u"June"_s, u"Nodate"_s, u"Osmond"_s,
          u"smalley"_s, u"Smith"_s}},
        {"Sm",
         [&](yoxFrmCustSearch& w) { box(w, u"txtLastName"_s)->setText(u"Sm"_s); },
         {u"smalley"_s, u"Smith"_s}},
        {"555 in a phone, not the fax",
         [&](yoxFrmCustSearch& w) { box(w, u"txtPhone"_s)->setText(u"555"_s); },
         {u"Smith"_s}},
        {"20 Dec to 5 Jan wraps",
         [&](yoxFrmCustSearch& w) {
             choose(w, u"optBDBetween"_s);
             date(w, u"dtpBirthdayFrom"_s)->setDate(QDate(2026, 12, 20));
             date(w, u"dtpBirthdayTo"_s)->setDate(QDate(2027, 1, 5));
         },
         {u"smalley"_s, u"Smith"_s}},
        {"29 Feb between 28 Feb and 1 Mar",
         [&](yoxFrmCustSearch& w) {
             choose(w, u"optBDBetween"_s);
             date(w, u"dtpBirthdayFrom"_s)->setDate(QDate(2026, 2, 28));
             date(w, u"dtpBirthdayTo"_s)->setDate(QDate(2026, 3, 1));
         },
         {u"Osmond"_s}},
        {"During February, never without a birth date",
         [&](yoxFrmCustSearch& w) {
             w.findChild<QComboBox*>(u"cboMonth"_s)->setCurrentIndex(1);
             choose(w, u"optBDMonth"_s);
         },
         {u"Feb"_s, u"Osmond"_s}},
        {"During January excludes 1/1/1900",
         [&](yoxFrmCustSearch& w) {
             w.findChild<QComboBox*>(u"cboMonth"_s)->setCurrentIndex(0);
             choose(w, u"optBDMonth"_s);
         },
         {u"smalley"_s}},
        {"specific year span holding 1/1/1900",
         [&](yoxFrmCustSearch& w) {
             choose(w, u"optBDBetweenYear"_s);
             date(w, u"dtpBirthdayYearFrom"_s)->setDate(QDate(1899, 12, 1));
             date(w, u"dtpBirthdayYearTo"_s)->setDate(QDate(1900, 2, 1));
         },
         {u"Administrator"_s, u"Nodate"_s}},
        {"specific year 2 Feb to 3 Oct 1984",
         [&](yoxFrmCustSearch& w) {
             choose(w, u"optBDBetweenYear"_s);
             date(w, u"dtpBirthdayYearFrom"_s)->setDate(QDate(1984, 2, 2));
             date(w, u"dtpBirthdayYearTo"_s)->setDate(QDate(1984, 10, 3));
         },
         {u"Feb"_s, u"Osmond"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        yoxFrmCustSearch window;
        c.set(window);
        qevClsPersonList found;
        ASSERT_TRUE(found.DBSearch(window.criteria()));
        EXPECT_EQ(lastNames(found), c.found);
    }
}

TEST_F(CustomerBrowseTest, FocusOnTheMonthListChoosesDuring)
{
    yoxFrmCustSearch window;
    window.show();
    QApplication::setActiveWindow(&window);
    window.findChild<QComboBox*>(u"cboMonth"_s)->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(window.findChild<QRadioButton*>(u"optBDMonth"_s)->isChecked());
    saveScreenshot(window, u"yoxFrmCustSearch.png"_s);
}

TEST_F(CustomerBrowseTest, PickerLimitsFollowTheUsersChangeOnlyAndTheAndLabelsCarryTheirNames)
{
    yoxFrmCustSearch window;
    for (const char16_t* name : {u"Label10", u"Label13"}) {
        auto* label = window.findChild<QLabel*>(QString::fromUtf16(name));
        ASSERT_TRUE(label) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(label->text(), u"and"_s);
    }
    auto* yearFrom = window.findChild<QDateEdit*>(u"dtpBirthdayYearFrom"_s);
    auto* yearTo = window.findChild<QDateEdit*>(u"dtpBirthdayYearTo"_s);
    const QDate latestFrom = yearFrom->maximumDate();
    // A From later than To moves To up to it; that move is the window's, so
    // it puts no limit on From.
    const QDate later = yearTo->date().addYears(1);
    yearFrom->setDate(later);
    EXPECT_EQ(yearTo->minimumDate(), later);
    EXPECT_EQ(yearTo->date(), later);
    EXPECT_EQ(yearFrom->maximumDate(), latestFrom);
    yearFrom->setDate(later.addYears(1));
    EXPECT_EQ(yearFrom->date(), later.addYears(1));
    EXPECT_TRUE(window.findChild<QRadioButton*>(u"optBDBetweenYear"_s)->isChecked());
}

TEST_F(CustomerBrowseTest, TheBrowseWindowsTakeTheirSpanishCaptions)
{
    LanguageSwitch::setSpanish(true);
    yoxFrmCustSearch search;
    yoxFrmCustList list;
    LanguageSwitch::setSpanish(false);
    const struct {
        QWidget* window;
        const char16_t* control;
        QString text;
    } cases[] = {
        {&search, u"Label3", u"Nombre/Apellido"_s},
        {&search, u"Label2", u"Compañía"_s},
        {&search, u"Label5", u"Direccion"_s},
        {&search, u"Label6", u"Ciudad/Estado/ZIP"_s},
        {&search, u"Label7", u"Telefono"_s},
        {&search, u"Label8", u"SSN:"_s},
        {&search, u"Frame1", u"Fecha de Nacimiento"_s},
        {&search, u"optBDNone", u"Cualqeuera"_s},
        {&search, u"optBDMonth", u"During:"_s},
        {&search, u"optBDBetween", u"Durante (Cualqeier Año)"_s},
        {&search, u"optBDBetweenYear", u"Entre (Año especifico)"_s},
        {&search, u"btnSearch", u"Buscar"_s},
        {&list, u"Label1", u"Resultados: "_s},
        {&list, u"cmdPrint", u"Imprimir"_s},
        {&list, u"chkStreetAddress", u"Direccion"_s},
        {&list, u"chkCityStateZIP", u"Ciuad, Estado, ZIP"_s},
        {&list, u"chkCompany", u"Compañía"_s},
        {&list, u"chkHomePhone", u"Tel. Casa"_s},
        {&list, u"chkWorkPhone", u"Tel. Trabajo"_s},
        {&list, u"chkOtherPhone", u"Otro telefono"_s},
        {&list, u"chkFax", u"Fax"_s},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.control);
        SCOPED_TRACE(name.toStdString());
        QWidget* control = c.window->findChild<QWidget*>(name);
        ASSERT_TRUE(control);
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            shown = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            shown = frame->title();
        EXPECT_EQ(shown, c.text);
    }
    EXPECT_EQ(search.windowTitle(), u"Search Customers"_s);
    EXPECT_EQ(list.windowTitle(), u"Customer List"_s);
}

TEST_F(CustomerBrowseTest, SearchOpensTheListAndTheCriteriaStay)
{
    yoxFrmCustSearch window;
    window.show();
    window.findChild<QLineEdit*>(u"txtLastName"_s)->setText(u"Smith"_s);
    QString count;
    whenModal("yoxFrmCustList", [&count](QWidget* list) {
        count = list->findChild<QLabel*>(u"lblCount"_s)->text();
        list->close();
    });
    QTest::mouseClick(window.findChild<QPushButton*>(u"btnSearch"_s), Qt::LeftButton);
    EXPECT_EQ(count, u"(1 person)"_s);
    EXPECT_EQ(window.findChild<QLineEdit*>(u"txtLastName"_s)->text(), u"Smith"_s);
}

TEST_F(CustomerBrowseTest, TheListShowsCountsBirthdaysSortsCopiesAndPrints)
{
    qevClsPersonList found;
    ASSERT_TRUE(found.DBSearch(PersonSearchRec{}));
    yoxFrmCustList list;
    list.setPersonList(found);
    list.show();
    QTableWidget* grid = list.grid();
    EXPECT_EQ(list.findChild<QLabel*>(u"lblCount"_s)->text(), u"(8 people)"_s);
    EXPECT_EQ(grid->columnWidth(0), 0);
    EXPECT_EQ(grid->columnWidth(1), 0);
    const int smalley = 6; // "", Administrator, Feb, June, Nodate, Osmond, smalley, Smith
    EXPECT_EQ(grid->item(smalley, 2)->text(), u"smalley"_s);
    EXPECT_EQ(grid->item(smalley, 1)->text(), u"0105"_s);
    EXPECT_EQ(grid->item(4, 1)->text(), u"0101"_s);
    EXPECT_EQ(grid->item(smalley, 6)->text(), u", TX "_s);
    // Birth dates keep their century: "no date" reads 1/1/1900.
    EXPECT_EQ(grid->item(smalley, 13)->text(), u"1/5/1975"_s);
    EXPECT_EQ(grid->item(4, 13)->text(), u"1/1/1900"_s);
    saveScreenshot(list, u"yoxFrmCustList.png"_s);

    list.sortBy(13); // DOB: by month and day, whatever the year
    QStringList order;
    for (int row = 0; row < grid->rowCount(); ++row)
        order.append(grid->item(row, 2)->text());
    EXPECT_EQ(order, (QStringList{QString(), u"Administrator"_s, u"Nodate"_s, u"smalley"_s,
                                  u"Feb"_s, u"Osmond"_s, u"June"_s, u"Smith"_s}));
    list.sortBy(13);
    EXPECT_EQ(grid->item(0, 2)->text(), u"Smith"_s);

    list.findChild<QCheckBox*>(u"chkSSN"_s)->click();
    EXPECT_EQ(grid->columnWidth(11), 0);
    list.findChild<QCheckBox*>(u"chkSSN"_s)->click();
    EXPECT_GT(grid->columnWidth(11), 0);

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines =
        QApplication::clipboard()->text().split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_TRUE(lines.first().startsWith(u"Last Name\tFirst Name"_s))
        << lines.first().toStdString();
    EXPECT_FALSE(lines.first().contains(u"Cust ID"_s));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"list.pdf"_s);
    {
        QPdfWriter writer(pdf);
        list.printList(writer);
    }
    QProcess text;
    text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(
        printed.contains(u"Customer List : "_s + QDate::currentDate().toString(u"MM/dd/yyyy"_s)));
    EXPECT_TRUE(printed.contains(u"smalley"_s));
    EXPECT_FALSE(printed.contains(u"Cust ID"_s));
    EXPECT_FALSE(printed.contains(u"MMDD"_s));
}

TEST_F(CustomerBrowseTest, ColumnWidthsAreSetOverTheColumnsAskedAndInEachCellsFontWhenAsked)
{
    qevClsPersonList found;
    ASSERT_TRUE(found.DBSearch(PersonSearchRec{}));
    yoxFrmCustList list;
    list.setPersonList(found);
    QTableWidget* grid = list.grid();
    const int lastName = grid->columnWidth(2);
    const int firstName = grid->columnWidth(3);
    ASSERT_GT(lastName, 0);
    for (const int column : {2, 3, 6})
        grid->setColumnWidth(column, 400);
    // Only the columns from the first to the last asked are sized.
    list.AutosizeCols(grid, 2, 3);
    EXPECT_EQ(grid->columnWidth(2), lastName);
    EXPECT_EQ(grid->columnWidth(3), firstName);
    EXPECT_EQ(grid->columnWidth(6), 400);
    list.AutosizeCols(grid, 6);
    EXPECT_LT(grid->columnWidth(6), 400);
    EXPECT_EQ(grid->columnWidth(0), 0); // hidden columns stay shut

    // With the font check each cell is measured in its own font.
    QFont big = grid->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() * 4);
    grid->item(0, 2)->setText(u"Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"_s);
    grid->item(0, 2)->setFont(big);
    grid->setCurrentCell(3, 4);
    list.AutosizeCols(grid, 2, 2, false);
    const int plain = grid->columnWidth(2);
    list.AutosizeCols(grid, 2, 2, true);
    EXPECT_GT(grid->columnWidth(2), plain);
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(grid->currentColumn(), 4);
}

TEST_F(CustomerBrowseTest, DoubleClickingARowShowsThatCustomersDetails)
{
    qevClsPersonList found;
    PersonSearchRec onlySmith;
    onlySmith.lastName = u"Smith"_s;
    ASSERT_TRUE(found.DBSearch(onlySmith));
    yoxFrmCustList list;
    list.setPersonList(found);
    list.show();
    EXPECT_EQ(list.findChild<QLabel*>(u"lblCount"_s)->text(), u"(1 person)"_s);
    QTableWidget* grid = list.grid();
    const QRect cell = grid->visualItemRect(grid->item(0, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, u"Customer Details"_s);
    EXPECT_TRUE(boxes.shown().first().text.startsWith(u"Name:\r\nAnn Smith\r\n"_s));
    EXPECT_TRUE(boxes.shown().first().text.contains(u"Work Phone: (512) 555-0101\r\n"_s));
    EXPECT_TRUE(boxes.shown().first().text.endsWith(u"DOB: 12/20/1980\r\n"_s));
}

// Ctrl+C copies the block from the cell where a mouse button last went
// down, heading row counted as the grid counts it: the same block however
// it was selected and however often it is copied, from the right button's
// cell too; Ctrl+A selects from that cell to the last one.
TEST_F(CustomerBrowseTest, TheListCopiesTheSelectedBlockFromWhereTheButtonWentDown)
{
    qevClsPersonList found;
    ASSERT_TRUE(found.DBSearch(PersonSearchRec{}));
    yoxFrmCustList list;
    list.setPersonList(found);
    list.show();
    QApplication::setActiveWindow(&list);
    QTableWidget* grid = list.grid();
    const auto press = [grid](int row, int column, Qt::MouseButton button = Qt::LeftButton,
                              Qt::KeyboardModifiers modifiers = {}) {
        const QRect cell = grid->visualItemRect(grid->item(row, column));
        QTest::mouseClick(grid->viewport(), button, modifiers, cell.center());
    };
    const auto ctrlC = [grid] {
        QApplication::clipboard()->clear();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    };
    const auto line = [grid](int row, int first, int last) -> QString {
        QStringList cells;
        for (int column = first; column <= last; ++column)
            if (grid->columnWidth(column) > 0) // hidden columns are left out
                cells << grid->item(row, column)->text();
        return cells.join(u'\t') + u"\r\n"_s;
    };
    const QString block = u"Last Name\tFirst Name\r\n"_s + line(2, 2, 3) + line(3, 2, 3);

    press(2, 2);
    press(3, 3, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(ctrlC(), block);
    EXPECT_EQ(ctrlC(), block) << "copied a second time";

    press(3, 3);
    press(2, 2, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(ctrlC(), block) << "selected upwards";
    EXPECT_EQ(ctrlC(), block) << "selected upwards, copied a second time";

    press(4, 2, Qt::RightButton);
    EXPECT_EQ(ctrlC(), QString(u"Last Name\r\n"_s + line(4, 2, 2))) << "right button";

    press(6, 2);
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    const int lastColumn = grid->columnCount() - 1;
    const QString fromSixOn = ctrlC();
    EXPECT_TRUE(fromSixOn.endsWith(line(6, 2, lastColumn) + line(7, 2, lastColumn)))
        << fromSixOn.toStdString();
    EXPECT_EQ(fromSixOn.count(u"\r\n"_s), 3);
}

// The window does not resize its controls: a larger or smaller window keeps
// every control where it was, at its size.
TEST_F(CustomerBrowseTest, ResizingTheListWindowLeavesItsControlsInPlace)
{
    yoxFrmCustList list;
    list.show();
    QApplication::processEvents();
    const QStringList names{u"Label1"_s, u"cmdPrint"_s, u"lblCount"_s, u"mfgCustList"_s,
                            u"chkHomePhone"_s};
    QList<QRect> before;
    QList<QWidget*> controls;
    for (const QString& name : names) {
        auto* control = list.findChild<QWidget*>(name);
        if (!control)
            continue;
        controls << control;
        before << control->geometry();
    }
    ASSERT_GE(controls.size(), 4);
    for (const QSize size : {list.size() + QSize(300, 200), list.size() - QSize(200, 100)}) {
        list.resize(size);
        QApplication::processEvents();
        for (qsizetype i = 0; i < controls.size(); ++i)
            EXPECT_EQ(controls.at(i)->geometry(), before.at(i))
                << controls.at(i)->objectName().toStdString();
    }
}
