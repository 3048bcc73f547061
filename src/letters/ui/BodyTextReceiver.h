#pragma once

class QString;

// A window that takes the text typed into the body text dialog.
class BodyTextReceiver {
public:
    virtual ~BodyTextReceiver() = default;
    virtual void setBodyText(const QString& text) = 0;
};
