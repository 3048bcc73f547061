#pragma once

#include "common/fuvClsDataPairList.h"
#include "contract/fuvClsContractWizPage.h"
#include "contract/ui/fuvFrmWizardPageWindow.h"

#include <QMetaObject>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class fuvClsTradeIn;
class fuvClsTradeInList;
class fuvClsTradePayoffSource;
class fuvCtlNumberBox;

// Page 4 of the contract wizard: the vehicles the buyer trades in, each with
// its credit, payoff and lien holder, kept in the contract's ordered list
// (the first one is printed on the contract).
class fuvFrmEnterTradeIn : public fuvFrmWizardPageWindow<fuvClsContractWizPage> {
public:
    using ListLoader = std::function<QSharedPointer<fuvClsDataPairList>(const QString&)>;

    explicit fuvFrmEnterTradeIn(QWidget* parent = nullptr);
    ~fuvFrmEnterTradeIn() override;

    // The field marking the wizard pages share: the control in dark red with
    // white text when its value is not acceptable, the button face with
    // window text when it is; a label, a button or an edit box alike. Hands
    // the flag back, so a caller can remember the last field found invalid.
    static bool markField(QWidget* control, bool valid);

    // Reads the reference lists from the vehicle tables.
    void loadReferenceLists();
    // The lists behind the boxes; models are read for each make chosen.
    void setReferenceLists(QSharedPointer<fuvClsDataPairList> makes,
                           QSharedPointer<fuvClsDataPairList> bodies,
                           QSharedPointer<fuvClsDataPairList> colors,
                           QSharedPointer<fuvClsDataPairList> features,
                           QSharedPointer<fuvClsDataPairList> titles, ListLoader models);
    // Where payoffs are looked up (not owned); none leaves the payoff typed.
    void setPayoffSource(fuvClsTradePayoffSource* source) { m_payoffSource = source; }

    void setReadOnly(bool readOnly) override;
    bool ReadOnly() const { return m_readOnly; }
    QSharedPointer<fuvClsTradeIn> TradeIn() const { return m_tradeIn; }
    void setTradeIn(QSharedPointer<fuvClsTradeIn> tradeIn);
    // The list shown in the list area; none puts a new empty list in place.
    QSharedPointer<fuvClsTradeInList> TradeInList() const { return m_list; }
    void setTradeInList(QSharedPointer<fuvClsTradeInList> list) { holdList(std::move(list)); }
    // The reference lists behind the boxes.
    QSharedPointer<fuvClsDataPairList> makeList() const { return m_makes; }
    QSharedPointer<fuvClsDataPairList> modelList() const { return m_models; }
    QSharedPointer<fuvClsDataPairList> bodyList() const { return m_bodies; }
    QSharedPointer<fuvClsDataPairList> colorList() const { return m_colors; }
    QSharedPointer<fuvClsDataPairList> featureList() const { return m_features; }
    QSharedPointer<fuvClsDataPairList> TitleList() const { return m_titles; }

protected:
    void contractChanged() override;
    void closeRequested(bool* cancel) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void SetSpanish();
    QWidget* buildDetails();
    QWidget* buildList();
    void layoutTradeInGrid();
    void fillCombo(QComboBox* combo, const QSharedPointer<fuvClsDataPairList>& list);
    void fillChecks(QListWidget* checks, const QSharedPointer<fuvClsDataPairList>& list);
    // Each box or check list filled from its reference list; the models are
    // read again for the make box's text, keeping the model shown when the
    // make offers it.
    void loadMakes();
    void loadModels();
    void loadBodies();
    void loadColors();
    void loadFeatures();
    void loadTitles();
    // The contract's change: the page shows nothing of the contract itself.
    void m_Contract_Change() {}
    // The trade-in's change: the marks and the details area shown again.
    void m_TradeIn_Change();
    void showTradeIn();
    void showColors();
    void showFeatures();
    QWidget* markInvalidFields(std::optional<bool> marking = std::nullopt);
    void clearMarks();
    bool validTradeIn() const;
    bool confirmCredit();
    void addTradeIn();
    bool offerToAddTradeIn();
    // The list's change: the grid refilled, Edit, Remove and the moves
    // enabled while the list holds a trade-in.
    void m_TradeInList_Change();
    void fillTradeInGrid();
    void selectLastTradeIn();
    // The rows the grid shows without scrolling, measured once.
    int visibleGridRows();
    // The grid emptied: scrolled to its top, as many blank rows as it shows,
    // laid out again.
    void clearTradeInGrid();
    // Leaves the wizard as its Cancel does, with the field marks cleared
    // first as before every move.
    void cancelWizard();
    // The first entry whose text is the value, else the first entry.
    static void selectComboEntry(QComboBox* combo, const QString& value);
    int currentListRow() const;
    void comboClicked(QComboBox* combo);
    void checkChanged(QListWidget* checks, int row);
    void vinLeft();
    void platesLeft();
    void yearChanged();
    void payoffChanged();
    void askPayoffCompany();
    void confirmStoredPayoffs();
    void holdList(QSharedPointer<fuvClsTradeInList> list);

    QSharedPointer<fuvClsTradeIn> m_tradeIn;
    QSharedPointer<fuvClsTradeInList> m_list;
    QMetaObject::Connection m_tradeInConnection;
    QMetaObject::Connection m_contractConnection;
    QMetaObject::Connection m_listConnection;
    fuvClsTradePayoffSource* m_payoffSource = nullptr;
    ListLoader m_loadModels;
    QSharedPointer<fuvClsDataPairList> m_makes, m_models, m_bodies, m_colors, m_features, m_titles;
    bool m_updating = false;
    bool m_marking = false;
    bool m_readOnly = false;
    bool m_painted = false;
    int m_visibleRows = -1;
    QString m_lastMake;

    QWidget* fraTradeInDetails = nullptr;
    QWidget* fraTradeInList = nullptr;
    fuvCtlNumberBox* numTradeInYear = nullptr;
    QComboBox* cboTradeInMake = nullptr;
    QComboBox* cboTradeInModel = nullptr;
    QComboBox* cboTradeInBody = nullptr;
    QComboBox* cboTradeInTitle = nullptr;
    QListWidget* lstTradeInColors = nullptr;
    QListWidget* lstTradeInFeatures = nullptr;
    QLineEdit* mskTradeInPlates = nullptr;
    QLineEdit* mskTradeInVin = nullptr;
    QLineEdit* txtTradeInTitleRemarks = nullptr;
    QDateEdit* dtpTradeInRegistration = nullptr;
    QDateEdit* dtpTradeInInspection = nullptr;
    fuvCtlNumberBox* numTradeInMileage = nullptr;
    QLineEdit* txtTradeInStockId = nullptr;
    fuvCtlNumberBox* numTradeInBlueBook = nullptr;
    fuvCtlNumberBox* numTradeInCredit = nullptr;
    fuvCtlNumberBox* numTradeInPayoff = nullptr;
    fuvCtlNumberBox* numNetTradeInCredit = nullptr;
    QPushButton* cmdPayoffCompany = nullptr;
    QLineEdit* txtPayoffCompany = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboPayoffAccount = nullptr;
    QPushButton* cmdAddTradeIn = nullptr;
    QLabel* lblTradeInMileage = nullptr;
    QLabel* lblTradeInTitle = nullptr;
    QLabel* lblTradeInVin = nullptr;
    QLabel* lblTradeInColors = nullptr;
    QLabel* lblTradeInBody = nullptr;
    QLabel* lblTradeInModel = nullptr;
    QLabel* lblTradeInMake = nullptr;
    QTableWidget* flxTradeInList = nullptr;
    fuvCtlNumberBox* numNetCredit = nullptr;
    QPushButton* cmdEditTradeIn = nullptr;
    QPushButton* cmdRemoveTradeIn = nullptr;
    QPushButton* cmdMoveUp = nullptr;
    QPushButton* cmdMoveDown = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdEditContract = nullptr;
};
