#pragma once

#include <QWidget>

class PropertyBag;

class QFrame;
class QPushButton;
class QShortcut;

// The bar of command buttons along the bottom edge of a window. Buttons chooses
// the set shown: 1 OK and Cancel; 2 OK, Cancel and Apply; 3 Back, Next and
// Cancel; any other value shows none. Placed directly on a window, the bar docks
// itself to the window's bottom edge at full width, 720 twips tall.
class fuvCtlDialogButtons : public QWidget {
    Q_OBJECT
public:
    explicit fuvCtlDialogButtons(QWidget* parent = nullptr);
    ~fuvCtlDialogButtons() override;

    int Buttons() const { return m_buttons; }
    void setButtons(int buttons);

    QString CaptionApply() const;
    void setCaptionApply(const QString& caption);
    QString CaptionBack() const;
    void setCaptionBack(const QString& caption);
    QString CaptionCancel() const;
    void setCaptionCancel(const QString& caption);
    QString CaptionNext() const;
    void setCaptionNext(const QString& caption);
    QString CaptionOk() const;
    void setCaptionOk(const QString& caption);

    bool EnableApply() const;
    void setEnableApply(bool on);
    bool EnableBack() const;
    void setEnableBack(bool on);
    bool EnableCancel() const;
    void setEnableCancel(bool on);
    bool EnableNext() const;
    void setEnableNext(bool on);
    bool EnableOk() const;
    void setEnableOk(bool on);

    QFont Font() const;
    void setFontProperty(const QFont& font);

    // The design-time properties, read and kept under their saved names; a
    // property equal to its default is not kept.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // Whether the set's default button answers the Enter key of the window.
    bool Default() const { return m_default; }
    void setDefault(bool on);

    // The constituent buttons: cmdOk and cmdCancel by set (1 to 3; cmdOk(3) is
    // Next), for layout checks.
    QPushButton* cmdOk(int index) const;
    QPushButton* cmdCancel(int index) const;
    QPushButton* cmdApply() const { return m_cmdApply; }
    QPushButton* cmdBack() const { return m_cmdBack; }
    // The button Enter and Escape press, or none.
    QPushButton* defaultButton() const;
    QPushButton* cancelButton() const;

signals:
    void ClickApply();
    void ClickBack();
    void ClickCancel();
    void ClickNext();
    void ClickOk();
    // A kept property was assigned, under its saved name.
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(QWidget* set, int leftTwips);
    void layoutBar(int widthPixels);
    void dock();
    void pressDefault();
    void pressCancel();
    void updateShortcuts();

    QFrame* m_fraDialogBar = nullptr;
    QWidget* m_sets[3] = {};
    QPushButton* m_cmdOk[3] = {};
    QPushButton* m_cmdCancel[3] = {};
    QPushButton* m_cmdApply = nullptr;
    QPushButton* m_cmdBack = nullptr;
    QShortcut* m_enter = nullptr;
    QShortcut* m_keypadEnter = nullptr;
    QShortcut* m_escape = nullptr;
    QWidget* m_frmParent = nullptr;
    int m_buttons = 0;
    bool m_default = true;
    bool m_docked = false;
};
