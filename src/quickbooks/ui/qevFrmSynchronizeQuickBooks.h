#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <memory>
#include <optional>

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QuickBooksSyncServices;
class qevClsCompany;
class qevClsCompanyCompare;
class qevClsCompanyCompareList;
class qevClsCompanyList;
class qevClsOtherName;
class qevClsOtherNameCompare;
class qevClsOtherNameCompareList;
class qevClsOtherNameList;
class qevClsPerson;
class qevClsPersonCompareList;
class qevClsPersonList;
class qevClsPersonsCompare;
class fuvCtlNumberBox;

// "Synchronize Quickbooks": loads the customers, vendors or other names whose
// program and package versions differ, shows each pair's differences, lets
// the user decide which data wins (for all pairs or pair by pair in an edit
// panel) and hands the update list to the facade.
class qevFrmSynchronizeQuickBooks : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Customer, Vendor, Other };

    qevFrmSynchronizeQuickBooks(QuickBooksSyncServices& services, QWidget* parent = nullptr);
    ~qevFrmSynchronizeQuickBooks() override;

    std::shared_ptr<qevClsPersonCompareList> personCompareList;
    std::shared_ptr<qevClsPersonsCompare> personCompare;
    std::shared_ptr<qevClsOtherNameCompareList> otherCompareList;
    std::shared_ptr<qevClsOtherNameCompare> otherCompare;
    std::shared_ptr<qevClsCompanyCompareList> companyCompareList;
    std::shared_ptr<qevClsCompanyCompare> companyCompare;
    std::shared_ptr<qevClsCompanyList> companyList;
    std::shared_ptr<qevClsPersonList> PersonList;
    std::shared_ptr<qevClsOtherNameList> otherlist;
    std::shared_ptr<qevClsPerson> person;
    std::shared_ptr<qevClsOtherName> other;
    std::shared_ptr<qevClsCompany> Company;
    bool editing = false;
    // Positions of the update-list entries that failed the last check.
    std::optional<QList<qint32>> withErrs;

    Kind kind() const;
    void pickfirstInGrid();
    void removeAfterInWithErrs(qint32 position);

    // Handlers, public so the tests drive the window as a user would.
    void load();
    void loadNext();
    void diffNext();
    void selectPair();
    void sortBy(qint32 sideCode);
    void chooseKind(Kind kind);
    void chooseUpdateOption(QRadioButton* option);
    void chooseResolution();
    void addToUpdateList();
    void editEntry();
    void removeEntry();
    void removeErrorEntries();
    void updateItems();

    QTabWidget* tabs() const { return m_tabs; }

    template <typename T>
    T* control(const QString& name) const
    {
        return findChild<T*>(name);
    }

protected:
    // The focus entering one of the watched controls shows its tab.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void watchFocus();
    QWidget* buildLoadTab();
    QWidget* buildDifferenceTab();
    QWidget* buildResolveTab();
    QWidget* buildUpdateTab();
    void refreshGrids(bool customer, bool vendor);
    void tabChanged(int index);
    void clearPersonFields();
    void clearCompanyFields();
    void clearOtherNameFields();
    void showPerson();
    void showCompany();
    void showOtherName();
    void drawUpdateList(bool withPositions);
    void drawDifferences();
    qint32 updateListCount() const;
    bool anyUpdateEntries() const;
    void showPhoneBox(int index);

    QuickBooksSyncServices& m_services;
    QTabWidget* m_tabs = nullptr;
    QProgressBar* m_progress = nullptr;
    QTableWidget* m_unsynchronized = nullptr;
    QTableWidget* m_differences = nullptr;
    QTableWidget* m_itemsToUpdate = nullptr;
    QFrame* m_notLoaded = nullptr;
    QFrame* m_noResolution = nullptr;
    QGroupBox* m_sortBy = nullptr;
    fuvCtlNumberBox* m_maxReturned = nullptr;
    QHash<QString, QLineEdit*> m_texts;
    QHash<QString, QComboBox*> m_combos;
    QDateEdit* m_birthDate = nullptr;
    // The tab each watched control belongs to.
    QHash<QObject*, int> m_focusTabs;
};
