#include "records/ui/qevFrmAddDocument.h"

#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "controls/SelectionClick.h"
#include "controls/fuvModControls.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "service/qevClsVoreClient.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qevFrmAddDocumentParts {

template <typename Widget>
Widget* addNamed(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The stock number in the box, or nothing when the box holds no whole number.
std::optional<qint32> wholeNumber(const QString& text)
{
    bool ok = false;
    const qint32 number = text.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(number) : std::nullopt;
}

} // namespace qevFrmAddDocumentParts

using namespace qevFrmAddDocumentParts;

qevFrmAddDocument::qevFrmAddDocument(qevClsVoreClient& client, QWidget* parent)
    : QDialog(parent), m_client(client)
{
    setObjectName(QStringLiteral("qevFrmAddDocument"));
    setWindowTitle(QStringLiteral("Add Document"));
    m_txtStockNum = addNamed(new QLineEdit(this), "txtStockNum");
    m_txtStockNum->setValidator(new QIntValidator(0, std::numeric_limits<qint32>::max(), this));
    m_txtVin = addNamed(new QLineEdit(this), "txtVin");
    m_txtVin->setReadOnly(true);
    m_cboDocType = addNamed(new QComboBox(this), "cboDocType");
    m_txtSaveTo = addNamed(new QLineEdit(this), "txtSaveTo");
    m_txtSaveTo->setReadOnly(true);
    m_txtSaveTo->setMinimumWidth(m_txtSaveTo->fontMetrics().horizontalAdvance(QString(50, u'W')));
    m_cmdAdd = addNamed(new QPushButton(QStringLiteral("Add Document"), this), "cmdAdd");
    m_cmdAdd->setAutoDefault(false);
    m_prgProgress = addNamed(new QProgressBar(this), "prgProgress");
    m_prgProgress->setValue(0);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Stock Number"), m_txtStockNum);
    form->addRow(QStringLiteral("Vin"), m_txtVin);
    form->addRow(QStringLiteral("Document Type"), m_cboDocType);
    form->addRow(QStringLiteral("Save To:"), m_txtSaveTo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_cmdAdd);
    layout->addWidget(m_prgProgress);

    try {
        ComboBoxSink sink(m_cboDocType);
        qevClsDoc::fillDocCombo(sink);
    } catch (const DbException&) {
        // An unreadable type list leaves the list empty; adding then says why.
        m_cboDocType->clear();
    }
    m_cboDocType->setCurrentIndex(-1);
    fuvModControls::installDropDownOnFocus(m_cboDocType);
    // The type follows every change of the chosen entry, by mouse, keys or
    // code alike.
    SelectionClick::onClick(m_cboDocType, this, [this] {
        if (m_cboDocType->currentIndex() < 0)
            return;
        m_document.StrToType(m_cboDocType->currentText());
        refreshSaveTo();
    });

    connect(m_txtStockNum, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_document.stocknum = wholeNumber(text).value_or(0);
        refreshSaveTo();
    });
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] {
        if (!m_busy)
            addDocument();
    });
    m_document.stocknum = 0;
    refreshSaveTo();
}

void qevFrmAddDocument::refreshSaveTo()
{
    m_txtSaveTo->setText(m_document.filePath());
}

void qevFrmAddDocument::addDocument()
{
    const std::optional<qint32> stockNumber = wholeNumber(m_txtStockNum->text());
    if (!stockNumber) {
        MessageBox::error(QStringLiteral("Please enter the stock number as a whole number."));
        return;
    }
    m_busy = true;
    setCursor(Qt::WaitCursor);
    qevClsErrorMsgs errmsgs;
    const bool added =
        m_client.addDocument(m_cboDocType->currentText(), *stockNumber, numUser, errmsgs);
    unsetCursor();
    m_busy = false;
    if (added)
        MessageBox::success(qevModMessages::addedMessage(QStringLiteral("Document")));
    else
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errmsgs.Display());
}

void qevFrmAddDocument::closeEvent(QCloseEvent* event)
{
    if (m_busy)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void qevFrmAddDocument::reject()
{
    if (!m_busy)
        QDialog::reject();
}
