#pragma once

#include "controls/MouseClick.h"

#include <QFrame>

class PropertyBag;

class QLineEdit;
class QToolButton;
class QWidget;

// The program's entry control for numbers: one double kept between Min and Max,
// shown in its display form while unfocused and in a plain editing form while
// focused; typing is filtered key by key and parsed back into the value.
class fuvCtlNumberBox : public QFrame {
    Q_OBJECT
public:
    explicit fuvCtlNumberBox(QWidget* parent = nullptr);
    ~fuvCtlNumberBox() override;

    // --- Properties (getter spelled as the property, setter with "set") ---
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    int Appearance() const { return m_appearance; }
    void setAppearance(int appearance);
    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool on);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 color);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // Only the format string of the data-format object is used.
    QString DataFormat() const { return m_format; }
    void setDataFormat(const QString& format);
    quint32 DisabledBackColor() const { return m_disabledBackColor; }
    void setDisabledBackColor(quint32 color);
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setEnabledProperty(bool on);
    QFont Font() const { return font(); }
    void setFontProperty(const QFont& font);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 color);
    double Increment() const { return m_increment; }
    void setIncrement(double increment);
    int LimitDecimals() const { return m_limitDecimals; }
    void setLimitDecimals(int limit);
    double Max() const { return m_max; }
    void setMax(double max);
    double Min() const { return m_min; }
    void setMin(double min);
    int SelLength() const;
    void setSelLength(int length);
    int SelStart() const;
    void setSelStart(int start);
    QString SelText() const;
    void setSelText(const QString& text);
    bool ShowSpinner() const { return m_showSpinner; }
    void setShowSpinner(bool on);
    bool ShowText() const { return m_showText; }
    void setShowText(bool on);
    bool Slim() const { return m_slim; }
    void setSlim(bool on);
    QString Text() const;
    void setText(const QString& text);
    QString ToolTipText() const;
    void setToolTipText(const QString& text);
    double value() const { return m_value; }
    void setValue(double value);

    // The design-time properties, read and kept under their saved names; a
    // property equal to its default is not kept.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The constituent controls, for layout checks and for helpers that work on
    // the text box directly.
    QLineEdit* textBox() const;
    QWidget* spinner() const { return m_spnSpin; }

signals:
    void Change();
    void Click();
    void DblClick();
    void DownClick();
    void UpClick();
    // Key codes are the classic virtual-key codes (37 to 40 the arrows); Shift is
    // 1 shift, 2 control, 4 alt. A host may change or cancel (0) the code.
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    // A kept property was assigned, under its saved name ("Value" for value).
    void PropertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class LineEdit;
    friend class LineEdit;

    void redisplay();
    void applyColors();
    void applyFrame();
    // Whether the border is drawn as the style draws a text box's.
    bool drawsTextBoxFrame() const;
    void layoutParts();
    void processTextChange();
    bool handleKeyDown(int keyCode);
    bool passesFilter(int keyAscii);
    void toggleSign();
    void trimZeros();
    void completeYear();
    void selectNumber();
    void caretToEnd();
    void placeCaret();
    void spin(int steps);
    void textBoxFocusIn();
    void textBoxFocusOut(Qt::FocusReason reason);
    bool isYearFormat() const;
    void writeText(const QString& text);

    LineEdit* m_txtText = nullptr;
    MouseClick m_textClick;
    MouseClick m_surfaceClick;
    QWidget* m_spnSpin = nullptr;
    QToolButton* m_spinUp = nullptr;
    QToolButton* m_spinDown = nullptr;

    double m_value = 0.0;
    double m_min = 0.0;
    double m_max = 1000.0;
    double m_increment = 1.0;
    int m_limitDecimals = 0;
    bool m_autoSelect = false;
    bool m_showSpinner = false;
    bool m_showText = true;
    bool m_slim = false;
    int m_alignment = 0;
    int m_appearance = 1;
    int m_borderStyle = 1;
    quint32 m_backColor;
    quint32 m_disabledBackColor;
    quint32 m_foreColor;
    QString m_format;
    bool m_updating = false;
    bool m_editing = false; // the text box holds the focus and the editing form
};
