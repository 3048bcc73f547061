#include "forms/ui/JZPfrmDownSheet.h"

#include "controls/fuvCtlNumberBox.h"
#include "db/fuvModVersion.h"
#include "deal/qevClsDeal.h"
#include "forms/jzpClsPrintDown.h"
#include "platform/MessageBox.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace JZPfrmDownSheetParts {

int px(int twips)
{
    return twips / 15;
}

} // namespace JZPfrmDownSheetParts

JZPfrmDownSheet::JZPfrmDownSheet(DealPicker picker, QWidget* parent)
    : QDialog(parent), m_picker(std::move(picker)), m_deal(std::make_shared<qevClsDeal>())
{
    using JZPfrmDownSheetParts::px;
    setObjectName(QStringLiteral("JZPfrmDownSheet"));
    setWindowTitle(QStringLiteral("Down and Price"));
    setFixedSize(px(3315), px(1530));
    const auto label = [this](const char* name, const QString& text, int top) {
        auto* caption = new QLabel(text, this);
        caption->setObjectName(QString::fromLatin1(name));
        // The old captions fit their places in a smaller type.
        QFont small = caption->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        caption->setFont(small);
        caption->setGeometry(px(240), px(top), px(1575), px(255));
    };
    const auto amount = [this](const char* name, double max, int top) {
        auto* box = new fuvCtlNumberBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setDataFormat(QStringLiteral("0.00"));
        box->setMax(max);
        box->setAlignment(1);
        box->setText(QStringLiteral("0.00"));
        box->setGeometry(px(1920), px(top), px(1335), px(255));
        return box;
    };
    label("Label1", QStringLiteral("Enter Sell Price:"), 240);
    m_numSellPrice = amount("numSellPrice", 50000, 240);
    label("lbl", QStringLiteral("Enter the Down Price:"), 600);
    m_numDown = amount("numDown", 20000, 600);
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setGeometry(px(240), px(960), px(1095), px(495));
    connect(okButton, &QPushButton::clicked, this, &JZPfrmDownSheet::ok);
}

JZPfrmDownSheet::~JZPfrmDownSheet() = default;

QString JZPfrmDownSheet::question()
{
    return fuvModVersion::isSpanish() ? QStringLiteral("¿Desa Seleccionar un Vehiculo?")
                                      : QStringLiteral("Would you like to choose a vehicle?");
}

QString JZPfrmDownSheet::questionTitle()
{
    return fuvModVersion::isSpanish() ? QStringLiteral("Respuesta Requerida")
                                      : QStringLiteral("A Response Is Required.");
}

void JZPfrmDownSheet::load()
{
    if (MessageBox::show(question(), questionTitle(), MessageBox::Buttons::YesNo) ==
        MessageBox::Answer::No)
        return;
    // The picker gives the main window's deal once the search has closed,
    // chosen in it or not; without one the sticker's car is unknown.
    std::shared_ptr<const qevClsDeal> chosen = m_picker ? m_picker() : nullptr;
    m_deal = chosen ? std::move(chosen) : std::make_shared<qevClsDeal>();
}

void JZPfrmDownSheet::keyPressEvent(QKeyEvent* event)
{
    // OK has to be pressed itself: the window has no default or cancel
    // button, so Enter in an amount box prints nothing and Escape keeps it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape ||
        (enter && !qobject_cast<QPushButton*>(focusWidget()))) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void JZPfrmDownSheet::ok()
{
    hide();
    jzpClsPrintDown sticker([this] {
        return jzpClsPrintDown::Values{m_deal.get(), m_numSellPrice->value(), m_numDown->value()};
    });
    sticker.printPreview();
    accept();
}
