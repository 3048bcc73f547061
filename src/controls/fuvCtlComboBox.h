#pragma once

#include <QWidget>

class PropertyBag;
class QComboBox;
class fuvClsDataPair;
class QFrame;

// A drop-down combo box with type-ahead completion that accepts only what
// continues one of its items, opening on entry, upper-casing, a default text
// shown while nothing is selected, a 16-bit key per item and a key/value pair
// kept in step with the selection in both directions.
//
// A new control binds a pair of its own (key -1, empty value); DataPair binds
// another one, which the caller keeps alive while it is bound.
class fuvCtlComboBox : public QWidget {
    Q_OBJECT
public:
    explicit fuvCtlComboBox(QWidget* parent = nullptr);
    ~fuvCtlComboBox() override;

    bool AutoComplete() const { return m_autoComplete; }
    void setAutoComplete(bool on);
    bool AutoOpen() const { return m_autoOpen; }
    void setAutoOpen(bool on);
    int Appearance() const { return m_appearance; }
    void setAppearance(int appearance);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 color);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    bool Capitalize() const { return m_capitalize; }
    void setCapitalize(bool on);
    QString DefaultText() const { return m_defaultText; }
    void setDefaultText(const QString& text);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 color);
    int key(int index = -2) const;
    QString list(int index = -2) const;
    int ListCount() const;
    int ListIndex() const { return m_listIndex; }
    void setListIndex(int index);
    bool ShowText() const { return m_showText; }
    void setShowText(bool on);
    bool Slim() const { return m_slim; }
    void setSlim(bool on);
    QString Text() const;
    void setText(const QString& text);
    QString ToolTipText() const;
    void setToolTipText(const QString& text);

    // The Enabled and Font lets: every assignment applies the state and tells
    // the container, the value the control already has too.
    void setEnabledProperty(bool on);
    void setFontProperty(const QFont& font);

    // The design-time properties the hosting window keeps with its layout, in
    // their saved order; a value equal to its default is not written. Enabled
    // and Font are the widget's own (setEnabled, setFont).
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    void AddItem(const QString& item, int key);
    // An index outside the list raises RaisedError 381, as key and list do.
    void RemoveItem(int index);
    void Clear();
    void Reset();

    fuvClsDataPair* DataPair() const { return m_pair; }
    void setDataPair(fuvClsDataPair* pair);
    // Shorthands for the bound pair's key and value.
    int pairKey() const;
    QString pairValue() const;
    void setPairKey(int key);
    void setPairValue(const QString& value);

    QComboBox* innerBox() const { return m_cboCombo; }
    QWidget* disabledArrow() const { return m_picButton; }

signals:
    void Change();
    void Click();
    void DblClick();
    void DropDown();
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    // A design-time property was assigned; the container marks its layout changed.
    void PropertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initProperties();
    // Gives the receiver the key (code and shift) the owner's KeyDown made
    // of the pressed one; true: the pressed key is handled.
    bool passChangedKey(QObject* receiver, int code, int shift);
    void checkListIndex(int index) const;
    void selectionHandling();
    void pushSelection();
    void pairChanged();
    void selectByText(const QString& text);
    void innerTextChanged(const QString& text);
    void setInnerText(const QString& text);
    void autoCompleteKey(int& keyAscii);
    void layoutParts();
    // The frame of picBorder for the border style and appearance.
    void applyBorder();
    void applyColors();
    bool focusInside() const;
    QFont ambientFont() const;
    int selStart() const;
    int selLength() const;
    void select(int start, int length);

    QFrame* m_picBorder = nullptr;
    QComboBox* m_cboCombo = nullptr;
    QWidget* m_picButton = nullptr;
    bool m_autoComplete = false;
    bool m_autoOpen = false;
    bool m_capitalize = false;
    bool m_showText = true;
    bool m_slim = false;
    int m_appearance = 1;
    int m_borderStyle = 1;
    quint32 m_backColor;
    quint32 m_foreColor;
    QString m_defaultText;
    int m_listIndex = -1;
    fuvClsDataPair* m_ownPair = nullptr;
    fuvClsDataPair* m_pair = nullptr;
    QMetaObject::Connection m_pairConnection;
    // The control's own Enabled, apart from a disabled container.
    bool m_enabledProperty = true;
    // A key the owner changed is on its way to the inner box.
    bool m_passingChangedKey = false;
    // An Enabled or Font let is running: it tells the container itself.
    bool m_inLet = false;
};
