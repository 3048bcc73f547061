#pragma once

#include "reports/ui/ReportWindow.h"

#include <QDate>
#include <QList>
#include <memory>

class GridSink;
class GridTablePreview;
class QPushButton;
class QXVclsSalesCommissionReport;
class fuvFrmPrintPreview;

// What the sales commission and vehicles sold windows share: the sales of a
// period computed once, at the first activation, a grid with a double-height
// heading row, and a landscape print preview of it under the report's title.
class SalesListWindow : public ReportWindow {
    Q_OBJECT
public:
    ~SalesListWindow() override;

    QDate StartDate;
    QDate EndDate;
    QString location = QStringLiteral("*");
    QString TypeOfSale = QStringLiteral("*");

    QPushButton* printButton() const { return m_print; }
    fuvFrmPrintPreview* frmPrintPreview() const;

    void Calculate();
    void Print();

protected:
    struct Look {
        QString printButtonName;
        QString caption;
        QString spanishCaption;
        QList<int> rightColumns;
        // Resizing: nothing below these outer sizes, in twips.
        int minWidth;
        int minHeight;
        int gridWidthOffset;
        int gridHeightOffset;
        int progressTopOffset;
        int printTopOffset;
        int printLeftOffset;
    };
    SalesListWindow(qevClsVoreClient& client, qint32 user, const Look& look, QWidget* parent);

    // The facade's operation of the window.
    virtual bool calculate(QXVclsSalesCommissionReport& report, qevClsErrorMsgs& errors) = 0;
    // Lays the filled grid out.
    virtual void arrange(GridSink& grid) = 0;
    virtual QString previewCaption() const = 0;
    virtual QString pageTitle() const = 0;

    bool event(QEvent* event) override;
    void placeControls(int width, int height) override;

private:
    Look m_look;
    QPushButton* m_print = nullptr;
    GridTablePreview* m_printout = nullptr;
    std::unique_ptr<QXVclsSalesCommissionReport> m_report;
    bool m_activated = false;
};
