#pragma once

// The progress bar a list's verifyClass advances while it validates.
class ProgressBarSink {
public:
    virtual ~ProgressBarSink() = default;
    virtual void setVisible(bool visible) = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
};
