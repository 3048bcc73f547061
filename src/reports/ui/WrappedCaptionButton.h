#pragma once

#include <QFont>
#include <QPushButton>
#include <QRect>

// A command button that keeps its place and size and fits its caption to
// them: the caption breaks between words onto as many lines as the button's
// height holds, and is drawn a little smaller when even then it would not
// stand whole (the sizes are laid out for a narrower font than ours).
class WrappedCaptionButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrappedCaptionButton(const QString& caption, QWidget* parent = nullptr);

    // The area inside the button's edges where the caption stands.
    QRect captionRect() const;
    // The font the caption is drawn in.
    QFont captionFont() const;
    // Whether the caption, drawn in that font, stands whole in that area.
    bool captionFits() const;
    // The lines the caption is drawn on.
    int captionLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    bool fitsIn(const QFont& font) const;
};
