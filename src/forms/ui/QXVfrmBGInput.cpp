#include "forms/ui/QXVfrmBGInput.h"

#include "controls/fuvCtlNumberBox.h"

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace QXVfrmBGInputParts {

int px(int twips)
{
    return twips / 15;
}

QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

} // namespace QXVfrmBGInputParts

QXVfrmBGInput::QXVfrmBGInput(BuyersGuideForm::Warranty& warranty, QWidget* parent)
    : QDialog(parent), m_warranty(warranty)
{
    setObjectName(QStringLiteral("QXVfrmBGInput"));
    setWindowTitle(QStringLiteral("Buyers Guide"));
    build();
    fill();
}

QXVfrmBGInput::~QXVfrmBGInput() = default;

void QXVfrmBGInput::build()
{
    using QXVfrmBGInputParts::px;
    setFixedSize(px(10000), px(5500));
    auto* fraWarranty = new QGroupBox(QStringLiteral("Warranty"), this);
    fraWarranty->setObjectName(QStringLiteral("fraWarranty"));
    fraWarranty->setGeometry(px(360), px(720), px(2775), px(1215));
    m_optAsIs = new QRadioButton(QStringLiteral("As is -- No Warranty"), fraWarranty);
    m_optAsIs->setObjectName(QStringLiteral("optAsIs"));
    m_optAsIs->setGeometry(px(240), px(360), px(2400), px(255));
    m_optWarranty = new QRadioButton(QStringLiteral("Warranty"), fraWarranty);
    m_optWarranty->setObjectName(QStringLiteral("OptWarranty"));
    m_optWarranty->setGeometry(px(240), px(720), px(2400), px(255));
    m_fraTypeOfWar = new QGroupBox(QStringLiteral("Type of Warranty"), this);
    m_fraTypeOfWar->setObjectName(QStringLiteral("FraTypeOfWar"));
    m_fraTypeOfWar->setGeometry(px(360), px(2880), px(2775), px(1215));
    m_fraTypeOfWar->setEnabled(false);
    m_optFull = new QRadioButton(QStringLiteral("Full"), m_fraTypeOfWar);
    m_optFull->setObjectName(QStringLiteral("optFull"));
    m_optFull->setGeometry(px(240), px(360), px(2400), px(255));
    m_optLimited = new QRadioButton(QStringLiteral("Limited"), m_fraTypeOfWar);
    m_optLimited->setObjectName(QStringLiteral("optLimited"));
    m_optLimited->setGeometry(px(240), px(720), px(2400), px(255));
    m_fraLimitedInfo = new QGroupBox(QStringLiteral("Limited Warranty Information"), this);
    m_fraLimitedInfo->setObjectName(QStringLiteral("fraLimitedInfo"));
    m_fraLimitedInfo->setGeometry(px(3360), px(240), px(6375), px(4335));
    m_fraLimitedInfo->setEnabled(false);
    auto label = [this](const char* name, const QString& text, int left, int top) {
        auto* caption = new QLabel(text, m_fraLimitedInfo);
        caption->setObjectName(QString::fromLatin1(name));
        // The old captions fit their places in a smaller type.
        QFont small = caption->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        caption->setFont(small);
        caption->setGeometry(px(left), px(top), px(1680), px(255));
    };
    const auto percentBox = [this](const char* name, int left) {
        auto* box = new fuvCtlNumberBox(m_fraLimitedInfo);
        box->setObjectName(QString::fromLatin1(name));
        box->setDataFormat(QStringLiteral("0%"));
        box->setMax(1);
        box->setGeometry(px(left), px(360), px(615), px(255));
        return box;
    };
    label("lblPercentofLabor", QStringLiteral("Percentage of labor :"), 360, 360);
    m_nbxPercentOfLAbor = percentBox("nbxPercentOfLAbor", 2040);
    label("lblPercentageOfParts", QStringLiteral("Percentage of parts : "), 3480, 360);
    m_nbxPercentOfParts = percentBox("nbxPercentOfParts", 5160);
    label("lblSystems", QStringLiteral("Systems Covered : "), 360, 840);
    label("Label1", QStringLiteral("Duration : "), 3480, 840);
    const auto entryBox = [this](const char* name, int left) {
        auto* box = new QLineEdit(m_fraLimitedInfo);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(px(left), px(1200), px(2775), px(285));
        box->installEventFilter(this);
        return box;
    };
    const auto list = [this](const char* name, int left) {
        auto* entries = new QListWidget(m_fraLimitedInfo);
        entries->setObjectName(QString::fromLatin1(name));
        entries->setGeometry(px(left), px(1800), px(2775), px(2205));
        connect(entries, &QListWidget::itemDoubleClicked, entries,
                [entries] { delete entries->takeItem(entries->currentRow()); });
        return entries;
    };
    m_txtSystems = entryBox("txtSystems", 240);
    m_txtDuration = entryBox("txtDuration", 3360);
    m_lstSystems = list("lstSystems", 240);
    m_lstDuration = list("lstDuration", 3360);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmbOk"));
    ok->setGeometry(px(4320), px(4800), px(1335), px(375));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    connect(m_optAsIs, &QRadioButton::clicked, this, [this] {
        m_fraTypeOfWar->setEnabled(false);
        m_fraLimitedInfo->setEnabled(false);
    });
    connect(m_optWarranty, &QRadioButton::clicked, this, [this] {
        m_fraTypeOfWar->setEnabled(true);
        m_fraLimitedInfo->setEnabled(m_optLimited->isChecked());
    });
    connect(m_optFull, &QRadioButton::clicked, this,
            [this] { m_fraLimitedInfo->setEnabled(false); });
    connect(m_optLimited, &QRadioButton::clicked, this,
            [this] { m_fraLimitedInfo->setEnabled(true); });
    setTabOrder(m_optAsIs, m_optWarranty);
    setTabOrder(m_optWarranty, m_optFull);
    setTabOrder(m_optFull, m_optLimited);
    setTabOrder(m_optLimited, m_nbxPercentOfLAbor);
    setTabOrder(m_nbxPercentOfLAbor, m_nbxPercentOfParts);
    setTabOrder(m_nbxPercentOfParts, m_txtSystems);
    setTabOrder(m_txtSystems, m_txtDuration);
    setTabOrder(m_txtDuration, m_lstSystems);
    setTabOrder(m_lstSystems, m_lstDuration);
    setTabOrder(m_lstDuration, ok);
}

void QXVfrmBGInput::fill()
{
    // A stored warranty reopens showing it: Warranty, and Full or Limited,
    // with the frames enabled to match. Each option is chosen as a click
    // would choose it, with its rule, also inside a frame that is disabled
    // (Limited kept under As is stays chosen and is handed back).
    const auto choose = [](QRadioButton* option) {
        option->setChecked(true);
        emit option->clicked(true);
    };
    choose(m_warranty.AsIs ? m_optAsIs : m_optWarranty);
    if (m_warranty.Limited)
        choose(m_optLimited);
    else if (!m_warranty.AsIs)
        choose(m_optFull);
    m_nbxPercentOfLAbor->setValue(m_warranty.LaborPercent);
    m_nbxPercentOfParts->setValue(m_warranty.PartsPercent);
    m_lstSystems->addItems(BuyersGuideForm::entries(m_warranty.SystemsCovered));
    m_lstDuration->addItems(BuyersGuideForm::entries(m_warranty.Duration));
}

void QXVfrmBGInput::handBack()
{
    m_warranty.AsIs = m_optAsIs->isChecked();
    m_warranty.Limited = m_optLimited->isChecked();
    m_warranty.LaborPercent = m_nbxPercentOfLAbor->value();
    m_warranty.PartsPercent = m_nbxPercentOfParts->value();
    m_warranty.SystemsCovered =
        BuyersGuideForm::listText(QXVfrmBGInputParts::itemsOf(m_lstSystems));
    m_warranty.Duration = BuyersGuideForm::listText(QXVfrmBGInputParts::itemsOf(m_lstDuration));
}

void QXVfrmBGInput::done(int result)
{
    handBack();
    QDialog::done(result);
}

void QXVfrmBGInput::keyPressEvent(QKeyEvent* event)
{
    // There is no cancel and no default button: the warranty is left
    // through OK or the close box only, so neither Escape nor an Enter
    // outside the OK button closes the dialog.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape ||
        (enter && !qobject_cast<QPushButton*>(focusWidget()))) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool QXVfrmBGInput::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == m_txtSystems || watched == m_txtDuration) {
                auto* box = static_cast<QLineEdit*>(watched);
                (box == m_txtSystems ? m_lstSystems : m_lstDuration)->addItem(box->text());
                box->clear();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
