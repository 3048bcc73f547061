#pragma once

#include "platform/MessageBoxPort.h"

class QWidget;

// Shows core's message boxes as real QMessageBox dialogs.
class WidgetMessageBoxPort final : public MessageBoxPort {
public:
    explicit WidgetMessageBoxPort(QWidget* parent = nullptr) : m_parent(parent) {}
    Answer ask(const Request& request) override;

private:
    QWidget* m_parent;
};
