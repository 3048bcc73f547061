#include "quickbooks/ui/qevFrmCompareAccounts.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "platform/MessageBox.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each box with its label: "txtName" is labelled by "lblName".
const QList<std::pair<QString, QString>> fields{{u"Name"_s, u"Name"_s},
                                                {u"Number"_s, u"Number"_s},
                                                {u"Description"_s, u"Description"_s},
                                                {u"AccountNumber"_s, u"Account Num"_s},
                                                {u"Type"_s, u"Type"_s}};

QString boxName(const QString& field, int index)
{
    return field + u"("_s + QString::number(index) + u")"_s;
}

} // namespace

qevFrmCompareAccounts::qevFrmCompareAccounts(QWidget* parent,
                                             std::shared_ptr<qevClsAccount>* retAccount)
    : QDialog(parent)
{
    if (retAccount)
        m_retAccount = retAccount;
    setObjectName(u"qevFrmCompareAccounts"_s);
    setWindowTitle(u"Compare Accounts"_s);
    auto* outer = new QVBoxLayout(this);
    for (int index = 0; index < 2; ++index) {
        auto* heading = new QLabel(index == 0 ? u" Current Info"_s : u" New Info"_s, this);
        heading->setObjectName(boxName(u"Label1"_s, 1 - index));
        outer->addWidget(heading);
        auto* block = new QHBoxLayout;
        auto* form = new QFormLayout;
        for (const auto& [field, label] : fields) {
            auto* box = new QLineEdit(this);
            box->setObjectName(boxName(u"txt"_s + field, index));
            box->setReadOnly(true);
            auto* caption = new QLabel(label, this);
            caption->setObjectName(boxName(u"lbl"_s + field, index));
            caption->setBuddy(box);
            form->addRow(caption, box);
        }
        block->addLayout(form, 1);
        auto* select = new QPushButton(u"Select"_s, this);
        select->setObjectName(boxName(u"cmdSelectQB"_s, index));
        select->setAutoDefault(false);
        connect(select, &QPushButton::clicked, this, [this, index] { this->select(index); });
        block->addWidget(select, 0, Qt::AlignTop);
        outer->addLayout(block);
        if (index == 0) {
            auto* line = new QFrame(this);
            line->setObjectName(u"Line1"_s);
            line->setFrameShape(QFrame::HLine);
            outer->addWidget(line);
        }
    }
    auto* instructions = new QLabel(
        u"A Conflict Has Occured. Please Choose the Correct Account Information."_s, this);
    instructions->setObjectName(u"lblInstructions"_s);
    outer->addWidget(instructions);
}

qevFrmCompareAccounts::~qevFrmCompareAccounts() = default;

void qevFrmCompareAccounts::fillInfo()
{
    for (int index = 0; index < 2; ++index) {
        const auto& account = index == 0 ? account1 : account2;
        if (!account)
            continue;
        const QStringList values{account->acctName, account->Number, account->description,
                                 account->AccountNumber, account->accountType()->description()};
        for (qsizetype i = 0; i < fields.size(); ++i)
            findChild<QLineEdit*>(boxName(u"txt"_s + fields.at(i).first, index))
                ->setText(values.at(i));
    }
}

void qevFrmCompareAccounts::select(int index)
{
    *m_retAccount = index == 0 ? account1 : account2;
    accept();
}

void qevFrmCompareAccounts::done(int result)
{
    if (!*m_retAccount) {
        MessageBox::show(u"Please choose an account"_s, MessageBox::programTitle());
        return;
    }
    QDialog::done(result);
}
