#pragma once

class QWidget;

// Marks a window busy for as long as it lives, so that a handler that ends
// early still ends the busy state.
class WindowBusySpan {
public:
    explicit WindowBusySpan(QWidget* window);
    ~WindowBusySpan();
    WindowBusySpan(const WindowBusySpan&) = delete;
    WindowBusySpan& operator=(const WindowBusySpan&) = delete;

private:
    QWidget* m_window;
};
