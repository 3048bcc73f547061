#pragma once

#include <QPushButton>
#include <QString>

// A command button whose caption breaks its line at every run of two or
// more blanks: a few captions pad their first line with blanks so that the
// rest stands on a second line. The caption itself keeps its blanks; only
// what is drawn, and the size that it needs, is broken into lines.
class BrokenCaptionButton : public QPushButton {
    Q_OBJECT
public:
    explicit BrokenCaptionButton(const QString& caption, QWidget* parent = nullptr);

    // The caption as drawn: each run of two or more blanks a line break.
    static QString shownCaption(const QString& caption);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
