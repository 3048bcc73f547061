#include "platform/ui/ProgressBarSink.h"

#include <QProgressBar>

void ProgressBarSink::setMaximum(int maximum)
{
    m_bar->setMaximum(maximum);
}

int ProgressBarSink::value() const
{
    return m_bar->value();
}

void ProgressBarSink::setValue(int value)
{
    m_bar->setValue(qBound(m_bar->minimum(), value, m_bar->maximum()));
}

void ProgressBarSink::setVisible(bool visible)
{
    m_bar->setVisible(visible);
}
