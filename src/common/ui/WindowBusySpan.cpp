#include "common/ui/WindowBusySpan.h"

#include "common/ui/modMainForm.h"

WindowBusySpan::WindowBusySpan(QWidget* window) : m_window(window)
{
    modMainForm::beginBusy(window);
}

WindowBusySpan::~WindowBusySpan()
{
    end();
}

void WindowBusySpan::end()
{
    if (m_window)
        modMainForm::endBusy(m_window);
    m_window = nullptr;
}
