#include "letters/ui/QXVfrmLetter.h"

#include "letters/LetterAccount.h"
#include "letters/LetterRecipientSearch.h"
#include "letters/ui/LetterRecipientChain.h"
#include "letters/ui/QXVfrmAccountQuery.h"
#include "letters/ui/QXVfrmLetterQueriesFindUsingVehicle.h"
#include "platform/Recordset.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

QXVfrmLetter::QXVfrmLetter(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QDialog(parent), m_chain(std::make_shared<LetterRecipientChain>(
                           LetterRecipientChain{client, user, 0, parent, this, nullptr, nullptr})),
      m_byNumber(new QRadioButton(u"Use Stock Number : "_s, this)),
      m_byData(new QRadioButton(u"Lookup account from vehicle or customer data"_s, this)),
      m_number(new QLineEdit(this)), m_ok(new QPushButton(u"&OK"_s, this)),
      m_cancel(new QPushButton(u"Cancel"_s, this))
{
    setObjectName(u"QXVfrmLetter"_s);
    setWindowTitle(u"Letter"_s);
    m_byNumber->setObjectName(u"optAccountNumber"_s);
    m_byData->setObjectName(u"optVehicleData"_s);
    m_number->setObjectName(u"txtAccountNumber"_s);
    m_ok->setObjectName(u"cmbOK"_s);
    m_cancel->setObjectName(u"cmbCancel"_s);
    m_ok->setEnabled(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_byNumber, 0, 0);
    grid->addWidget(m_number, 0, 1);
    grid->addWidget(m_byData, 1, 0, 1, 2);
    grid->addWidget(m_ok, 2, 0);
    grid->addWidget(m_cancel, 2, 1);
    // Every change of the text, and a click on the box, reads the number.
    connect(m_number, &QLineEdit::textChanged, this, &QXVfrmLetter::numberChosen);
    m_number->installEventFilter(this);
    connect(m_byNumber, &QRadioButton::clicked, this, &QXVfrmLetter::numberChosen);
    connect(m_byData, &QRadioButton::clicked, this, [this] { m_ok->setEnabled(true); });
    connect(m_ok, &QPushButton::clicked, this, &QXVfrmLetter::ok);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
}

QXVfrmLetter::~QXVfrmLetter() = default;

bool QXVfrmLetter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_number && m_numberClick.completes(*event, *m_number))
        numberChosen();
    return QDialog::eventFilter(watched, event);
}

void QXVfrmLetter::numberChosen()
{
    m_byNumber->setChecked(true);
    const qint32 stock = LetterRecipientSearch::leadingStockNumber(m_number->text());
    bool one = false;
    if (stock != 0) {
        const std::unique_ptr<Recordset> rows = LetterAccount::search(stock);
        one = rows && LetterRecipientSearch::rowCount(*rows) == 1;
    }
    m_ok->setEnabled(one);
}

void QXVfrmLetter::ok()
{
    if (m_byNumber->isChecked()) {
        m_chain->stockNumber = LetterRecipientSearch::leadingStockNumber(m_number->text());
        QXVfrmAccountQuery* confirm = QXVfrmAccountQuery::of(m_chain);
        // Modality changes only while the window is hidden.
        confirm->hide();
        confirm->setModal(true);
        confirm->showAccount();
        return;
    }
    auto* search = new QXVfrmLetterQueriesFindUsingVehicle(m_chain);
    search->show();
}
