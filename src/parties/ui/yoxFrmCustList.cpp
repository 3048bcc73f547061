#include "parties/ui/yoxFrmCustList.h"

#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "common/ui/GridCopyAnchor.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetSortableGrid.h"
#include "printing/ui/fuvModPrintGrid.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace yoxFrmCustListColumns {
struct Column {
    const char16_t* english;
    const char16_t* spanish;
    const char16_t* box; // the check box, null for fixed columns
    const char16_t* boxText;
    const char16_t* boxSpanish;
    bool shown;
};
constexpr Column columns[yoxFrmCustList::columnCount] = {
    {u"Cust ID", u"Cust ID", nullptr, nullptr, nullptr, false},
    {u"MMDD", u"MMDD", nullptr, nullptr, nullptr, false},
    {u"Last Name", u"Apellido", nullptr, nullptr, nullptr, true},
    {u"First Name", u"Nombre", nullptr, nullptr, nullptr, true},
    {u"Company", u"Compañía ", u"chkCompany", u"Company", u"Compañía", false},
    {u"Address", u"Direccion", u"chkStreetAddress", u"Street Address", u"Direccion", false},
    {u"City, State, ZIP", u"Ciudad, Estado, ZIP", u"chkCityStateZIP", u"City, State ZIP",
     u"Ciuad, Estado, ZIP", true},
    {u"Home Phone", u"Tel. Casa", u"chkHomePhone", u"Home Phone", u"Tel. Casa", true},
    {u"Work Phone", u"Tel. Trabajo", u"chkWorkPhone", u"Work Phone", u"Tel. Trabajo", false},
    {u"Other Phone", u"Otro Telephono", u"chkOtherPhone", u"Other Phone", u"Otro telefono", false},
    {u"Fax", u"Fax", u"chkFax", u"Fax", u"Fax", false},
    {u"SSN", u"SSN", u"chkSSN", u"SSN", u"SSN", true},
    {u"DL #", u"DL #", u"chkDL", u"DL #", u"DL #", false},
    {u"DOB", u"DOB", u"chkDOB", u"DOB", u"DOB", true},
};
constexpr int idColumn = 0;
constexpr int monthDayColumn = 1;
constexpr int birthColumn = 13;
} // namespace yoxFrmCustListColumns

namespace {

// The window does not resize its controls: the layout puts them in their
// places once, at the window's opening size, and is then taken away, so a
// resized window leaves every control where it stands.
void placeOnce(QWidget* window, QLayout* layout)
{
    window->ensurePolished();
    layout->activate();
    QList<QPair<QWidget*, QRect>> places;
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        places.append({control, control->geometry()});
    delete layout;
    for (const auto& [control, place] : places)
        control->setGeometry(place);
    window->setMinimumSize(0, 0);
}

} // namespace

yoxFrmCustList::yoxFrmCustList(QWidget* parent) : QDialog(parent)
{
    using yoxFrmCustListColumns::columns;
    setObjectName(QStringLiteral("yoxFrmCustList"));
    setWindowTitle(QStringLiteral("Customer List"));
    auto* label1 = new QLabel(QStringLiteral("Customer Search Results: (Double Click a row for "
                                             "details - Double Click a header Row to sort)"),
                              this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* boxes = new QGridLayout;
    int placed = 0;
    for (int column = 0; column < columnCount; ++column) {
        m_visible.at(std::size_t(column)) = columns[column].shown;
        if (!columns[column].box)
            continue;
        auto* box = new QCheckBox(QString::fromUtf16(columns[column].boxText), this);
        box->setObjectName(QString::fromUtf16(columns[column].box));
        box->setChecked(columns[column].shown);
        connect(box, &QCheckBox::clicked, this,
                [this, column](bool on) { on ? showCol(column) : hideCol(column); });
        boxes->addWidget(box, placed / 5, placed % 5);
        ++placed;
    }
    auto* cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setAutoDefault(false);
    connect(cmdPrint, &QPushButton::clicked, this,
            [this] { fuvModPrintGrid::printGrid(m_mfgCustList, title()); });
    m_lblCount = new QLabel(QStringLiteral("# people"), this);
    m_lblCount->setObjectName(QStringLiteral("lblCount"));
    m_mfgCustList = new QTableWidget(0, columnCount, this);
    m_mfgCustList->setObjectName(QStringLiteral("mfgCustList"));
    m_mfgCustList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_mfgCustList->verticalHeader()->hide();
    m_mfgCustList->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_mfgCustList->installEventFilter(this);
    m_mfgCustList->viewport()->installEventFilter(this);
    m_mfgCustList->horizontalHeader()->viewport()->installEventFilter(this);
    connect(m_mfgCustList->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this] { m_sortColumns.Sort(); });
    connect(m_mfgCustList, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { showDetails(row); });
    m_copyAnchor = GridCopyAnchor::onHeaderGrid(m_mfgCustList);

    auto* top = new QGridLayout;
    top->addWidget(label1, 0, 0, 1, 2);
    top->addLayout(boxes, 1, 0, 2, 1);
    top->addWidget(cmdPrint, 1, 1);
    top->addWidget(m_lblCount, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_mfgCustList);
    resize(900, 480);
    placeOnce(this, layout);
    declareSortColumns();
    if (LanguageSwitch::isSpanish())
        SetSpanish();
    setPersonList(qevClsPersonList());
}

void yoxFrmCustList::SetSpanish()
{
    using yoxFrmCustListColumns::columns;
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(QStringLiteral("Resultados: "));
    findChild<QPushButton*>(QStringLiteral("cmdPrint"))->setText(QStringLiteral("Imprimir"));
    for (const auto& column : columns)
        if (column.box)
            findChild<QCheckBox*>(QString::fromUtf16(column.box))
                ->setText(QString::fromUtf16(column.boxSpanish));
}

yoxFrmCustList::~yoxFrmCustList() = default;

void yoxFrmCustList::declareSortColumns()
{
    using namespace yoxFrmCustListColumns;
    constexpr qint32 textAscending = 5;
    constexpr qint32 textDescending = 6;
    constexpr qint32 genericAscending = 1;
    constexpr qint32 genericDescending = 2;
    m_sortGrid = std::make_unique<TableWidgetSortableGrid>(m_mfgCustList);
    m_sortColumns.setGrid(m_sortGrid.get());
    for (int column = 1; column < birthColumn; ++column)
        m_sortColumns.Add(column, true, textAscending, textDescending);
    // Birthdays sort by month and day, whatever the year.
    m_sortColumns.Add(birthColumn, true, genericAscending, genericDescending, monthDayColumn);
}

void yoxFrmCustList::notePress(int column, QPoint gridPos)
{
    m_sortGrid->setCurrentColumn(column);
    m_sortColumns.MouseDown(float(m_sortGrid->twips(gridPos.x())),
                            float(m_sortGrid->twips(gridPos.y())));
}

QString yoxFrmCustList::title()
{
    return QStringLiteral("Customer List : ") +
           QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
}

void yoxFrmCustList::setPersonList(const qevClsPersonList& persons)
{
    using yoxFrmCustListColumns::columns;
    const bool spanish = LanguageSwitch::isSpanish();
    QStringList headings;
    for (const auto& column : columns)
        headings.append(QString::fromUtf16(spanish ? column.spanish : column.english));
    m_mfgCustList->clear();
    m_mfgCustList->setHorizontalHeaderLabels(headings);
    m_mfgCustList->setRowCount(0);
    for (const auto& person : persons.NewEnum()) {
        const QDate born =
            person->BirthDate().isValid() ? person->BirthDate() : EmptyDates::noDate();
        const qevClsAddress& address = *person->address();
        const QStringList cells{QString::number(person->id()),
                                born.toString(QStringLiteral("MMdd")),
                                person->LastName(),
                                person->FirstName(),
                                person->companyName(),
                                address.Street(),
                                address.City() + QStringLiteral(", ") + address.State() +
                                    QLatin1Char(' ') + address.zip(),
                                person->HomePhone()->Number(),
                                person->WorkPhone()->Number(),
                                person->OtherPhone()->Number(),
                                person->Fax()->Number(),
                                person->SSN(),
                                person->DriversLicense(),
                                ValueText::fromDate(born)};
        const int row = m_mfgCustList->rowCount();
        m_mfgCustList->insertRow(row);
        for (int column = 0; column < columnCount; ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            if (column >= 2)
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            m_mfgCustList->setItem(row, column, item);
        }
    }
    const int count = m_mfgCustList->rowCount();
    m_lblCount->setText(QStringLiteral("(") + QString::number(count) +
                        (count == 1 ? QStringLiteral(" person)") : QStringLiteral(" people)")));
    AutosizeCols(m_mfgCustList);
}

void yoxFrmCustList::hideCol(int column)
{
    m_visible.at(std::size_t(column)) = false;
    AutosizeCols(m_mfgCustList);
}

void yoxFrmCustList::showCol(int column)
{
    m_visible.at(std::size_t(column)) = true;
    AutosizeCols(m_mfgCustList);
}

void yoxFrmCustList::AutosizeCols(QTableWidget* grid, int firstColumn, int lastColumn,
                                  bool checkFonts)
{
    const int first = firstColumn == -1 ? 0 : firstColumn;
    const int last = lastColumn == -1 ? grid->columnCount() - 1 : lastColumn;
    const QFontMetrics windowFont(grid->font());
    auto measure = [&windowFont, checkFonts, grid](const QTableWidgetItem& cell) {
        if (!checkFonts || !cell.data(Qt::FontRole).isValid())
            return windowFont.horizontalAdvance(cell.text());
        QFont font = grid->font();
        font.setBold(cell.font().bold());
        font.setFamily(cell.font().family());
        font.setPointSizeF(cell.font().pointSizeF());
        return QFontMetrics(font).horizontalAdvance(cell.text());
    };
    for (int column = std::max(first, 0); column <= last && column < grid->columnCount();
         ++column) {
        if (column >= columnCount || !m_visible.at(std::size_t(column))) {
            grid->setColumnWidth(column, 0);
            continue;
        }
        const QTableWidgetItem* header = grid->horizontalHeaderItem(column);
        int widest = header ? measure(*header) : 0;
        for (int row = 0; row < grid->rowCount(); ++row)
            if (const QTableWidgetItem* item = grid->item(row, column))
                widest = std::max(widest, measure(*item));
        grid->setColumnWidth(column, widest + windowFont.horizontalAdvance(QLatin1Char('W')));
    }
}

void yoxFrmCustList::sortBy(int column)
{
    const QHeaderView* header = m_mfgCustList->horizontalHeader();
    notePress(column, QPoint(header->sectionViewportPosition(column) + 1, 1));
    m_sortColumns.Sort();
}

void yoxFrmCustList::showDetails(int row)
{
    if (row < 0 || row >= m_mfgCustList->rowCount())
        return;
    m_mfgCustList->setCurrentCell(row, yoxFrmCustListColumns::idColumn);
    qevClsPerson person;
    try {
        person.fromID(m_mfgCustList->item(row, yoxFrmCustListColumns::idColumn)->text().toInt());
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return;
    }
    const qevClsAddress& address = *person.address();
    const QString crlf = QStringLiteral("\r\n");
    const QDate born = person.BirthDate().isValid() ? person.BirthDate() : EmptyDates::noDate();
    const QString text =
        QStringLiteral("Name:") + crlf + person.FirstName() + QLatin1Char(' ') + person.LastName() +
        crlf + crlf + QStringLiteral("Company: ") + person.companyName() + crlf + crlf +
        QStringLiteral("Address: ") + crlf + address.Street() + crlf + address.City() +
        QStringLiteral(", ") + address.State() + QLatin1Char(' ') + address.zip() + crlf + crlf +
        QStringLiteral("Phone: ") + person.Phone()->Number() + crlf +
        QStringLiteral("Home Phone: ") + person.HomePhone()->Number() + crlf +
        QStringLiteral("Work Phone: ") + person.WorkPhone()->Number() + crlf +
        QStringLiteral("Other Phone: ") + person.OtherPhone()->Number() + crlf +
        QStringLiteral("Fax: ") + person.Fax()->Number() + crlf + crlf + QStringLiteral("SSN: ") +
        person.SSN() + crlf + QStringLiteral("TX DL: ") + person.DriversLicense() + crlf +
        QStringLiteral("DOB: ") + ValueText::fromDate(born) + crlf;
    MessageBox::show(text, QStringLiteral("Customer Details"));
}

void yoxFrmCustList::printList(QPagedPaintDevice& device)
{
    fuvModPrintGrid::printGrid(m_mfgCustList, title(), device);
}

bool yoxFrmCustList::eventFilter(QObject* watched, QEvent* event)
{
    // The second press of a double click comes as the double click itself.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const QHeaderView* header = m_mfgCustList->horizontalHeader();
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The heading row lies above the cells: the grid's y counts from it.
        if (watched == header->viewport())
            notePress(header->logicalIndexAt(pos), pos);
        else if (watched == m_mfgCustList->viewport())
            notePress(m_mfgCustList->columnAt(pos.x()), pos + QPoint(0, header->height()));
    }
    if (watched == m_mfgCustList && event->type() == QEvent::KeyPress) {
        if (m_copyAnchor->handleKey(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
