#pragma once

// What record lists need of a progress bar while they work (the sort of the
// number list): maximum, value and visibility. The window layer adapts it to
// a QProgressBar; tests use a fake.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;

    virtual void setMaximum(int maximum) = 0;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
    virtual void setVisible(bool visible) = 0;
};
