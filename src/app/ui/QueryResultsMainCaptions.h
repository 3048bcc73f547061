#pragma once

#include <QObject>

// While the main window works in Spanish, every query-results window that
// opens shows the main window's Spanish captions for its vehicle panel, over
// the ones the window set itself. The purchase-price caption stays as the
// window set it while prices are hidden, since it then heads the actual cash
// value.
class QueryResultsMainCaptions : public QObject {
    Q_OBJECT
public:
    explicit QueryResultsMainCaptions(QObject* parent);
    ~QueryResultsMainCaptions() override;

    void setHidePrices(bool hide) { m_hidePrices = hide; }

    // Sets the captions on one query-results window.
    void apply(QObject& results) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_hidePrices = false;
};
