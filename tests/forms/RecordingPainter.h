#pragma once

#include "forms/ScannedFormPainter.h"

#include <QList>
#include <QString>

// Keeps every text a form writes, with its place, font and alignment.
class RecordingPainter final : public ScannedFormPainter {
public:
    struct Text {
        int x = 0;
        int y = 0;
        QString text;
        int font = 0;
        bool right = false;
    };

    void setFontHeight(int pixels) override { m_font = pixels; }
    void setRightAligned(bool right) override { m_right = right; }
    void drawText(int x, int y, const QString& text) override
    {
        if (!text.isEmpty())
            texts.append({x, y, text, m_font, m_right});
    }

    // The text written at the place; empty when none.
    QString at(int x, int y) const
    {
        for (const Text& entry : texts)
            if (entry.x == x && entry.y == y)
                return entry.text;
        return {};
    }
    const Text* find(const QString& text) const
    {
        for (const Text& entry : texts)
            if (entry.text == text)
                return &entry;
        return nullptr;
    }
    bool has(int x, int y) const { return !at(x, y).isEmpty(); }

    QList<Text> texts;

private:
    int m_font = 0;
    bool m_right = false;
};
