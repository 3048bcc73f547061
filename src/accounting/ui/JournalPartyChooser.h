#pragma once

class QString;
class QWidget;
class qevClsCompany;
class qevClsPerson;

// How the journal lines grid lets the user pick the customer or vendor of a
// line. The chooser starts from the given party (empty for a row without
// one) and, when the user confirms a choice, fills it and returns true; a
// chooser closed any other way leaves the party as it was and returns false.
class JournalPartyChooser {
public:
    virtual ~JournalPartyChooser() = default;
    virtual bool chooseCustomer(QWidget* parent, qevClsPerson& person) = 0;
    virtual bool chooseVendor(QWidget* parent, qevClsCompany& company) = 0;
    // The vendor chooser of a check's payee box: its name box starts with
    // the character last typed into the payee box (empty when none was).
    virtual bool choosePayeeVendor(QWidget* parent, qevClsCompany& company,
                                   const QString& typedKey) = 0;
};
