#include "contract/ui/fuvFrmEnterTradeIn.h"

// The window's widgets and their Spanish captions; the behaviour is in
// fuvFrmEnterTradeIn.cpp.

#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInKeys.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/fuvClsVehicle.h"
#include "contract/ui/fuvFrmWizardNavigation.h"
#include "controls/KeyRuleFilter.h"
#include "controls/PromptedLineEdit.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

namespace fuvFrmEnterTradeInKeys {

// The boxes' masks take a letter or a digit in each place, letters as
// capitals, up to their length; control keys (copy, paste, backspace) do
// what a box does with them.
std::optional<char16_t> maskedKey(std::optional<QChar> typed, char16_t code)
{
    if (code < 32 || code == 127)
        return code;
    if (!typed || !(typed->isDigit() || (*typed >= u'A' && *typed <= u'Z')))
        return std::nullopt;
    return typed->unicode();
}

std::optional<char16_t> vinKey(char16_t code, const QString&)
{
    return maskedKey(fuvClsTradeInKeys::vinKey(QChar(code)), code);
}

std::optional<char16_t> plateKey(char16_t code, const QString&)
{
    return maskedKey(fuvClsTradeInKeys::plateKey(QChar(code)), code);
}

} // namespace fuvFrmEnterTradeInKeys

namespace {

fuvCtlNumberBox* enterTradeInNumberBox(QWidget* parent, const char* name, const QString& format,
                                       double max)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDataFormat(format);
    box->setMin(0);
    box->setMax(max);
    box->setFixedHeight(24);
    box->setMinimumWidth(90);
    return box;
}

} // namespace

void fuvFrmEnterTradeIn::SetSpanish()
{
    const struct {
        const char* name;
        const char* text;
    } captions[] = {
        {"lblBuyerDetails", "Entre datos de cada uno de los intercambios.  Los datos del Primer "
                            "Intercambio se imprimiran en el contrato"},
        {"fraTradeInDetails", "Datos del Intercambio"},
        {"lblTradeInYear", "A\u00f1o"},
        {"lblTradeInMake", "Marca"},
        {"lblTradeInModel", "Modelo"},
        {"lblTradeInBody", "Carroceria"},
        {"lblTradeInColors", "Color(es)"},
        {"lblTradeInFeatures", "Caracteristicas"},
        {"lblTradeInPlates", "Placas"},
        {"lblTradeInTitle", "Titulo"},
        {"lblTradeInTitleRemarks", "Titulo - Comentarios"},
        {"lblTradeInRegistration", "Registro"},
        {"lblTradeInInspection", "Inspecci\u00f3n"},
        {"lblTradeInMileage", "Millas"},
        {"lblTradeInStockId", "Acci\u00f3n de ID"},
        {"lblBlueBook", "Libro Azul"},
        {"lblTradeInCredit", "Credito"},
        {"lblTradeInPayoff", "Saldo"},
        {"lblNetTradeInCredit", "Credito Neto"},
        {"cmdAddTradeIn", "Agregar a Intercambio"},
        {"fraTradeInList", "Lista de Intercambios"},
        {"lblNetCredit", "Credito Neto"},
        {"cmdEditTradeIn", "Editar"},
        {"cmdRemoveTradeIn", "Borrar"},
        {"cmdMoveUp", "Arriba"},
        {"cmdMoveDown", "Abajo"},
        {"cmdBack", "Regresar"},
        {"cmdNext", "Siguiente"},
        {"cmdClose", "Cerrar"},
        {"cmdEditContract", "Editar Contrato"},
    };
    for (const auto& caption : captions) {
        const QString text = QString::fromUtf8(caption.text);
        QWidget* control = findChild<QWidget*>(QString::fromLatin1(caption.name));
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QPushButton*>(control))
            button->setText(text);
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            frame->setTitle(text);
    }
    flxTradeInList->setHorizontalHeaderLabels(
        {QString::fromUtf8("A\u00f1o"), QStringLiteral("Marca"), QStringLiteral("Modelo"),
         QStringLiteral("Color(es)"), QStringLiteral("Placas"), QStringLiteral(" VIN"),
         QStringLiteral("Credito Neto")});
}

fuvFrmEnterTradeIn::~fuvFrmEnterTradeIn()
{
    disconnect(m_tradeInConnection);
    disconnect(m_contractConnection);
    disconnect(m_listConnection);
    // The boxes lose the focus only while the page is taken down, after the
    // trade-in their leaving handlers update is gone: they run none.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void fuvFrmEnterTradeIn::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* instructions = new QLabel(QStringLiteral("Enter details for each Trade-In.  Details of "
                                                   "the first listed Trade-In will be printed on "
                                                   "the contract."),
                                    this);
    instructions->setObjectName(QStringLiteral("lblBuyerDetails"));
    layout->addWidget(instructions);
    auto* body = new QHBoxLayout;
    body->addWidget(buildDetails(), 3);
    body->addWidget(buildList(), 2);
    layout->addLayout(body, 1);
    const fuvFrmWizardNavigation navigation(this, QStringLiteral("&Next >"));
    cmdEditContract = navigation.cmdEditContract;
    cmdBack = navigation.cmdBack;
    cmdNext = navigation.cmdNext;
    cmdClose = navigation.cmdClose;
    layout->addLayout(navigation.row);
    navigation.connectEditContract(this, [this] { return contractWizard(); });
    setBackButton(cmdBack);
    resize(1000, 600);

    connect(cmdBack, &QPushButton::clicked, this, [this] {
        clearMarks();
        if (auto* wizard = contractWizard())
            wizard->ShowPrev();
    });
    connect(cmdNext, &QPushButton::clicked, this, [this] {
        if (offerToAddTradeIn())
            return;
        clearMarks();
        if (auto* wizard = contractWizard())
            wizard->ShowNext();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        clearMarks();
        if (auto* wizard = contractWizard())
            wizard->Finish();
    });
}

QWidget* fuvFrmEnterTradeIn::buildDetails()
{
    auto* frame = new QGroupBox(QStringLiteral(" Trade-In Details"), this);
    frame->setObjectName(QStringLiteral("fraTradeInDetails"));
    fraTradeInDetails = frame;
    auto* grid = new QGridLayout(frame);
    int row = 0;
    const auto label = [&](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, frame);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto place = [&](QLabel* caption, QWidget* input, int column = 0) {
        grid->addWidget(caption, row, column);
        grid->addWidget(input, row, column + 1);
    };
    const auto combo = [&](const char* name) {
        auto* c = new QComboBox(frame);
        c->setObjectName(QString::fromLatin1(name));
        connect(c, &QComboBox::activated, this, [this, c] { comboClicked(c); });
        // A value the list does not offer stands in the box as its text.
        QPalette palette = c->palette();
        palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::ButtonText));
        c->setPalette(palette);
        return c;
    };
    numTradeInYear = enterTradeInNumberBox(frame, "numTradeInYear", QStringLiteral("yyyy"), 9999);
    numTradeInYear->setMax(QDate::currentDate().year() + 1);
    cboTradeInMake = combo("cboTradeInMake");
    cboTradeInModel = combo("cboTradeInModel");
    cboTradeInBody = combo("cboTradeInBody");
    cboTradeInTitle = combo("cboTradeInTitle");
    lblTradeInMake = label("lblTradeInMake", QStringLiteral(" Make"));
    lblTradeInModel = label("lblTradeInModel", QStringLiteral(" Model"));
    lblTradeInBody = label("lblTradeInBody", QStringLiteral(" Body"));
    lblTradeInTitle = label("lblTradeInTitle", QStringLiteral(" Title"));
    lblTradeInColors = label("lblTradeInColors", QStringLiteral(" Colors"));
    lblTradeInVin = label("lblTradeInVin", QStringLiteral(" VIN"));
    lblTradeInMileage = label("lblTradeInMileage", QStringLiteral(" Mileage"));
    place(label("lblTradeInYear", QStringLiteral(" Year")), numTradeInYear);
    place(lblTradeInMake, cboTradeInMake, 2);
    ++row;
    place(lblTradeInModel, cboTradeInModel);
    place(lblTradeInBody, cboTradeInBody, 2);
    ++row;
    lstTradeInColors = new QListWidget(frame);
    lstTradeInColors->setObjectName(QStringLiteral("lstTradeInColors"));
    lstTradeInFeatures = new QListWidget(frame);
    lstTradeInFeatures->setObjectName(QStringLiteral("lstTradeInFeatures"));
    for (QListWidget* checks : {lstTradeInColors, lstTradeInFeatures}) {
        checks->setMaximumHeight(90);
        connect(checks, &QListWidget::itemChanged, this,
                [this, checks](QListWidgetItem* item) { checkChanged(checks, checks->row(item)); });
    }
    place(lblTradeInColors, lstTradeInColors);
    place(label("lblTradeInFeatures", QStringLiteral(" Features")), lstTradeInFeatures, 2);
    ++row;
    mskTradeInPlates = new PromptedLineEdit(7, u'_', frame);
    mskTradeInPlates->setObjectName(QStringLiteral("mskTradeInPlates"));
    mskTradeInVin = new PromptedLineEdit(17, u'_', frame);
    mskTradeInVin->setObjectName(QStringLiteral("mskTradeInVin"));
    KeyRuleFilter::install(mskTradeInPlates, fuvFrmEnterTradeInKeys::plateKey);
    KeyRuleFilter::install(mskTradeInVin, fuvFrmEnterTradeInKeys::vinKey);
    for (QLineEdit* box : {mskTradeInPlates, mskTradeInVin})
        box->installEventFilter(this);
    place(label("lblTradeInPlates", QStringLiteral(" Plates")), mskTradeInPlates);
    place(lblTradeInVin, mskTradeInVin, 2);
    ++row;
    txtTradeInTitleRemarks = new QLineEdit(frame);
    txtTradeInTitleRemarks->setObjectName(QStringLiteral("txtTradeInTitleRemarks"));
    place(lblTradeInTitle, cboTradeInTitle);
    place(label("lblTradeInTitleRemarks", QStringLiteral(" Title Remarks")), txtTradeInTitleRemarks,
          2);
    ++row;
    dtpTradeInRegistration = new QDateEdit(frame);
    dtpTradeInRegistration->setObjectName(QStringLiteral("dtpTradeInRegistration"));
    dtpTradeInInspection = new QDateEdit(frame);
    dtpTradeInInspection->setObjectName(QStringLiteral("dtpTradeInInspection"));
    for (QDateEdit* picker : {dtpTradeInRegistration, dtpTradeInInspection}) {
        picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        picker->setCalendarPopup(true);
        connect(picker, &QDateEdit::editingFinished, this, [this, picker] {
            // The picker's own parser takes a half-typed field.
            picker->interpretText();
            m_updating = true;
            if (picker == dtpTradeInRegistration)
                m_tradeIn->vehicle()->setRegistration(picker->date());
            else
                m_tradeIn->vehicle()->setInspection(picker->date());
            m_updating = false;
        });
    }
    place(label("lblTradeInRegistration", QStringLiteral(" Registration")), dtpTradeInRegistration);
    place(label("lblTradeInInspection", QStringLiteral(" Inspection")), dtpTradeInInspection, 2);
    ++row;
    numTradeInMileage =
        enterTradeInNumberBox(frame, "numTradeInMileage", QStringLiteral("#,##0"), 9999999);
    txtTradeInStockId = new QLineEdit(frame);
    txtTradeInStockId->setObjectName(QStringLiteral("txtTradeInStockId"));
    place(lblTradeInMileage, numTradeInMileage);
    place(label("lblTradeInStockId", QStringLiteral(" Stock ID")), txtTradeInStockId, 2);
    ++row;
    numTradeInBlueBook =
        enterTradeInNumberBox(frame, "numTradeInBlueBook", QStringLiteral("#,##0.00"), 999999);
    numTradeInCredit =
        enterTradeInNumberBox(frame, "numTradeInCredit", QStringLiteral("#,##0.00"), 999999);
    place(label("lblBlueBook", QStringLiteral(" Blue Book")), numTradeInBlueBook);
    place(label("lblTradeInCredit", QStringLiteral(" Credit")), numTradeInCredit, 2);
    ++row;
    numTradeInPayoff =
        enterTradeInNumberBox(frame, "numTradeInPayoff", QStringLiteral("#,##0.00"), 999999);
    numNetTradeInCredit =
        enterTradeInNumberBox(frame, "numNetTradeInCredit", QStringLiteral("#,##0.00"), 999999);
    numNetTradeInCredit->setMin(-999999);
    numNetTradeInCredit->setEnabled(false);
    place(label("lblTradeInPayoff", QStringLiteral(" Payoff")), numTradeInPayoff);
    place(label("lblNetTradeInCredit", QStringLiteral(" Net Credit")), numNetTradeInCredit, 2);
    ++row;
    cmdPayoffCompany = new QPushButton(QStringLiteral("&Payoff to"), frame);
    cmdPayoffCompany->setObjectName(QStringLiteral("cmdPayoffCompany"));
    txtPayoffCompany = new QLineEdit(frame);
    txtPayoffCompany->setObjectName(QStringLiteral("txtPayoffCompany"));
    txtPayoffCompany->setReadOnly(true);
    cboPayoffAccount = new QComboBox(frame);
    cboPayoffAccount->setObjectName(QStringLiteral("cboPayoffAccount"));
    grid->addWidget(cmdPayoffCompany, row, 0);
    grid->addWidget(txtPayoffCompany, row, 1);
    Label1 = new QLabel(QStringLiteral("from"), frame);
    Label1->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(Label1, row, 2);
    grid->addWidget(cboPayoffAccount, row++, 3);
    cmdAddTradeIn = new QPushButton(QStringLiteral("&Add to Trade-In List"), frame);
    cmdAddTradeIn->setObjectName(QStringLiteral("cmdAddTradeIn"));
    grid->addWidget(cmdAddTradeIn, row++, 3);
    grid->setRowStretch(row, 1);

    connect(numTradeInYear, &fuvCtlNumberBox::Change, this, [this] { yearChanged(); });
    numTradeInYear->textBox()->installEventFilter(this);
    for (QComboBox* box : {cboTradeInMake, cboTradeInModel, cboTradeInBody, cboTradeInTitle})
        box->installEventFilter(this);
    // Marked at every change of the text, typed or put in by the page's refresh.
    connect(mskTradeInVin, &QLineEdit::textChanged, this, [this](const QString& text) {
        fuvFrmEnterTradeIn::markField(lblTradeInVin, m_tradeIn->vehicle()->ValidVin(text));
    });
    connect(mskTradeInVin, &QLineEdit::editingFinished, this, [this] { vinLeft(); });
    // The plates rule runs on every focus loss (the page's event filter).
    mskTradeInPlates->installEventFilter(this);
    mskTradeInVin->installEventFilter(this);
    connect(txtTradeInTitleRemarks, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_tradeIn->vehicle()->setTitleRemarks(text); });
    connect(txtTradeInStockId, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_tradeIn->vehicle()->setStockId(text); });
    connect(numTradeInMileage, &fuvCtlNumberBox::Change, this,
            [this] { m_tradeIn->vehicle()->setMileage(numTradeInMileage->value()); });
    connect(numTradeInBlueBook, &fuvCtlNumberBox::Change, this,
            [this] { m_tradeIn->setBlueBook(numTradeInBlueBook->value()); });
    connect(numTradeInCredit, &fuvCtlNumberBox::Change, this,
            [this] { m_tradeIn->setCredit(numTradeInCredit->value()); });
    connect(numTradeInPayoff, &fuvCtlNumberBox::Change, this, [this] { payoffChanged(); });
    connect(cmdPayoffCompany, &QPushButton::clicked, this, [this] { askPayoffCompany(); });
    connect(cboPayoffAccount, &QComboBox::activated, this, [this](int index) {
        m_tradeIn->setPayoffAccountKey(index < 0 ? -1 : cboPayoffAccount->itemData(index).toInt());
    });
    connect(cmdAddTradeIn, &QPushButton::clicked, this, [this] { addTradeIn(); });
    return frame;
}

void fuvFrmEnterTradeIn::layoutTradeInGrid()
{
    // Year, make, model, colours, plates, VIN and net credit, in twips: the
    // VIN column takes seventeen characters.
    const int widths[] = {480, 1080, 1080, 1560, 825, 2145, 960};
    for (int column = 0; column < 7; ++column)
        flxTradeInList->setColumnWidth(column, fuvModControls::twipsToPixelsX(widths[column]));
}

QWidget* fuvFrmEnterTradeIn::buildList()
{
    auto* frame = new QGroupBox(QStringLiteral(" Trade-In List"), this);
    frame->setObjectName(QStringLiteral("fraTradeInList"));
    fraTradeInList = frame;
    auto* box = new QVBoxLayout(frame);
    flxTradeInList = new QTableWidget(0, 7, frame);
    flxTradeInList->setObjectName(QStringLiteral("flxTradeInList"));
    flxTradeInList->setHorizontalHeaderLabels({QStringLiteral("Year"), QStringLiteral(" Make"),
                                               QStringLiteral(" Model"), QStringLiteral(" Colors"),
                                               QStringLiteral(" Plates"), QStringLiteral(" VIN"),
                                               QStringLiteral("Net Credit")});
    flxTradeInList->verticalHeader()->setVisible(false);
    // Six rows of 255 twips, as the page was designed.
    flxTradeInList->verticalHeader()->setDefaultSectionSize(17);
    flxTradeInList->setMinimumHeight(102);
    flxTradeInList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flxTradeInList->setSelectionBehavior(QAbstractItemView::SelectRows);
    flxTradeInList->setSelectionMode(QAbstractItemView::SingleSelection);
    layoutTradeInGrid();
    box->addWidget(flxTradeInList, 1);
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    auto* netCredit = new QLabel(QStringLiteral("Net Credit"), frame);
    netCredit->setObjectName(QStringLiteral("lblNetCredit"));
    total->addWidget(netCredit);
    numNetCredit =
        enterTradeInNumberBox(frame, "numNetCredit", QStringLiteral("#,##0.00"), 9999999);
    numNetCredit->setMin(-9999999);
    numNetCredit->setEnabled(false);
    total->addWidget(numNetCredit);
    box->addLayout(total);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](QPushButton*& target, const char* name, const QString& caption) {
        target = new QPushButton(caption, frame);
        target->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(target);
    };
    button(cmdEditTradeIn, "cmdEditTradeIn", QStringLiteral("&Edit"));
    button(cmdRemoveTradeIn, "cmdRemoveTradeIn", QStringLiteral("&Remove"));
    button(cmdMoveUp, "cmdMoveUp", QStringLiteral("Move &Up"));
    button(cmdMoveDown, "cmdMoveDown", QStringLiteral("Move &Down"));
    box->addLayout(buttons);
    // Only a row that holds a trade-in shows as selected.
    connect(flxTradeInList, &QTableWidget::itemSelectionChanged, this, [this] {
        if (m_updating)
            return;
        const QModelIndexList chosen = flxTradeInList->selectionModel()->selectedIndexes();
        if (!chosen.isEmpty() && chosen.last().row() >= m_list->Count())
            flxTradeInList->clearSelection();
    });
    connect(cmdEditTradeIn, &QPushButton::clicked, this, [this] {
        const int row = currentListRow();
        if (row < 0)
            return;
        const auto taken = m_list->TradeIn(row + 1);
        setTradeIn(taken);
        m_list->Remove(taken);
    });
    connect(cmdRemoveTradeIn, &QPushButton::clicked, this, [this] {
        const int row = currentListRow();
        if (row >= 0)
            m_list->Remove(m_list->TradeIn(row + 1));
    });
    connect(cmdMoveUp, &QPushButton::clicked, this, [this] {
        const int row = currentListRow();
        if (row >= 0)
            m_list->MoveUp(m_list->TradeIn(row + 1));
    });
    connect(cmdMoveDown, &QPushButton::clicked, this, [this] {
        const int row = currentListRow();
        if (row >= 0)
            m_list->MoveDown(m_list->TradeIn(row + 1));
    });
    return frame;
}
