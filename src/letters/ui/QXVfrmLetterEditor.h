#pragma once

#include "letters/LetterEditorPage.h"
#include "letters/ui/BodyTextReceiver.h"

#include <QDialog>
#include <QFont>
#include <QHash>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class fuvCtlNumberBox;
class fuvCtlPrintPreview;

// "Letter Template Editor": composes a letter template on a page preview
// with tools for texts, fields, lines and boxes and the two option lists,
// and reads and writes it as a ".ltr" file.
class QXVfrmLetterEditor : public QDialog, public BodyTextReceiver {
    Q_OBJECT
public:
    explicit QXVfrmLetterEditor(QWidget* parent = nullptr);
    ~QXVfrmLetterEditor() override;

    QString BodyText;
    void setBodyText(const QString& text) override { BodyText = text; }

    // The file dialogs; an empty answer is a cancel. Tests put their own.
    std::function<QString(QWidget*)> chooseOpenFile;
    std::function<QString(QWidget*)> chooseSaveFile;

    LetterEditorPage& page() { return m_page; }
    fuvCtlPrintPreview* preview() const { return m_preview; }
    QPushButton* button(const QString& name) const { return m_buttons.value(name); }
    QListWidget* lstFieldTypes() const { return m_fieldTypes; }
    QCheckBox* chkSnapToLines() const { return m_snapToLines; }
    QCheckBox* chkSnap() const { return m_snap; }
    QCheckBox* chkBoxes() const { return m_boxes; }
    fuvCtlNumberBox* nbxHorizMargin() const { return m_horizMargin; }
    fuvCtlNumberBox* nbxVertMargin() const { return m_vertMargin; }
    QLineEdit* txtOptName(int index) const { return index == 0 ? m_opt1Name : m_opt2Name; }
    QComboBox* cboOptDefaults(int index) const { return index == 0 ? m_opt1 : m_opt2; }
    QLabel* pointerX() const { return m_pointerX; }
    QLabel* pointerY() const { return m_pointerY; }

    static constexpr double smallestZoom = 0.1;
    static constexpr double largestZoom = 4.0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const QString& name, const QString& caption,
                           const std::function<void()>& action);
    void build();
    void placeControls(double height);
    void paint();
    void mouseDown(int button, double x, double y);
    void mouseMove(int button, double x, double y);
    void mouseUp();
    void addBodyText(double y);
    void clear();
    void load();
    void save();
    void zoomBy(double step);
    void fillChoiceBoxes();
    bool choiceKey(int index, int key);

    LetterEditorPage m_page;
    QFont m_font;
    fuvCtlPrintPreview* m_preview;
    QHash<QString, QPushButton*> m_buttons;
    QListWidget* m_fieldTypes = nullptr;
    QCheckBox* m_snapToLines = nullptr;
    QCheckBox* m_snap = nullptr;
    QCheckBox* m_boxes = nullptr;
    fuvCtlNumberBox* m_vertMargin = nullptr;
    fuvCtlNumberBox* m_horizMargin = nullptr;
    QLineEdit* m_opt1Name = nullptr;
    QLineEdit* m_opt2Name = nullptr;
    QComboBox* m_opt1 = nullptr;
    QComboBox* m_opt2 = nullptr;
    QLabel* m_pointerX = nullptr;
    QLabel* m_pointerY = nullptr;
    // The controls' distances from the bottom of the window, in twips.
    QList<std::pair<QWidget*, double>> m_bottomDistances;
};
