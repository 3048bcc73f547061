#pragma once

#include <QObject>

// What the finance solver needs of a progress bar: its value and range. The
// window layer adapts its progress-bar control to this. A contract remembers
// the last indicator it was given, and forgets it when the indicator goes.
class fuvClsProgressIndicator : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
    virtual int minimum() const = 0;
    virtual int maximum() const = 0;
};
