#pragma once

#include "reports/QXVclsSFTRSingleCounty.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QObject;
class ScannedFormBlank;
class fuvClsPreviewWindow;
class fuvCtlPainter;
class qevClsVoreClient;

// The state's one-page seller-financed sales tax form for one month, in the
// print preview: the owner header, one row per county of the active
// locations, and the tax and surcharge totals with their on-time discounts,
// written over the dealer's scan of the form or the program's own blank.
// Every county is computed through the facade as the acting employee.
class QXVclsSFTR {
public:
    // The rows the form has room for above its totals; further rows are
    // drawn on down the page, over the totals.
    static constexpr int maxRows = 10;

    QXVclsSFTR(const qevClsVoreClient& client, qint32 user);
    ~QXVclsSFTR();
    QXVclsSFTR(const QXVclsSFTR&) = delete;
    QXVclsSFTR& operator=(const QXVclsSFTR&) = delete;

    static QString imageFile() { return QStringLiteral("14-1171.jpg"); }
    static const ScannedFormBlank& blank();

    const QDate& RDate() const { return m_rDate; }
    void setRDate(const QDate& value) { m_rDate = value; }
    // The day the on-time discounts are judged by; today unless set.
    void setToday(const QDate& today) { m_today = today; }

    // Computes the counties of the month of RDate; only the first call does.
    // A failed request is told in a message box: a county that failed keeps
    // zero figures, a failed county list leaves no rows.
    void CalculateAll();
    bool calculated() const { return m_calculated; }
    struct Row {
        QString name;
        QXVclsSFTRSingleCounty figures;
        bool computed = false;
    };
    const QList<Row>& rows() const { return m_rows; }

    // Opens the modal preview (at the position, in twips, when one is given);
    // while it is open a second call only brings it forward.
    void printPreview(std::optional<double> left = std::nullopt,
                      std::optional<double> top = std::nullopt, QObject* owner = nullptr);
    bool previewOpen() const;
    // Draws the form: the same drawing serves the screen and the printer.
    void paint(fuvCtlPainter& painter) const;

private:
    QDate today() const;
    std::optional<QXVclsSFTRSingleCounty> computeCounty(const QString& countyId,
                                                        const QDate& month) const;
    // The first county, which carries the owner data; none when there is no
    // county or its computation failed, so that the header stays empty.
    const QXVclsSFTRSingleCounty* owner() const;
    // The current location's car sales tax rate, read at each painting.
    double currentCarTaxRate() const;

    const qevClsVoreClient& m_client;
    qint32 m_user;
    QDate m_rDate;
    std::optional<QDate> m_today;
    bool m_calculated = false;
    QDate m_month;
    QList<Row> m_rows;
    double m_taxRate = 0;
    std::unique_ptr<fuvClsPreviewWindow> m_frmPrintPreview;
};
