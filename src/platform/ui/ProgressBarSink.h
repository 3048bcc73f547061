#pragma once

#include "platform/ProgressSink.h"

class QProgressBar;

// Lets record lists show their progress on a QProgressBar.
class ProgressBarSink final : public ProgressSink {
public:
    explicit ProgressBarSink(QProgressBar* bar) : m_bar(bar) {}

    void setMaximum(int maximum) override;
    int value() const override;
    void setValue(int value) override;
    void setVisible(bool visible) override;

private:
    QProgressBar* m_bar;
};
