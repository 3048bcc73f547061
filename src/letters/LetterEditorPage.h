#pragma once

#include "letters/LetterFieldValues.h"
#include "letters/LetterLayout.h"

#include <QString>
#include <optional>

class LetterSurface;
class QFont;

// The work of the letter editor's page: the template being edited with the
// field codes as the texts drawn, the current tool and what the pointer
// does with it. Positions come in inches from the top left corner of the
// page's drawing area; the page is repainted whenever a call says so.
class LetterEditorPage {
public:
    enum class Tool { None, MoveItem, DrawLines, AddFields, Delete, AddBodyText };
    static constexpr int leftButton = 1;
    // A line end is grabbed this close, in twips, along both axes.
    static constexpr float grabDistance = 15;

    LetterLayout layout;
    LetterFieldValues values;
    Tool tool = Tool::None;
    double leftMargin = 0.25;
    double topMargin = 0.25;
    bool snapToLines = false;
    bool snapVertHoriz = false;
    bool drawBoxes = false;
    // The code Add Fields places; empty while no code is chosen.
    QString fieldType;

    // Each returns true when the page must be repainted.
    bool mouseDown(int button, double x, double y, const LetterSurface& surface, const QFont& font);
    bool mouseMove(int button, double x, double y);
    bool mouseUp();

    // The company block centred at the top: four more fields each time.
    void addLetterHead();
    static void appendLetterHead(LetterLayout& layout);
    // An empty template and no tool.
    void clear();
    // One entry per field, each showing its code.
    void rebuildValues();
    // The line value of a pointer y in inches, snapped when asked.
    float lineOf(double y, bool snap) const;
    // Where the field being added would land, for the pointer's preview.
    std::optional<std::pair<double, double>> fieldPreviewAt(double x, double y) const;
    bool hasSelection() const { return m_selection.kind != Kind::None; }

private:
    enum class Kind { None, Text, Field, LineStart, LineEnd };
    struct Selection {
        Kind kind = Kind::None;
        qsizetype index = -1;
        double grabX = 0;
        double grabY = 0;
    };

    void select(double x, double y, const LetterSurface& surface, const QFont& font);
    void startLine(double x, double y);
    void addField(double x, double y);
    void moveSelection(double x, double y);
    void drawTo(double x, double y);
    void deleteSelection();

    Selection m_selection;
};
