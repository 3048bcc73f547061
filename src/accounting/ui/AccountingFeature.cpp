#include "accounting/ui/AccountingFeature.h"

#include "accounting/ui/VoreAccountingServices.h"
#include "accounting/ui/VoreCheckServices.h"
#include "accounting/ui/qevFrmAccounts.h"
#include "accounting/ui/qevFrmJournalEntry.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "app/ui/qevFrmMainForm.h"
#include "parties/OtherNameReceiver.h"
#include "parties/ui/qevFrmEnterOtherName.h"

using namespace Qt::Literals::StringLiterals;

namespace AccountingFeatureParts {

// Takes the other name the chooser hands to the check writer.
class OtherNameTaken final : public OtherNameReceiver {
public:
    void receiveOtherName(qint32, std::shared_ptr<qevClsOtherName> other) override
    {
        chosen = std::move(other);
    }
    std::shared_ptr<qevClsOtherName> chosen;
};

bool chooseOtherName(qevClsVoreClient& client, qint32 user, QWidget* parent,
                     std::shared_ptr<qevClsOtherName>& other)
{
    OtherNameTaken taken;
    qevFrmEnterOtherName chooser(client, user, parent);
    chooser.setAction(1);
    chooser.setAllowNew(true);
    chooser.setOther(other);
    chooser.fromOther();
    chooser.setPassTo(1);
    chooser.setReceiver(&taken);
    chooser.exec();
    if (!taken.chosen)
        return false;
    other = taken.chosen;
    return true;
}

} // namespace AccountingFeatureParts

qevFrmAccounting::Openers AccountingFeature::openers(AccountingServices& services,
                                                     JournalPartyChooser* chooser,
                                                     CheckServices* checks,
                                                     qevClsPreferences* prefs,
                                                     OtherNameChooser otherNames)
{
    qevFrmAccounting::Openers openers;
    if (checks) {
        for (const int action : {2, 1}) {
            const QString button = action == 1 ? u"cmdCreditCard"_s : u"cmdMakePayment"_s;
            openers.insert(button,
                           [&services, chooser, checks, prefs, otherNames, action](QWidget* hub) {
                               qevFrmTransaction window(*checks, &services, chooser, prefs, hub);
                               window.otherNameChooser = otherNames;
                               window.setAction(action);
                               window.exec();
                           });
        }
    }
    openers.insert(u"cmdJournalEntry"_s, [&services, chooser](QWidget* hub) {
        qevFrmJournalEntry window(services, chooser, hub);
        window.exec();
    });
    openers.insert(u"cmdEditAccounts"_s, [&services, chooser](QWidget* hub) {
        qevFrmAccounts window(services, chooser, hub);
        window.exec();
    });
    return openers;
}

MainFormFeatures::Opener AccountingFeature::opener(JournalPartyChooser* chooser)
{
    return [chooser](qevFrmMainForm& form, qevClsErrorMsgs&) {
        VoreAccountingServices services(form.client(), form.numUserID());
        VoreCheckServices checks(form.client(), form.numUserID());
        qevClsVoreClient& client = form.client();
        const qint32 user = form.numUserID();
        const OtherNameChooser otherNames =
            [&client, user](QWidget* parent, std::shared_ptr<qevClsOtherName>& other) {
                return AccountingFeatureParts::chooseOtherName(client, user, parent, other);
            };
        qevFrmAccounting hub(openers(services, chooser, &checks, &form.prefs(), otherNames), &form);
        hub.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}
