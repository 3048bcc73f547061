#pragma once

#include "payments/PaymentEntryCheck.h"

#include <QGroupBox>
#include <array>

class QRadioButton;

// The Receive Payment window's hidden choice of what the payment is for:
// one option a kind, ticked by whoever opens the window; the user never
// sees it, and the posting reads the ticked one.
class PaymentKindFrame : public QGroupBox {
    Q_OBJECT
public:
    using Kind = PaymentEntryCheck::Kind;

    explicit PaymentKindFrame(QWidget* parent = nullptr);

    void select(Kind kind);
    Kind kind() const;

private:
    static constexpr std::size_t kindCount = 7;
    // In the order of Kind's values.
    std::array<QRadioButton*, kindCount> m_options{};
};
