#include "letters/ui/QXVfrmLetterPrint.h"

#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvModControls.h"
#include "letters/LetterAccount.h"
#include "letters/LetterBodyText.h"
#include "letters/LetterMerge.h"
#include "letters/LetterMergeData.h"
#include "letters/LetterPrintRules.h"
#include "letters/LetterTemplates.h"
#include "letters/ui/LetterLocation.h"
#include "letters/ui/PreviewLetterSurface.h"
#include "letters/ui/QXVfrmBodyText.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvCtlPrintPreview.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "service/qevClsVoreClient.h"

#include <QComboBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>

namespace QXVfrmLetterPrintParts {

double twipsX(int pixels)
{
    return pixels * fuvModControls::twipsPerPixelX();
}

double twipsY(int pixels)
{
    return pixels * fuvModControls::twipsPerPixelY();
}

// Where the body text of the blank letterhead goes: 0.75 inch from the
// left, from line 19 down, at most 6.5 inches wide.
constexpr LetterBodyText::Place bodyPlace{19, 0.75f, 6.5, false, false};

} // namespace QXVfrmLetterPrintParts

using namespace QXVfrmLetterPrintParts;

QXVfrmLetterPrint::QXVfrmLetterPrint(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QDialog(parent), m_client(client), m_user(user), m_preview(new fuvCtlPrintPreview(this)),
      m_option1(new QComboBox(this)), m_option2(new QComboBox(this)),
      m_title1(new QLabel(QStringLiteral("Label1"), this)),
      m_title2(new QLabel(QStringLiteral("Label1"), this)),
      m_print(new QPushButton(QStringLiteral("Print"), this)),
      m_reset(new QPushButton(QStringLiteral("Reset"), this)),
      m_addBodyText(new QPushButton(QStringLiteral("Add Body Text..."), this))
{
    build();
}

QXVfrmLetterPrint::~QXVfrmLetterPrint() = default;

void QXVfrmLetterPrint::build()
{
    setObjectName(QStringLiteral("QXVfrmLetterPrint"));
    setWindowTitle(QStringLiteral("Print Letter"));
    m_preview->setObjectName(QStringLiteral("fuvCtlPrintPreview1"));
    m_option1->setObjectName(QStringLiteral("cboOption1_0"));
    m_option2->setObjectName(QStringLiteral("cboOption1_1"));
    m_title1->setObjectName(QStringLiteral("lblOption1"));
    m_title2->setObjectName(QStringLiteral("lblOption2"));
    m_print->setObjectName(QStringLiteral("cmbPrint"));
    m_reset->setObjectName(QStringLiteral("cmdReset"));
    m_addBodyText->setObjectName(QStringLiteral("cmbAddBodyText"));
    for (QComboBox* box : {m_option1, m_option2}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->resize(fuvModControls::twipsToPixelsX(2800), box->sizeHint().height());
        connect(box, &QComboBox::editTextChanged, this, &QXVfrmLetterPrint::optionChanged);
    }
    for (QPushButton* button : {m_print, m_reset, m_addBodyText}) {
        button->setAutoDefault(false);
        button->resize(fuvModControls::twipsToPixelsX(1700), fuvModControls::twipsToPixelsY(400));
    }
    m_addBodyText->move(fuvModControls::twipsToPixelsX(280), 0);
    m_preview->move(fuvModControls::twipsToPixelsX(280), fuvModControls::twipsToPixelsY(120));
    connect(m_preview, &fuvCtlPrintPreview::Paint, this, &QXVfrmLetterPrint::paint);
    connect(m_print, &QPushButton::clicked, this, &QXVfrmLetterPrint::print);
    connect(m_reset, &QPushButton::clicked, this, &QXVfrmLetterPrint::reset);
    connect(m_addBodyText, &QPushButton::clicked, this, &QXVfrmLetterPrint::addBodyText);
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSize(10);
    resize(fuvModControls::twipsToPixelsX(10200), fuvModControls::twipsToPixelsY(10500));
}

namespace QXVfrmLetterPrintParts {

QString& lastFile()
{
    static QString file;
    return file;
}

} // namespace QXVfrmLetterPrintParts

QString QXVfrmLetterPrint::lastLetterFile()
{
    return lastFile();
}

int QXVfrmLetterPrint::showLetter()
{
    lastFile() = letterFile;
    if (!activate())
        return QDialog::Rejected;
    return exec();
}

bool QXVfrmLetterPrint::showLetterModeless()
{
    lastFile() = letterFile;
    setAttribute(Qt::WA_DeleteOnClose);
    if (!activate()) {
        deleteLater();
        return false;
    }
    show();
    return true;
}

QString QXVfrmLetterPrint::templatePath() const
{
    const QFileInfo named(letterFile);
    return LetterTemplates::find(named.path(), named.fileName());
}

bool QXVfrmLetterPrint::activate(bool readTemplate)
{
    const bool blank = LetterPrintRules::takesBodyText(letterFile);
    m_addBodyText->setVisible(blank);
    if (readTemplate && !(blank && !BodyText.isEmpty()))
        fuvModControls::loadLetterFile(templatePath(), m_layout);
    if (!m_layout.valid) {
        if (isVisible())
            reject();
        return false;
    }
    mergeAccount();
    fillOptions();
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSize(10);
    m_preview->setZoom(0.8);
    m_preview->Refresh();
    if (!Option1Ext.isEmpty())
        m_option1->setEditText(Option1Ext);
    if (!Option2Ext.isEmpty())
        m_option2->setEditText(Option2Ext);
    return true;
}

void QXVfrmLetterPrint::mergeAccount()
{
    LetterMergeData data;
    const std::unique_ptr<Recordset> rows = LetterAccount::search(StockNumber);
    // An account without a row merges its fields empty; the letter still
    // opens and prints.
    LetterAccount::readRow(rows.get(), data);
    if (data.hasAccount && !data.hasBuyer)
        LetterAccount::readFirstCompany(data);
    else
        LetterAccount::readCompany(data, LetterLocation::shown());
    data.extras = {CheckNo, checkAmount, transactiondate, NSFCharge,
                   dueDate, NextDueDate, DueAmount,       NextDueAmount};
    data.option1 = m_option1->currentText();
    data.option2 = m_option2->currentText();
    m_values = LetterMerge::merge(m_layout, data);
}

void QXVfrmLetterPrint::fillOptions()
{
    m_filling = true;
    const QList<std::pair<QComboBox*, QLabel*>> boxes{{m_option1, m_title1}, {m_option2, m_title2}};
    for (int i = 0; i < 2; ++i) {
        const LetterOptionList& list = m_layout.optionLists.at(std::size_t(i));
        const QString typed = boxes[i].first->currentText();
        boxes[i].first->clear();
        boxes[i].first->addItems(list.choices);
        boxes[i].first->setEditText(typed);
        boxes[i].second->setText(list.title);
    }
    m_filling = false;
}

void QXVfrmLetterPrint::optionChanged()
{
    if (m_filling)
        return;
    LetterMerge::refreshOptionValues(m_values, m_option1->currentText(), m_option2->currentText());
    m_preview->Refresh();
}

void QXVfrmLetterPrint::paint()
{
    fuvModControls::printLetter(*m_preview, m_font, m_layout, m_values, Ydisplacement);
}

void QXVfrmLetterPrint::reset()
{
    activate();
}

void QXVfrmLetterPrint::addBodyText()
{
    // The window stops being the active one: its body text goes with that.
    const QString shown = BodyText;
    BodyText.clear();
    {
        QXVfrmBodyText dialog(*this, this);
        dialog.setText(shown, m_font.family());
        dialog.exec();
    }
    layoutBodyText();
}

void QXVfrmLetterPrint::layoutBodyText()
{
    fuvModControls::loadLetterFile(templatePath(), m_layout);
    if (!activate(false))
        return;
    PreviewLetterSurface surface(*m_preview);
    LetterBodyText::layOut(m_layout, BodyText, bodyPlace, [this, &surface](const QString& text) {
        return surface.textWidth(text, m_font);
    });
    m_preview->Refresh();
}

void QXVfrmLetterPrint::print()
{
    bool accepted = false;
    const QString answer = QInputDialog::getText(
        this, LetterPrintRules::copiesTitle(), LetterPrintRules::copiesQuestion(),
        QLineEdit::Normal, QString::number(LetterPrintRules::suggestedCopies(letterFile)),
        &accepted);
    const std::optional<int> copies =
        accepted ? LetterPrintRules::copiesFromAnswer(answer) : std::nullopt;
    if (!copies) {
        MessageBox::error(LetterPrintRules::errorPrefix());
        return;
    }
    if (*copies == 0)
        return;
    if (!printCopies(*copies)) {
        MessageBox::error(LetterPrintRules::errorPrefix());
        return;
    }
    if (modMainForm::isBusy(this))
        return;
    storeComment();
}

bool QXVfrmLetterPrint::printCopies(int copies)
{
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setCopyCount(copies);
    const bool printed = m_preview->PrintPage();
    printer.setCopyCount(1);
    return printed;
}

void QXVfrmLetterPrint::storeComment()
{
    // Also a letter on no account is offered to the account's comments: the
    // service tells why it cannot be noted, and the dealer sees it.
    qevClsComment comment;
    comment.setcomment(LetterPrintRules::commentText(letterFile, QDate::currentDate()));
    comment.setcommentDate(QDateTime(QDate::currentDate(), QTime(0, 0)));
    qevClsCommentList comments;
    qevClsErrorMsgs errors;
    modMainForm::beginBusy(this);
    const bool stored = commentStore
                            ? commentStore(comment, errors)
                            : m_client.addComment(comment, StockNumber, comments, m_user, errors);
    // The window stays busy while the outcome is up.
    if (stored)
        MessageBox::success(qevModMessages::addedMessage(QStringLiteral("Comment")));
    else
        MessageBox::error(LetterPrintRules::errorPrefix() + errors.Display());
    modMainForm::endBusy(this);
}

void QXVfrmLetterPrint::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_preview->setZoom(0.8);
    m_preview->Refresh();
}

void QXVfrmLetterPrint::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const double w = twipsX(event->size().width());
    const double h = twipsY(event->size().height());
    if (h < 2205)
        return;
    m_preview->resize(fuvModControls::twipsToPixelsX(w - 560),
                      fuvModControls::twipsToPixelsY(h - 2205));
    m_preview->setZoom(1.0);
    m_option1->move(fuvModControls::twipsToPixelsX(w / 2 - twipsX(m_option1->width()) - 100),
                    fuvModControls::twipsToPixelsY(h - 1500));
    m_option2->move(fuvModControls::twipsToPixelsX(w / 2 + 100),
                    fuvModControls::twipsToPixelsY(h - 1500));
    m_title1->move(fuvModControls::twipsToPixelsX(w / 2 - twipsX(m_option1->width()) - 100),
                   fuvModControls::twipsToPixelsY(h - 1860));
    m_title2->move(fuvModControls::twipsToPixelsX(w / 2 + 100),
                   fuvModControls::twipsToPixelsY(h - 1860));
    m_print->move(fuvModControls::twipsToPixelsX(w / 2 - twipsX(m_print->width()) / 2),
                  fuvModControls::twipsToPixelsY(h - 1020));
    m_reset->move(fuvModControls::twipsToPixelsX(w - 2265),
                  fuvModControls::twipsToPixelsY(h - 1020));
    m_addBodyText->move(m_addBodyText->x(), fuvModControls::twipsToPixelsY(h - 1020));
    m_preview->Refresh();
}
