#include "payments/ui/PaymentKindFrame.h"

#include <QHBoxLayout>
#include <QRadioButton>

PaymentKindFrame::PaymentKindFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("Payment Type"), parent)
{
    setObjectName(QStringLiteral("fmePaymentType"));
    struct Option {
        const char* name;
        const char* caption;
    };
    static constexpr std::array<Option, kindCount> options{{{"optNote", "Note"},
                                                            {"optDeposit", "Deposit"},
                                                            {"optOther", "other"},
                                                            {"optDown", "Down"},
                                                            {"optRetail", "Retail"},
                                                            {"optWholesale", "Wholesale"},
                                                            {"optRepair", "Repair"}}};
    auto* layout = new QHBoxLayout(this);
    for (std::size_t i = 0; i < kindCount; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(options[i].caption), this);
        option->setObjectName(QString::fromLatin1(options[i].name));
        layout->addWidget(option);
        m_options[i] = option;
    }
    select(Kind::Note);
    hide();
}

void PaymentKindFrame::select(Kind kind)
{
    m_options[static_cast<std::size_t>(kind)]->setChecked(true);
}

PaymentKindFrame::Kind PaymentKindFrame::kind() const
{
    for (std::size_t i = 0; i < kindCount; ++i) {
        if (m_options[i]->isChecked())
            return static_cast<Kind>(i);
    }
    return Kind::Note;
}
