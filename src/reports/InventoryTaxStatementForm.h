#pragma once

#include <QString>

class QXVclsInventoryTaxReport;
class ScannedFormBlank;
class ScannedFormPainter;

// The printed inventory tax statement: a first page, continuation pages of
// 19 sold vehicles each and a last page with the breakdown by type of sale,
// their values written at fixed points of the form images (2550 x 3300
// pixels), over the dealer's scans or the program's own blanks.
class InventoryTaxStatementForm {
public:
    enum class Kind { First, Continuation, Last };

    static constexpr int fontHeight = 37;
    static constexpr int linesPerPage = 19;

    // The kind of page p of a statement of pageCount pages.
    static Kind kindOf(int page, int pageCount);
    static QString imageFile(Kind kind);
    static const ScannedFormBlank& blank(Kind kind);
    // The y of sold-vehicle line k (0 to 18) of a continuation page.
    static int lineY(int k) { return 1360 + 75 * k; }

    // Writes page p of the statement; person and title are those of the
    // person completing it.
    static void draw(ScannedFormPainter& painter, const QXVclsInventoryTaxReport& statement,
                     int page, const QString& person, const QString& title);
};
