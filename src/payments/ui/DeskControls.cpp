#include "payments/ui/DeskControls.h"

#include "common/LanguageSwitch.h"
#include "common/qevModMessages.h"
#include "controls/TypedDateEntry.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

QDateEdit* DeskControls::datePicker(const char* name, QWidget* parent)
{
    auto* picker = named(new QDateEdit(QDate::currentDate(), parent), name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    TypedDateEntry::install(picker);
    return picker;
}

QGroupBox* DeskControls::notice(const char* frameName, const char* labelName, const QString& text,
                                QWidget* parent)
{
    auto* box = named(new QGroupBox(parent), frameName);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(named(new QLabel(text, box), labelName), 0, Qt::AlignCenter);
    return box;
}

QTableWidget* DeskControls::readOnlyGrid(const char* name, QWidget* parent)
{
    auto* grid = named(new QTableWidget(parent), name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

bool DeskControls::confirmPaymentRemoval(const QString& which)
{
    return MessageBox::show(qevModMessages::confirmMessage(QStringLiteral("remove"),
                                                           QStringLiteral("payment"), which),
                            QStringLiteral("Confirmation Required."),
                            MessageBox::Buttons::YesNo) == MessageBox::Answer::Yes;
}

void DeskControls::paymentRemoved()
{
    const bool spanish = LanguageSwitch::isSpanish();
    MessageBox::show(spanish ? QStringLiteral("Pago Eliminado.")
                             : QStringLiteral("Payment removed."),
                     spanish ? QStringLiteral("Éxito") : QStringLiteral("Success!"));
}

void DeskControls::setCaptions(QWidget& window, std::initializer_list<Caption> captions)
{
    for (const Caption& caption : captions) {
        QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(caption.control));
        const QString text = QString::fromUtf8(caption.text);
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            frame->setTitle(text);
    }
}
