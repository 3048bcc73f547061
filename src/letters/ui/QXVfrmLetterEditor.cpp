#include "letters/ui/QXVfrmLetterEditor.h"

#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "letters/LetterBodyText.h"
#include "letters/LetterMerge.h"
#include "letters/ui/PreviewLetterSurface.h"
#include "letters/ui/QXVfrmBodyText.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvCtlPrintPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

using namespace Qt::Literals::StringLiterals;

namespace QXVfrmLetterEditorParts {

using Tool = LetterEditorPage::Tool;

QString letterFilter()
{
    return u"Letter (*.ltr)"_s;
}

QString pointerText(double inches)
{
    return QString::number(inches, 'f', 2);
}

} // namespace QXVfrmLetterEditorParts

using namespace QXVfrmLetterEditorParts;

QXVfrmLetterEditor::QXVfrmLetterEditor(QWidget* parent)
    : QDialog(parent), m_font(u"Arial"_s), m_preview(new fuvCtlPrintPreview(this))
{
    m_font.setPointSize(10);
    chooseOpenFile = [](QWidget* owner) {
        return QFileDialog::getOpenFileName(owner, u"Open"_s, DataFolder::current().lettersFolder(),
                                            letterFilter());
    };
    chooseSaveFile = [](QWidget* owner) {
        return QFileDialog::getSaveFileName(owner, u"Save"_s, DataFolder::current().lettersFolder(),
                                            letterFilter());
    };
    build();
    clear();
}

QXVfrmLetterEditor::~QXVfrmLetterEditor() = default;

QPushButton* QXVfrmLetterEditor::addButton(const QString& name, const QString& caption,
                                           const std::function<void()>& action)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->resize(fuvModControls::twipsToPixelsX(1400), fuvModControls::twipsToPixelsY(330));
    connect(button, &QPushButton::clicked, this, action);
    m_buttons.insert(name, button);
    return button;
}

void QXVfrmLetterEditor::build()
{
    setObjectName(u"QXVfrmLetterEditor"_s);
    setWindowTitle(u"Letter Template Editor"_s);
    m_preview->setObjectName(u"fuvCtlPrintPreview1"_s);
    m_preview->move(fuvModControls::twipsToPixelsX(300), fuvModControls::twipsToPixelsY(120));
    m_preview->setZoom(0.7);
    connect(m_preview, &fuvCtlPrintPreview::Paint, this, &QXVfrmLetterEditor::paint);
    connect(m_preview, &fuvCtlPrintPreview::MouseDown, this,
            [this](int button, int, double x, double y) { mouseDown(button, x, y); });
    connect(m_preview, &fuvCtlPrintPreview::MouseMove, this,
            [this](int button, int, double x, double y) { mouseMove(button, x, y); });
    connect(m_preview, &fuvCtlPrintPreview::MouseUp, this, [this] { mouseUp(); });

    const auto tool = [this](Tool chosen) {
        return [this, chosen] {
            m_page.tool = chosen;
        };
    };
    const QList<std::tuple<QString, QString, std::function<void()>, double, double>> buttons{
        {u"cmdAddBodyText"_s, u"Add Body Text"_s, tool(Tool::AddBodyText), 120, 2205},
        {u"cmdAddFields"_s, u"Add Fields"_s, tool(Tool::AddFields), 1580, 2205},
        {u"cmdAddHeader"_s, u"Add Letter Head"_s,
         [this] {
             m_page.addLetterHead();
             m_preview->Refresh();
         },
         3040, 2205},
        {u"cmdLoad"_s, u"Load"_s, [this] { load(); }, 4500, 2205},
        {u"cmdLines"_s, u"Draw Lines"_s, tool(Tool::DrawLines), 5960, 2205},
        {u"cmdZoomIn"_s, u"+"_s, [this] { zoomBy(0.1); }, 7420, 2205},
        {u"cmdZoomOut"_s, u"--"_s, [this] { zoomBy(-0.1); }, 7900, 2205},
        {u"cmdSave"_s, u"Save"_s, [this] { save(); }, 4850, 1535},
        {u"cmdMoveItem"_s, u"Move Item"_s, tool(Tool::MoveItem), 120, 1535},
        {u"cmdDelete"_s, u"Delete"_s, tool(Tool::Delete), 120, 855},
        {u"cmdClear"_s, u"Clear"_s, [this] { clear(); }, 4850, 855},
    };
    for (const auto& [name, caption, action, left, distance] : buttons) {
        QPushButton* button = addButton(name, caption, action);
        button->move(fuvModControls::twipsToPixelsX(left), 0);
        m_bottomDistances.append({button, distance});
    }
    m_buttons.value(u"cmdZoomIn"_s)
        ->resize(fuvModControls::twipsToPixelsX(450), fuvModControls::twipsToPixelsY(330));
    m_buttons.value(u"cmdZoomOut"_s)
        ->resize(fuvModControls::twipsToPixelsX(450), fuvModControls::twipsToPixelsY(330));

    m_fieldTypes = new QListWidget(this);
    m_fieldTypes->setObjectName(u"lstFieldTypes"_s);
    m_fieldTypes->addItems(LetterMerge::codes());
    m_fieldTypes->setGeometry(fuvModControls::twipsToPixelsX(1580), 0,
                              fuvModControls::twipsToPixelsX(1900),
                              fuvModControls::twipsToPixelsY(1400));
    // The entry chosen, not the one the focus merely stands on.
    connect(m_fieldTypes, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = m_fieldTypes->selectedItems();
        m_page.fieldType = chosen.isEmpty() ? QString() : chosen.first()->text();
    });
    m_bottomDistances.append({m_fieldTypes, 1535});

    const auto check = [this](const QString& name, const QString& caption, double distance,
                              bool LetterEditorPage::*flag) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(name);
        box->setGeometry(fuvModControls::twipsToPixelsX(6300), 0,
                         fuvModControls::twipsToPixelsX(2200), fuvModControls::twipsToPixelsY(300));
        connect(box, &QCheckBox::toggled, this, [this, flag](bool on) { m_page.*flag = on; });
        m_bottomDistances.append({box, distance});
        return box;
    };
    m_snap = check(u"chkSnap"_s, u"Snap to Vert/Horiz"_s, 1605, &LetterEditorPage::snapVertHoriz);
    m_boxes = check(u"chkBoxes"_s, u"Draw Boxes"_s, 1245, &LetterEditorPage::drawBoxes);
    m_snapToLines =
        check(u"chkSnapToLines"_s, u"Snap to lines"_s, 855, &LetterEditorPage::snapToLines);

    const auto margin = [this](const QString& name, double left, double LetterEditorPage::*value) {
        auto* box = new fuvCtlNumberBox(this);
        box->setObjectName(name);
        box->setDataFormat(u"0.00"_s);
        box->setValue(0.25);
        box->setGeometry(fuvModControls::twipsToPixelsX(left), 0,
                         fuvModControls::twipsToPixelsX(600), fuvModControls::twipsToPixelsY(330));
        connect(box, &fuvCtlNumberBox::Change, this,
                [this, box, value] { m_page.*value = box->value(); });
        m_bottomDistances.append({box, 1245});
        return box;
    };
    m_vertMargin = margin(u"nbxVertMargin"_s, 3560, &LetterEditorPage::topMargin);
    m_horizMargin = margin(u"nbxHorizMargin"_s, 4180, &LetterEditorPage::leftMargin);

    const auto label = [this](const QString& name, const QString& text, double left,
                              double distance) {
        auto* shown = new QLabel(text, this);
        shown->setObjectName(name);
        shown->setGeometry(fuvModControls::twipsToPixelsX(left), 0,
                           fuvModControls::twipsToPixelsX(2000),
                           fuvModControls::twipsToPixelsY(240));
        m_bottomDistances.append({shown, distance});
        return shown;
    };
    label(u"Label1"_s, u" VMargin   HMargin"_s, 3560, 1585);
    label(u"Label2"_s, u"Current X"_s, 13000, 885);
    label(u"Label3"_s, u"Current Y"_s, 13000, 615);
    m_pointerX = label(u"Label4"_s, u"0.00"_s, 14000, 885);
    m_pointerY = label(u"Label5"_s, u"0.00"_s, 14000, 615);
    label(u"Label6"_s, u"Option Field 1 Title"_s, 8600, 2175);
    label(u"Label8"_s, u"Option 1 Defaults"_s, 10800, 2175);
    label(u"Label7"_s, u"Option Field 2 Title"_s, 8600, 1215);
    label(u"Label9"_s, u"Option 2 Defaults"_s, 10800, 1215);

    const auto option = [this](int index, double distance) {
        auto* title = new QLineEdit(this);
        title->setObjectName(index == 0 ? u"txtOpt1Name"_s : u"txtOpt2Name"_s);
        title->setGeometry(fuvModControls::twipsToPixelsX(8600), 0,
                           fuvModControls::twipsToPixelsX(2000),
                           fuvModControls::twipsToPixelsY(330));
        connect(title, &QLineEdit::textChanged, this, [this, index](const QString& text) {
            m_page.layout.optionLists.at(std::size_t(index)).title = text;
        });
        auto* choices = new QComboBox(this);
        choices->setObjectName(index == 0 ? u"cboOpt1Defaults"_s : u"cboOpt2Defaults"_s);
        choices->setEditable(true);
        choices->setInsertPolicy(QComboBox::NoInsert);
        choices->setGeometry(fuvModControls::twipsToPixelsX(10800), 0,
                             fuvModControls::twipsToPixelsX(2000),
                             fuvModControls::twipsToPixelsY(330));
        choices->installEventFilter(this);
        choices->lineEdit()->installEventFilter(this);
        m_bottomDistances.append({title, distance});
        m_bottomDistances.append({choices, distance});
        return std::make_pair(title, choices);
    };
    std::tie(m_opt1Name, m_opt1) = option(0, 1935);
    std::tie(m_opt2Name, m_opt2) = option(1, 855);
    resize(fuvModControls::twipsToPixelsX(15300), fuvModControls::twipsToPixelsY(11000));
}

void QXVfrmLetterEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const double width = event->size().width() * fuvModControls::twipsPerPixelX();
    const double height = event->size().height() * fuvModControls::twipsPerPixelY();
    if (width > 1000 && height > 3000) {
        m_preview->resize(fuvModControls::twipsToPixelsX(width - 600),
                          fuvModControls::twipsToPixelsY(height - 2670));
        placeControls(height);
    }
    m_preview->Refresh();
}

void QXVfrmLetterEditor::placeControls(double height)
{
    for (const auto& [control, distance] : m_bottomDistances)
        control->move(control->x(), fuvModControls::twipsToPixelsY(height - distance));
}

void QXVfrmLetterEditor::paint()
{
    fuvModControls::printLetter(*m_preview, m_font, m_page.layout, m_page.values, 0);
}

void QXVfrmLetterEditor::mouseDown(int button, double x, double y)
{
    if (m_page.tool == Tool::AddBodyText) {
        addBodyText(y);
        return;
    }
    PreviewLetterSurface surface(*m_preview);
    if (m_page.mouseDown(button, x, y, surface, m_font))
        m_preview->Refresh();
}

void QXVfrmLetterEditor::mouseMove(int button, double x, double y)
{
    m_pointerX->setText(pointerText(x));
    m_pointerY->setText(pointerText(y));
    if (!m_page.mouseMove(button, x, y))
        return;
    m_preview->Refresh();
    if (const auto place = m_page.fieldPreviewAt(x, y))
        m_preview->DrawText(m_page.fieldType, m_font, place->first, place->second, u"Left"_s, 0);
}

void QXVfrmLetterEditor::mouseUp()
{
    if (m_page.mouseUp())
        m_preview->Refresh();
}

void QXVfrmLetterEditor::addBodyText(double y)
{
    {
        QXVfrmBodyText dialog(*this, this);
        dialog.exec();
    }
    m_page.tool = Tool::None;
    const auto left = float(m_horizMargin->value());
    const LetterBodyText::Place place{m_page.lineOf(y, true), left,
                                      m_preview->printableWidth() - 2 * double(left)};
    PreviewLetterSurface surface(*m_preview);
    LetterBodyText::layOut(m_page.layout, BodyText, place, [this, &surface](const QString& text) {
        return surface.textWidth(text, m_font);
    });
    m_preview->Refresh();
}

void QXVfrmLetterEditor::clear()
{
    m_page.clear();
    m_opt1Name->clear();
    m_opt2Name->clear();
    m_opt1->clear();
    m_opt2->clear();
    m_preview->Refresh();
}

void QXVfrmLetterEditor::load()
{
    m_page.tool = Tool::None;
    const QString path = chooseOpenFile ? chooseOpenFile(this) : QString();
    if (path.isEmpty())
        return;
    fuvModControls::loadLetterFile(path, m_page.layout);
    m_page.rebuildValues();
    m_opt1Name->setText(m_page.layout.optionLists[0].title);
    m_opt2Name->setText(m_page.layout.optionLists[1].title);
    fillChoiceBoxes();
    m_preview->Refresh();
}

void QXVfrmLetterEditor::fillChoiceBoxes()
{
    m_opt1->clear();
    m_opt2->clear();
    m_opt1->addItems(m_page.layout.optionLists[0].choices);
    m_opt2->addItems(m_page.layout.optionLists[1].choices);
}

void QXVfrmLetterEditor::save()
{
    m_page.tool = Tool::None;
    const QString path = chooseSaveFile ? chooseSaveFile(this) : QString();
    if (path.isEmpty())
        return;
    QString reason;
    // The old file stays whole when the new one cannot be written.
    if (!fuvModControls::saveLetterFile(path, m_page.layout, &reason))
        MessageBox::error(reason);
    m_preview->Refresh();
}

void QXVfrmLetterEditor::zoomBy(double step)
{
    m_preview->setZoom(qBound(smallestZoom, m_preview->Zoom() + step, largestZoom));
    m_preview->Refresh();
}

bool QXVfrmLetterEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (int index = 0; index < 2; ++index) {
            QComboBox* box = cboOptDefaults(index);
            if ((watched == box || watched == box->lineEdit()) && choiceKey(index, key))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool QXVfrmLetterEditor::choiceKey(int index, int key)
{
    QComboBox* box = cboOptDefaults(index);
    QStringList& choices = m_page.layout.optionLists.at(std::size_t(index)).choices;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const QString text = box->currentText();
        const int selected = box->currentIndex();
        box->addItem(text);
        // Adding to an empty list would select the new item; the choice stays
        // typed, not selected, so Delete right after it removes nothing.
        if (selected < 0)
            box->setCurrentIndex(-1);
        box->setEditText(text);
        choices.append(text);
        return true;
    }
    const int selected = box->currentIndex();
    if (key == Qt::Key_Delete && selected >= 0 && box->itemText(selected) == box->currentText()) {
        box->removeItem(selected);
        if (selected < choices.size())
            choices.removeAt(selected);
        return true;
    }
    return false;
}
