#pragma once

#include "platform/ProgressSink.h"

// A progress bar that keeps its maximum and its last value.
class RecordedProgress final : public ProgressSink {
public:
    void setMaximum(int value) override { maximum = value; }
    int value() const override { return current; }
    void setValue(int value) override { current = value; }
    void setVisible(bool) override {}

    int maximum = -1;
    int current = -1;
};
