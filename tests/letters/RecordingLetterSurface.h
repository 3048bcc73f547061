#pragma once

#include "letters/LetterSurface.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

// Records what the letter painter draws. A text measures what the table
// says, else a tenth of an inch per character.
class RecordingLetterSurface final : public LetterSurface {
public:
    struct Text {
        QString text;
        double x;
        double y;
    };
    struct Line {
        double x1;
        double y1;
        double x2;
        double y2;
    };

    void drawText(const QString& text, const QFont&, double x, double y) override
    {
        texts.append({text, x, y});
    }
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        lines.append({x1, y1, x2, y2});
    }
    double textWidth(const QString& text, const QFont&) const override
    {
        if (widths.contains(text))
            return widths.value(text);
        return double(float(0.1 * double(text.size())));
    }

    // A line of text: a sixth of an inch.
    double textHeight(const QString&, const QFont&) const override { return 1.0 / 6.0; }

    QHash<QString, double> widths;
    QList<Text> texts;
    QList<Line> lines;
};
