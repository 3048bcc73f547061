#include "payments/ui/DeskControls.h"

#include "common/LanguageSwitch.h"
#include "common/qevModMessages.h"
#include "controls/fuvCtlNumberBox.h"
#include "inventory/ui/PickListCompletion.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace DeskControlsParts {

class CompleteOnLeaving : public QObject {
public:
    CompleteOnLeaving(QComboBox* combo, std::function<void(QComboBox*)> complete)
        : QObject(combo), m_combo(combo), m_complete(std::move(complete))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_combo && event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            m_complete(m_combo);
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* m_combo;
    std::function<void(QComboBox*)> m_complete;
};

} // namespace DeskControlsParts

fuvCtlNumberBox* DeskControls::hiddenUserNumber(qint32 user, QWidget* parent)
{
    auto* box = named(new fuvCtlNumberBox(parent), "numUser");
    box->setMax(2147483647.0);
    box->setValue(user);
    box->hide();
    return box;
}

qint32 DeskControls::userNumberIn(const fuvCtlNumberBox& box)
{
    return qint32(std::lround(box.value()));
}

void DeskControls::completeOnLeaving(QComboBox* combo)
{
    completeOnLeaving(combo, [](QComboBox* left) { PickListCompletion::complete(left, false); });
}

void DeskControls::completeOnLeaving(QComboBox* combo, std::function<void(QComboBox*)> complete)
{
    combo->installEventFilter(new DeskControlsParts::CompleteOnLeaving(combo, std::move(complete)));
}

QLineEdit* DeskControls::display(const char* name, QWidget* parent)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        // The frame, the two pixels the box keeps beside its text on each
        // side, and its margins.
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        const QMargins margins = box->textMargins() + box->contentsMargins();
        const int needed = box->fontMetrics().horizontalAdvance(text) + 2 * frame + 4 +
                           margins.left() + margins.right() + 1;
        box->setMinimumWidth(std::max(needed, box->minimumSizeHint().width()));
    });
    return box;
}

QDateEdit* DeskControls::datePicker(const char* name, QWidget* parent)
{
    auto* picker = named(new QDateEdit(QDate::currentDate(), parent), name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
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
