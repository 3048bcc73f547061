#pragma once

#include "platform/ProgressSink.h"

#include <QString>
#include <QStringList>

// Writes down every step a progress bar is given, in order: "max n", the
// value set, "shown" and "hidden".
class ProgressSteps : public ProgressSink {
public:
    void setMaximum(int maximum) override { steps.append(QStringLiteral("max %1").arg(maximum)); }
    int value() const override { return m_value; }
    void setValue(int value) override
    {
        m_value = value;
        steps.append(QString::number(value));
    }
    void setVisible(bool visible) override
    {
        steps.append(visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }
    QStringList steps;

private:
    int m_value = 0;
};
