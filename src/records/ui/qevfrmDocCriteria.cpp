#include "records/ui/qevfrmDocCriteria.h"

#include "controls/SelectionClick.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "platform/DbException.h"
#include "platform/ui/ComboBoxSink.h"
#include "records/qevClsDoc.h"
#include "records/qevClsDocSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qevfrmDocCriteriaParts {

template <typename Widget>
Widget* criteriaNamed(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A box of capital letters and digits, at most the given length; typed
// lower-case letters are entered as capitals.
QLineEdit* codeBox(QWidget* parent, const char* name, int length)
{
    auto* box = criteriaNamed(new QLineEdit(parent), name);
    box->setMaxLength(length);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), box));
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int cursor = box->cursorPosition();
            box->setText(upper);
            box->setCursorPosition(cursor);
        }
    });
    return box;
}

void fillWithFirst(QComboBox* combo, const std::function<void(ComboSink&)>& filler,
                   const QString& first)
{
    ComboBoxSink sink(combo);
    try {
        filler(sink);
    } catch (const DbException&) {
        // A list that cannot be read offers its first entry alone.
        combo->clear();
    }
    combo->insertItem(0, first);
    combo->setCurrentIndex(0);
}

} // namespace qevfrmDocCriteriaParts

using namespace qevfrmDocCriteriaParts;

qevfrmDocCriteria::qevfrmDocCriteria(qevClsDocSearch& criteria, bool& okSearchDoc, QWidget* parent)
    : QDialog(parent), m_criteria(criteria), m_okSearchDoc(okSearchDoc)
{
    setObjectName(QStringLiteral("qevfrmDocCriteria"));
    setWindowTitle(QStringLiteral("Document Search Criteria"));
    m_cboDocType = criteriaNamed(new QComboBox(this), "cboDocType");
    m_cboDealType = criteriaNamed(new QComboBox(this), "cboDealType");
    m_cboMake = criteriaNamed(new QComboBox(this), "cboMake");
    m_cboModel = criteriaNamed(new QComboBox(this), "cboModel");
    m_numYear = criteriaNamed(new QSpinBox(this), "numYear");
    m_numYear->setRange(0, 9999);
    m_numYear->setSpecialValueText(QStringLiteral(" "));
    m_txtPlates = codeBox(this, "txtPlates", 7);
    m_txtVin = codeBox(this, "txtVin", 17);
    m_txtExcelID = criteriaNamed(new QLineEdit(this), "txtExcelID");
    m_txtCustNAme = criteriaNamed(new QLineEdit(this), "txtCustNAme");
    m_chkUseDateSold =
        criteriaNamed(new QCheckBox(QStringLiteral("Use Date Sold"), this), "chkUseDateSold");
    m_dtpDateSoldAfter =
        criteriaNamed(new QDateEdit(QDate::currentDate(), this), "dtpDateSoldAfter");
    m_dtpSoldBefore = criteriaNamed(new QDateEdit(QDate::currentDate(), this), "dtpSoldBefore");
    for (QDateEdit* picker : {m_dtpDateSoldAfter, m_dtpSoldBefore}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }
    m_cmdOK = criteriaNamed(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    m_cmdCancel = criteriaNamed(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Document Type"), m_cboDocType);
    form->addRow(QStringLiteral("DealType"), m_cboDealType);
    auto* makeModel = new QHBoxLayout;
    makeModel->addWidget(m_cboMake);
    makeModel->addWidget(m_cboModel);
    form->addRow(QStringLiteral("Make Model"), makeModel);
    form->addRow(QStringLiteral("Year"), m_numYear);
    form->addRow(QStringLiteral("Plates"), m_txtPlates);
    form->addRow(QStringLiteral("Vin"), m_txtVin);
    form->addRow(QStringLiteral("Stock ID"), m_txtExcelID);
    form->addRow(QStringLiteral("Buyer Last Name or Company Name"), m_txtCustNAme);
    form->addRow(m_chkUseDateSold);
    auto* sold = new QHBoxLayout;
    sold->addWidget(m_dtpDateSoldAfter);
    sold->addWidget(m_dtpSoldBefore);
    form->addRow(QStringLiteral("Sold Between"), sold);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    fillLists();
    for (QComboBox* list : {m_cboDocType, m_cboDealType, m_cboMake, m_cboModel})
        fuvModControls::installDropDownOnFocus(list);
    // Every change of the make, by mouse, keys or code, narrows the models.
    SelectionClick::onClick(m_cboMake, this, [this] { refillModels(); });
    m_cboDocType->installEventFilter(this);
    for (QLineEdit* box : {m_txtPlates, m_txtVin})
        box->installEventFilter(this);
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { acceptCriteria(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void qevfrmDocCriteria::refillModels()
{
    const QString make = m_cboMake->currentText();
    if (make.isEmpty())
        return;
    qevClsCar car;
    car.setMake(make);
    ComboBoxSink sink(m_cboModel);
    try {
        car.fillModelComboFromMake(sink);
    } catch (const DbException&) {
        m_cboModel->clear();
    }
}

bool qevfrmDocCriteria::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cboDocType && event->type() == QEvent::FocusIn)
        unsetCursor();
    if ((watched == m_txtPlates || watched == m_txtVin) && event->type() == QEvent::KeyPress) {
        // Capital letters and digits only, a small letter typed as its
        // capital, up to the box's length; of the keys that type a control
        // character only Ctrl+C, Ctrl+P and Backspace pass.
        auto* key = static_cast<QKeyEvent*>(event);
        auto* box = static_cast<QLineEdit*>(watched);
        const bool control = key->modifiers() & Qt::ControlModifier;
        // Tab, Backtab and Escape are no typed characters: they move the
        // focus and close the window as everywhere.
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab ||
            key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape ||
            (control && (key->key() == Qt::Key_C || key->key() == Qt::Key_P)))
            return QDialog::eventFilter(watched, event);
        const QString text = key->text();
        if (!control && text.isEmpty())
            return QDialog::eventFilter(watched, event);
        const QChar typed = text.size() == 1 ? text.at(0).toUpper() : QChar();
        const bool codeCharacter =
            !control && ((typed >= u'A' && typed <= u'Z') || (typed >= u'0' && typed <= u'9'));
        const int length = watched == m_txtPlates ? 7 : 17;
        if (!codeCharacter || box->text().size() >= length)
            return true;
        if (typed != text.at(0)) {
            box->insert(typed);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void qevfrmDocCriteria::fillLists()
{
    fillWithFirst(
        m_cboDocType, [](ComboSink& sink) { qevClsDoc::fillDocCombo(sink); },
        qevClsDocSearch::anyType());
    fillWithFirst(
        m_cboMake, [](ComboSink& sink) { qevClsCar::fillMakeCombo(sink); }, QString());
    fillWithFirst(
        m_cboModel, [](ComboSink& sink) { qevClsCar::fillModelCombo(sink); }, QString());
    fillWithFirst(
        m_cboDealType, [](ComboSink& sink) { qevClsDeal::fillDealTypeCombo(sink); }, QString());
}

void qevfrmDocCriteria::acceptCriteria()
{
    m_criteria.Vin = m_txtVin->text();
    m_criteria.XLID = m_txtExcelID->text();
    m_criteria.docType = m_cboDocType->currentText();
    m_criteria.Plates = m_txtPlates->text();
    if (m_chkUseDateSold->isChecked()) {
        m_criteria.soldBefore = m_dtpSoldBefore->date();
        m_criteria.soldAfter = m_dtpDateSoldAfter->date();
    }
    m_criteria.Make = m_cboMake->currentText();
    m_criteria.Model = m_cboModel->currentText();
    m_criteria.Year = qint16(m_numYear->value());
    m_criteria.sellType = m_cboDealType->currentText();
    m_criteria.CustName = m_txtCustNAme->text();
    m_okSearchDoc = true;
    accept();
}
