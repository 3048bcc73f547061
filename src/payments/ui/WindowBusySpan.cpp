#include "payments/ui/WindowBusySpan.h"

#include "common/ui/modMainForm.h"

WindowBusySpan::WindowBusySpan(QWidget* window) : m_window(window)
{
    modMainForm::beginBusy(window);
}

WindowBusySpan::~WindowBusySpan()
{
    modMainForm::endBusy(m_window);
}
