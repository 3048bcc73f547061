#include "letters/ui/QXVfrmAccountQuery.h"

#include "letters/LetterAccount.h"
#include "letters/LetterPrintRules.h"
#include "letters/LetterRecipientSearch.h"
#include "letters/ui/LetterRecipientChain.h"
#include "letters/ui/QXVfrmLetterPrint.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

using namespace Qt::Literals::StringLiterals;

QXVfrmAccountQuery::QXVfrmAccountQuery(std::shared_ptr<LetterRecipientChain> chain)
    : QDialog(chain->owner), m_chain(std::move(chain)),
      m_correct(new QPushButton(u"Correct"_s, this)),
      m_cancel(new QPushButton(u"Incorrect"_s, this))
{
    setObjectName(u"QXVfrmAccountQuery"_s);
    setWindowTitle(u"Account Information"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    m_correct->setObjectName(u"cmdCorrect"_s);
    m_cancel->setObjectName(u"cmbCancel"_s);
    auto* form = new QFormLayout(this);
    const QList<std::pair<QString, QString>> shown{
        {u"Account Number :"_s, u"Stock_Number"_s},
        {u"Last Name :"_s, u"tblBuyer1.Last_Name"_s},
        {u"First Name :"_s, u"tblBuyer1.First_Name"_s},
        {u"License Plate Number  :"_s, u"License_Plate_Number"_s},
        {u"Year : "_s, u"Year_of_Vehicle"_s},
        {u"Make : "_s, u"Make"_s},
        {u"Model : "_s, u"Model"_s},
        {u"Body : "_s, u"Body"_s},
        {u"Color : "_s, u"Colors"_s}};
    for (const auto& [caption, column] : shown) {
        auto* label = new QLabel(this);
        label->setObjectName(column);
        m_values.insert(column.toLower(), label);
        form->addRow(caption, label);
    }
    form->addRow(new QLabel(u"Is this the correct account?"_s, this));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_correct);
    buttons->addWidget(m_cancel);
    form->addRow(buttons);
    connect(m_correct, &QPushButton::clicked, this, &QXVfrmAccountQuery::correct);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    m_chain->accountWindow = this;
}

QXVfrmAccountQuery* QXVfrmAccountQuery::of(const std::shared_ptr<LetterRecipientChain>& chain)
{
    // A window closed (Incorrect) is on its way out: a new choice gets a new one.
    if (auto* open = qobject_cast<QXVfrmAccountQuery*>(chain->accountWindow.data());
        open && open->isVisible())
        return open;
    return new QXVfrmAccountQuery(chain);
}

bool QXVfrmAccountQuery::showAccount()
{
    const std::unique_ptr<Recordset> counted = LetterAccount::search(m_chain->stockNumber);
    const int rows = counted ? LetterRecipientSearch::rowCount(*counted) : 0;
    // An account shown before stays on no label once another is chosen.
    for (QLabel* label : std::as_const(m_values))
        label->clear();
    if (rows > 1) {
        show();
        MessageBox::show(LetterPrintRules::errorPrefix() + u"Error: more than one match!"_s,
                         u"Error."_s);
        return true;
    }
    if (rows == 0) {
        close();
        MessageBox::show(LetterPrintRules::errorPrefix() + u"Error: less than one match!"_s,
                         u"Error."_s);
        return false;
    }
    const std::unique_ptr<Recordset> row = LetterAccount::search(m_chain->stockNumber);
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        if (row && !row->eof() && row->hasField(it.key()))
            it.value()->setText(row->text(it.key()));
    show();
    raise();
    activateWindow();
    return true;
}

bool QXVfrmAccountQuery::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        m_countOnReturn = leftForOwnWindow();
    else if (event->type() == QEvent::WindowActivate && std::exchange(m_countOnReturn, false))
        // Counted once the activation is over: the count may close the
        // window or open a box.
        QMetaObject::invokeMethod(
            this, [this] { showAccount(); }, Qt::QueuedConnection);
    return QDialog::event(event);
}

bool QXVfrmAccountQuery::leftForOwnWindow()
{
    // By the time a window hears it lost the activation, the application's
    // active window is the one that took it (none for another program).
    const QWidget* now = QApplication::activeWindow();
    return now && !qobject_cast<const QMessageBox*>(now);
}

void QXVfrmAccountQuery::correct()
{
    if (m_chain->letterWindow)
        m_chain->letterWindow->close();
    if (m_chain->resultsWindow)
        m_chain->resultsWindow->close();
    auto* letter = new QXVfrmLetterPrint(m_chain->client, m_chain->user, m_chain->owner);
    letter->letterFile = QXVfrmLetterPrint::lastLetterFile();
    letter->StockNumber = m_chain->stockNumber;
    close();
    letter->showLetterModeless();
}
