#pragma once

#include <QFrame>
#include <QList>
#include <QMetaObject>
#include <QSharedPointer>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class fuvClsAmountFinanced;
class fuvClsContract;
class fuvClsDeferredDownpayment;
class fuvCtlNumberBox;

// The drop-down panel of the amount-financed page that chooses which
// itemized charges and parts of the sales tax are deferred, and takes an
// other deferred amount. Its top row repeats the page's deferred down payment
// row, so opened at that row it lies over it; it hides itself when the user
// goes back to the page (a click outside it), on its own Options button or
// on its arrow. Every choice is written straight into the contract, whose
// change event refreshes the panel.
class fuvFrmDeferredOptions : public QFrame {
    Q_OBJECT
public:
    explicit fuvFrmDeferredOptions(QWidget* page);
    ~fuvFrmDeferredOptions() override;

    QSharedPointer<fuvClsContract> Contract() const { return m_contract; }
    void setContract(QSharedPointer<fuvClsContract> contract);
    fuvClsAmountFinanced& AmountFinanced() const;
    fuvClsDeferredDownpayment& DeferredDownpayment() const;
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

    // Shows the panel with its top left corner at the point of the page.
    void dropDownAt(const QPoint& topLeftOnPage);

    // The refresh from the contract, run by its change event.
    void m_Contract_Change();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void rowChecked(int row, bool checked);
    // The sales tax on the cash down payment in the highlight colours while
    // its row is current, in the window colours otherwise.
    void showRowHighlight();
    static void highlightBox(fuvCtlNumberBox* box);
    static void unhighlightBox(fuvCtlNumberBox* box);
    // No row current, as when the list loses the focus.
    void clearCurrentRow();
    void SetSpanish();

    QSharedPointer<fuvClsContract> m_contract;
    QMetaObject::Connection m_changeConnection;
    bool m_refreshing = false;
    bool m_readOnly = false;

    fuvCtlNumberBox* numDeferredDownpayment = nullptr;
    QPushButton* cmdDeferredOptions = nullptr;
    QToolButton* picUpArrow = nullptr;
    QFrame* fraDeferredOptions = nullptr;
    QListWidget* lstDeferredDownpayment = nullptr;
    QList<fuvCtlNumberBox*> m_amounts;
    fuvCtlNumberBox* numOtherDeferred = nullptr;
};
