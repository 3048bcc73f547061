#pragma once

#include <QWidget>

class PropertyBag;

class QFrame;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// A one-line box with a drop-down button that opens a list of items with a
// check box each. The box shows Text: the checked items joined by ", " in the
// order in which they were checked.
class fuvCtlCheckList : public QWidget {
    Q_OBJECT
public:
    explicit fuvCtlCheckList(QWidget* parent = nullptr);
    ~fuvCtlCheckList() override;

    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    int Appearance() const { return m_appearance; }
    void setAppearance(int appearance);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 color);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setEnabledProperty(bool on);
    QFont Font() const { return font(); }
    void setFontProperty(const QFont& font);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 color);
    // list, Selected, AddItem (past the end) and RemoveItem raise RaisedError
    // "Invalid property array index" for a position outside the list.
    QString list(int index) const;
    int ListCount() const;
    int ListIndex() const;
    void setListIndex(int index);
    bool Selected(int index) const;
    void setSelected(int index, bool checked);
    bool ShowList() const { return m_showList; }
    void setShowList(bool show);
    QString Text() const { return m_text; }
    void setText(const QString& text);
    QString ToolTipText() const;
    void setToolTipText(const QString& text);

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    void Reset();

    // The design-time properties, read and kept under their saved names; a
    // property equal to its default is not kept.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The constituents, for layout checks and painting tests.
    QWidget* box() const;
    QToolButton* dropDownButton() const { return m_scrDropDown; }
    QListWidget* listBox() const { return m_lstCheckList; }
    bool hasFocusColors() const { return m_hasFocus && !m_showList; }
    // The control's height while its list is dropped, whatever it holds.
    int droppedHeight() const;

signals:
    void Change();
    void ItemCheck(int& Item);
    // A kept property was assigned, under its saved name.
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Box;
    void layoutList();
    void applyBorder();
    void onItemChanged(QListWidgetItem* item);
    void itemCheckHandling(int position);
    void rebuildText();
    void focusMoved(QWidget* old, QWidget* now);
    int boxHeight() const;
    void watchClicksOutside(bool watch);

    Box* m_picBorder = nullptr;
    QToolButton* m_scrDropDown = nullptr;
    QFrame* m_picCheckList = nullptr;
    QListWidget* m_lstCheckList = nullptr;

    QString m_text;
    bool m_showList = false;
    bool m_hasFocus = false;
    bool m_watchingClicks = false;
    int m_alignment = 0;
    int m_appearance = 1;
    int m_borderStyle = 1;
    quint32 m_backColor;
    quint32 m_foreColor;
    QList<bool> m_marks;                           // last known check mark per item
    QList<std::pair<int, QString>> m_checkedItems; // position and text, in checking order
};
