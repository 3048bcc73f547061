#include "contract/ui/fuvFrmBuyerPanel.h"

#include "contract/fuvClsAddress.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsCustomerLookup.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsPhone.h"
#include "contract/ui/fuvModWizardPageLook.h"
#include "controls/fuvModControls.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace fuvFrmBuyerPanelText {

const QStringList kStates{
    QStringLiteral("TX"), QStringLiteral("AK"), QStringLiteral("AL"), QStringLiteral("AR"),
    QStringLiteral("AZ"), QStringLiteral("CA"), QStringLiteral("CO"), QStringLiteral("CT"),
    QStringLiteral("DC"), QStringLiteral("DE"), QStringLiteral("FL"), QStringLiteral("GA"),
    QStringLiteral("HI"), QStringLiteral("IA"), QStringLiteral("ID"), QStringLiteral("IL"),
    QStringLiteral("IN"), QStringLiteral("KS"), QStringLiteral("KY"), QStringLiteral("LA"),
    QStringLiteral("MA"), QStringLiteral("MD"), QStringLiteral("ME"), QStringLiteral("MI"),
    QStringLiteral("MN"), QStringLiteral("MO"), QStringLiteral("MS"), QStringLiteral("MT"),
    QStringLiteral("NC"), QStringLiteral("ND"), QStringLiteral("NE"), QStringLiteral("NH"),
    QStringLiteral("NJ"), QStringLiteral("NM"), QStringLiteral("NV"), QStringLiteral("NY"),
    QStringLiteral("OH"), QStringLiteral("OK"), QStringLiteral("OR"), QStringLiteral("PA"),
    QStringLiteral("RI"), QStringLiteral("SC"), QStringLiteral("SD"), QStringLiteral("TN"),
    QStringLiteral("UT"), QStringLiteral("VA"), QStringLiteral("VT"), QStringLiteral("WA"),
    QStringLiteral("WI"), QStringLiteral("WV"), QStringLiteral("WY")};

// The refused SSN box that takes the focus back.
QPointer<QLineEdit> returningTo;

const QString kPhoneMask = QStringLiteral("(###) ###-####");

QString joined(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace fuvFrmBuyerPanelText

fuvFrmBuyerPanel::fuvFrmBuyerPanel(int buyer, bool& updating, QWidget* parent)
    : QFrame(parent), m_buyer(buyer), m_updating(updating)
{
    const QString n = QString::number(buyer);
    setObjectName(QStringLiteral("fraBuyer") + n);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* headerRow = new QHBoxLayout;
    // The band runs on under its check boxes without a gap.
    headerRow->setSpacing(0);
    m_header = fuvModWizardPageLook::sectionHeader(this, QStringLiteral("lblBuyer") + n,
                                                   QStringLiteral(" Customer ") + n);
    headerRow->addWidget(m_header, 1);
    if (buyer == 2) {
        m_includeOnTitle = new QCheckBox(QStringLiteral(" Include on Title "), this);
        m_includeOnTitle->setObjectName(QStringLiteral("chkBuyer2IncludeOnTitle"));
        headerRow->addWidget(m_includeOnTitle);
    }
    m_edit = new QCheckBox(
        buyer == 1 ? QStringLiteral(" Edit Customer ") : QStringLiteral(" Edit Customer"), this);
    m_edit->setObjectName(QStringLiteral("chkBuyer") + n + QStringLiteral("Edit"));
    m_edit->hide();
    headerRow->addWidget(m_edit);
    // The boxes sit in the header band and take its colours.
    for (QWidget* inBand : {static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_includeOnTitle)})
        if (inBand)
            fuvModWizardPageLook::showTitleBarColours(inBand);
    layout->addLayout(headerRow);

    auto* ssnFrame = new QFrame(this);
    ssnFrame->setObjectName(QStringLiteral("fraBuyer") + n + QStringLiteral("SSN"));
    auto* ssnRow = new QHBoxLayout(ssnFrame);
    ssnRow->setContentsMargins(0, 0, 0, 0);
    m_ssnLabel = new QLabel(QStringLiteral(" Social Security"), this);
    m_ssnLabel->setObjectName(QStringLiteral("lblBuyer") + n + QStringLiteral("SSN"));
    m_ssn = new QLineEdit(this);
    m_ssn->setObjectName(QStringLiteral("mskBuyer") + n + QStringLiteral("SSN"));
    fuvModControls::makeMaskedBox(m_ssn, QStringLiteral("###-##-####"));
    m_ssn->installEventFilter(this);
    ssnRow->addWidget(m_ssnLabel);
    ssnRow->addWidget(m_ssn);
    // Buyer 1's Search belongs to the page, which lays it over this frame
    // (takeSearchButton), so neither the Edit Customer lock nor read-only
    // mode disables it; buyer 2's is one of the particulars.
    m_search = new QPushButton(QStringLiteral("Search"), this);
    m_search->setObjectName(QStringLiteral("cmdBuyer") + n + QStringLiteral("Search"));
    m_search->setVisible(false);
    ssnRow->addStretch(1);
    layout->addWidget(ssnFrame);

    m_information = new QFrame(this);
    m_information->setObjectName(QStringLiteral("fraBuyer") + n + QStringLiteral("Information"));
    auto* grid = new QGridLayout(m_information);
    grid->setContentsMargins(0, 0, 0, 0);
    m_license =
        addText(QStringLiteral("DriverLicense"), QStringLiteral(" Driver License"), 20, 0, 0);
    m_license->setObjectName(QStringLiteral("mskBuyer") + n + QStringLiteral("DriverLicense"));
    // Capitals, then twenty optional letter-or-digit places; the text read
    // leaves the places not filled out.
    m_license->setInputMask(QStringLiteral(">") + QString(20, QLatin1Char('n')) +
                            QStringLiteral(";_"));
    auto* birthLabel = new QLabel(QStringLiteral(" Date of Birth"), m_information);
    birthLabel->setObjectName(QStringLiteral("lblBuyer") + n + QStringLiteral("DateOfBirth"));
    m_labels << birthLabel;
    m_dateOfBirth = new QDateEdit(QDate::currentDate(), m_information);
    m_dateOfBirth->setObjectName(QStringLiteral("dtpBuyer") + n + QStringLiteral("DateOfBirth"));
    m_dateOfBirth->setCalendarPopup(true);
    grid->addWidget(birthLabel, 0, 2);
    grid->addWidget(m_dateOfBirth, 0, 3);
    // A name or city longer than the deal keeps is told by the deal's own
    // checks when the contract is submitted, not cut off here.
    m_firstName = addText(QStringLiteral("FirstName"), QStringLiteral(" First Name"), 25, 1, 0);
    m_lastName = addText(QStringLiteral("LastName"), QStringLiteral(" Last Name"), 50, 1, 2);
    m_street = addText(QStringLiteral("Street"), QStringLiteral(" Street"), 40, 2, 0);
    m_city = addText(QStringLiteral("City"), QStringLiteral(" City"), 50, 2, 2);
    auto* stateLabel = new QLabel(QStringLiteral(" State"), m_information);
    stateLabel->setObjectName(QStringLiteral("lblBuyer") + n + QStringLiteral("State"));
    m_labels << stateLabel;
    m_state = new QComboBox(m_information);
    m_state->setObjectName(QStringLiteral("cboBuyer") + n + QStringLiteral("State"));
    m_state->addItems(fuvFrmBuyerPanelText::kStates);
    grid->addWidget(stateLabel, 3, 0);
    grid->addWidget(m_state, 3, 1);
    m_zip = addText(QStringLiteral("ZipCode"),
                    buyer == 1 ? QStringLiteral(" Zip") : QStringLiteral("Zip"), 0, 3, 2);
    m_zip->setObjectName(QStringLiteral("mskBuyer") + n + QStringLiteral("ZipCode"));
    fuvModControls::makeMaskedBox(m_zip, QStringLiteral("#####"));
    m_homePhone = addPhone(QStringLiteral("HomePhone"), QStringLiteral(" Home Phone"), 4, 0);
    m_workPhone = addPhone(QStringLiteral("WorkPhone"), QStringLiteral(" Work Phone"), 4, 2);
    m_miscPhone = addPhone(QStringLiteral("MiscPhone"), QStringLiteral(" Misc. Phone"), 5, 0);
    if (buyer != 1) {
        m_search->setParent(m_information);
        grid->addWidget(m_search, 5, 3, Qt::AlignRight);
    }
    layout->addWidget(m_information);
    if (buyer != 1) {
        // Edit Customer, Search, then the number, as for buyer 1.
        setTabOrder(m_edit, m_search);
        setTabOrder(m_search, m_ssn);
    }
    connect(m_search, &QPushButton::clicked, this, &fuvFrmBuyerPanel::searchRequested);

    connect(m_ssn, &QLineEdit::textChanged, this, &fuvFrmBuyerPanel::ssnChanged);
    connect(m_edit, &QCheckBox::clicked, this, &fuvFrmBuyerPanel::editClicked);
    for (QLineEdit* box : {m_license, m_firstName, m_lastName, m_street, m_city, m_zip, m_homePhone,
                           m_workPhone, m_miscPhone}) {
        // The licence is written on leaving only.
        if (box != m_license)
            connect(box, &QLineEdit::textEdited, this, [this, box] { writeField(box, true); });
        // A masked box not filled out never finishes its editing: those are
        // written when the focus leaves them (the event filter).
        if (!isMasked(box))
            connect(box, &QLineEdit::editingFinished, this,
                    [this, box] { writeField(box, false); });
    }
    // Getting the focus selects a box's whole text (the licence excepted).
    for (QLineEdit* box :
         {m_firstName, m_lastName, m_street, m_city, m_zip, m_homePhone, m_workPhone, m_miscPhone})
        box->installEventFilter(this);
    connect(m_state, &QComboBox::activated, this, [this] { writeField(m_state, true); });
    m_state->installEventFilter(this);
    m_dateOfBirth->installEventFilter(this);
    if (m_includeOnTitle)
        connect(m_includeOnTitle, &QCheckBox::clicked, this,
                [this] { writeField(m_includeOnTitle, true); });
    lockBuyer();
}

QLineEdit* fuvFrmBuyerPanel::addText(const QString& name, const QString& caption, int maxLength,
                                     int row, int column)
{
    const QString n = QString::number(m_buyer);
    auto* label = new QLabel(caption, m_information);
    label->setObjectName(QStringLiteral("lblBuyer") + n + name);
    m_labels << label;
    auto* box = new QLineEdit(m_information);
    box->setObjectName(QStringLiteral("txtBuyer") + n + name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    auto* grid = static_cast<QGridLayout*>(m_information->layout());
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);
    return box;
}

QLineEdit* fuvFrmBuyerPanel::addPhone(const QString& name, const QString& caption, int row,
                                      int column)
{
    QLineEdit* box = addText(name, caption, 0, row, column);
    box->setObjectName(QStringLiteral("mskBuyer") + QString::number(m_buyer) + name);
    fuvModControls::makeMaskedBox(box, fuvFrmBuyerPanelText::kPhoneMask);
    // Buyer 1's phone boxes take letters as their keypad digits.
    if (m_buyer == 1)
        box->installEventFilter(this);
    return box;
}

void fuvFrmBuyerPanel::setContract(QSharedPointer<fuvClsContract> contract)
{
    m_contract = std::move(contract);
}

QSharedPointer<fuvClsPerson> fuvFrmBuyerPanel::buyer() const
{
    return m_buyer == 1 ? m_contract->Buyer1() : m_contract->Buyer2();
}

void fuvFrmBuyerPanel::setBuyer(QSharedPointer<fuvClsPerson> person)
{
    if (m_buyer == 1)
        m_contract->setBuyer1(std::move(person));
    else
        m_contract->setBuyer2(std::move(person));
}

bool fuvFrmBuyerPanel::locked() const
{
    return !m_information->isEnabled();
}

void fuvFrmBuyerPanel::refresh()
{
    if (m_contract.isNull())
        return;
    const QSharedPointer<fuvClsPerson> person = buyer();
    QString ssn = person->SSN();
    if (!ssn.isEmpty())
        fuvModControls::setMaskedText(m_ssn, ssn);
    m_license->setText(person->DriverLicense());
    m_dateOfBirth->setDate(person->DateOfBirth());
    m_firstName->setText(person->FirstName());
    m_lastName->setText(person->LastName());
    if (m_buyer == 1 && !person->IncludeOnTitle()) {
        // Buyer 1 is always on the title.
        person->setIncludeOnTitle(true);
        return; // the change notice has redrawn the page already
    }
    if (m_includeOnTitle)
        m_includeOnTitle->setChecked(person->IncludeOnTitle());
    m_street->setText(person->address()->Street());
    m_city->setText(person->address()->City());
    m_state->setCurrentIndex(fuvModControls::findComboText(m_state, person->address()->State()));
    QString zip = person->address()->ZipCode();
    fuvModControls::setMaskedText(m_zip, zip);
    QString home = person->HomePhone()->Number();
    fuvModControls::setMaskedText(m_homePhone, home);
    QString work = person->WorkPhone()->Number();
    fuvModControls::setMaskedText(m_workPhone, work);
    QString misc = person->MiscPhone()->Number();
    fuvModControls::setMaskedText(m_miscPhone, misc);
}

void fuvFrmBuyerPanel::writeField(QObject* control, bool quiet)
{
    if (m_contract.isNull())
        return;
    if (quiet) {
        m_updating = true;
        write(control);
        m_updating = false;
    } else {
        write(control);
    }
}

void fuvFrmBuyerPanel::write(QObject* control)
{
    const QSharedPointer<fuvClsPerson> person = buyer();
    // Masked boxes keep unfilled positions out of the ZIP code and in the
    // phone numbers, as they were always stored.
    if (control == m_license)
        person->setDriverLicense(m_license->text());
    else if (control == m_dateOfBirth)
        person->setDateOfBirth(m_dateOfBirth->date());
    else if (control == m_firstName)
        person->setFirstName(m_firstName->text());
    else if (control == m_lastName)
        person->setLastName(m_lastName->text());
    else if (control == m_street)
        person->address()->setStreet(m_street->text());
    else if (control == m_city)
        person->address()->setCity(m_city->text());
    else if (control == m_state)
        person->address()->setState(m_state->currentText());
    else if (control == m_zip)
        person->address()->setZipCode(m_zip->text());
    else if (control == m_homePhone)
        person->HomePhone()->setNumber(m_homePhone->displayText());
    else if (control == m_workPhone)
        person->WorkPhone()->setNumber(m_workPhone->displayText());
    else if (control == m_miscPhone)
        person->MiscPhone()->setNumber(m_miscPhone->displayText());
    else if (control == m_includeOnTitle)
        person->setIncludeOnTitle(m_includeOnTitle->isChecked());
}

void fuvFrmBuyerPanel::ssnChanged()
{
    if (!window()->isVisible() || m_contract.isNull())
        return;
    if (!fuvModControls::isMaskComplete(m_ssn)) {
        if (fuvModControls::isMaskEmpty(m_ssn)) {
            setBuyer(QSharedPointer<fuvClsPerson>::create());
            m_edit->hide();
            m_edit->setChecked(false);
            editClicked();
            emit nextIsDefault(true);
        } else {
            emit nextIsDefault(false);
            if (m_edit->isChecked()) {
                m_edit->setChecked(false);
                editClicked();
            }
        }
        return;
    }
    const QString typed = m_ssn->displayText();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const fuvClsCustomerLookup::Result found = fuvClsCustomerLookup::lookupBySSN(typed);
    QApplication::restoreOverrideCursor();
    if (found.outcome == fuvClsCustomerLookup::Outcome::Failed) {
        // Taking the number as a new customer would store the customer twice.
        MessageBox::error(found.message);
        return;
    }
    const auto showUnticked = [this] {
        m_edit->show();
        m_edit->setEnabled(!m_readOnly);
        m_edit->setChecked(false);
        editClicked();
    };
    if (found.outcome == fuvClsCustomerLookup::Outcome::Found) {
        if (m_buyer == 2)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        setBuyer(found.person);
        if (m_buyer == 2)
            QApplication::restoreOverrideCursor();
        showUnticked();
        emit nextIsDefault(true);
        return;
    }
    const QSharedPointer<fuvClsPerson> person = buyer();
    if (typed == person->SSN()) {
        showUnticked();
        person->setSSN(typed);
        return;
    }
    if (person->id() != -1) {
        const QString question = fuvFrmBuyerPanelText::joined(
            {QStringLiteral("Do you wish to change customer with SSN ") + person->SSN() +
                 QStringLiteral(" to ") + typed,
             QString(), QStringLiteral("Note:  If you choose YES,    "),
             QStringLiteral("this customer's SSN will permanently      "),
             QStringLiteral("replace the old information      "),
             QStringLiteral("when this contract is stored in  "), QStringLiteral("the database."),
             QString(), QStringLiteral("Choosing NO will add a new customer to the database.")});
        if (MessageBox::show(question, QString(), MessageBox::Buttons::YesNo) ==
            MessageBox::Answer::Yes) {
            showUnticked();
            person->setSSN(typed);
            return;
        }
        person->setSSN(typed);
        person->setId(-1);
        person->setEditSequence(0);
        person->setQbid(QString());
    }
    person->setSSN(typed);
    // A new customer: the particulars open for entry without a question.
    m_edit->hide();
    m_edit->setChecked(true);
    editClicked();
    emit nextIsDefault(true);
}

bool fuvFrmBuyerPanel::sameNumberAsOtherBuyer() const
{
    const QString first = m_contract->Buyer1()->SSN();
    return !first.isEmpty() && first == m_contract->Buyer2()->SSN();
}

bool fuvFrmBuyerPanel::ssnLeaving()
{
    if (fuvModControls::isMaskEmpty(m_ssn))
        return true;
    if (!fuvModControls::isMaskComplete(m_ssn))
        return false;
    if (warnSameNumber()) {
        m_ssn->selectAll();
        return false;
    }
    return true;
}

bool fuvFrmBuyerPanel::warnSameNumber() const
{
    if (!sameNumberAsOtherBuyer())
        return false;
    MessageBox::show(fuvFrmBuyerPanelText::joined(
                         {m_buyer == 1 ? QStringLiteral("Buyer 1 and Buyer 2 may not have   ")
                                       : QStringLiteral("Buyer 1 and Customer 2 may not have   "),
                          QStringLiteral("the same Social Security Number.   ")}),
                     QStringLiteral("Invalid Social Security Number   "));
    return true;
}

bool fuvFrmBuyerPanel::enterGoesToNext() const
{
    const auto* next = window()->findChild<QPushButton*>(QStringLiteral("cmdNext"));
    return next != nullptr && next->isDefault();
}

bool fuvFrmBuyerPanel::takingFocusBack() const
{
    QLineEdit* const target = fuvFrmBuyerPanelText::returningTo;
    if (target == m_ssn)
        fuvFrmBuyerPanelText::returningTo = nullptr;
    return target != nullptr && target != m_ssn;
}

bool fuvFrmBuyerPanel::isPhone(const QObject* control) const
{
    return control == m_homePhone || control == m_workPhone || control == m_miscPhone;
}

bool fuvFrmBuyerPanel::isMasked(const QObject* control) const
{
    return control == m_zip || isPhone(control);
}

bool fuvFrmBuyerPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        fuvModWizardPageLook::gotFocus(qobject_cast<QWidget*>(watched),
                                       static_cast<QFocusEvent*>(event)->reason());
    if (watched == m_ssn && event->type() == QEvent::FocusOut && !m_readOnly && m_contract &&
        !takingFocusBack() && !ssnLeaving()) {
        // The focus goes back into the box: a half-typed or doubled number
        // is not left behind. The box it is taken from is not checked then,
        // or two boxes would hand the focus to and fro.
        QTimer::singleShot(0, m_ssn, [box = m_ssn] {
            fuvFrmBuyerPanelText::returningTo = box;
            box->setFocus();
        });
    } else if (watched == m_ssn && event->type() == QEvent::KeyPress &&
               (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter) &&
               !enterGoesToNext()) {
        // Enter while Next is not the default: the check of leaving the box,
        // without keeping the focus in it.
        warnSameNumber();
    } else if (watched == m_ssn && event->type() == QEvent::FocusOut && m_buyer == 1) {
        emit nextIsDefault(true);
    } else if ((watched == m_state || watched == m_dateOfBirth) &&
               event->type() == QEvent::FocusOut) {
        writeField(watched, false);
    } else if (isMasked(watched) && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            writeField(watched, false);
    } else if (watched == m_dateOfBirth && fuvModWizardPageLook::typeDateKey(watched, event)) {
        return true;
    } else if (m_buyer == 1 && isPhone(watched) &&
               fuvModWizardPageLook::typeKeypadDigit(watched, event)) {
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

bool fuvFrmBuyerPanel::confirmEditCustomer()
{
    // The box's own visibility: a page the wizard keeps hidden still asks
    // about a box it shows.
    if (!m_edit->isChecked() || !m_edit->isVisibleTo(window()))
        return false;
    const QString question = fuvFrmBuyerPanelText::joined(
        {QStringLiteral("You have elected to edit customer   "),
         QStringLiteral("information that was retrieved   "),
         QStringLiteral("from the database.  Are you      "),
         QStringLiteral("sure you want to change this     "),
         QStringLiteral("information?                     "), QString(),
         QStringLiteral("Note: Any changes you make to    "),
         QStringLiteral("this customer will permanently      "),
         QStringLiteral("replace the old information      "),
         QStringLiteral("when this contract is stored in  "), QStringLiteral("the database.")});
    const bool yes = MessageBox::show(question, QStringLiteral("Edit Customer Information?"),
                                      MessageBox::Buttons::YesNo) == MessageBox::Answer::Yes;
    m_edit->setChecked(yes);
    return yes;
}

void fuvFrmBuyerPanel::editClicked()
{
    confirmEditCustomer();
    if (m_edit->isChecked())
        unlockBuyer();
    else
        lockBuyer();
}

void fuvFrmBuyerPanel::showParticularsEditable(bool editable)
{
    m_information->setEnabled(editable);
    for (QWidget* box :
         std::initializer_list<QWidget*>{m_license, m_firstName, m_lastName, m_street, m_city,
                                         m_state, m_zip, m_homePhone, m_workPhone, m_miscPhone})
        fuvModWizardPageLook::showEditable(box, editable);
}

void fuvFrmBuyerPanel::lockBuyer()
{
    showParticularsEditable(false);
}

void fuvFrmBuyerPanel::unlockBuyer()
{
    showParticularsEditable(true);
    // The freed boxes show at once, before the clerk's next key is handled.
    if (window()->isVisible())
        window()->repaint();
}

void fuvFrmBuyerPanel::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (readOnly) {
        setEnabled(false);
        fuvModWizardPageLook::showEditable(m_ssn, false);
        lockBuyer();
        m_edit->setEnabled(false);
        if (m_includeOnTitle)
            m_includeOnTitle->setEnabled(false);
        return;
    }
    setEnabled(true);
    fuvModWizardPageLook::showEditable(m_ssn, true);
    m_edit->setEnabled(true);
    editClicked();
    if (m_includeOnTitle)
        m_includeOnTitle->setEnabled(true);
}

void fuvFrmBuyerPanel::showEditBox()
{
    m_edit->show();
}

void fuvFrmBuyerPanel::setSpanish()
{
    m_header->setText(QStringLiteral("Cliente ") + QString::number(m_buyer));
    m_ssnLabel->setText(QStringLiteral("Seguro Social"));
    m_search->setText(QStringLiteral("Buscar"));
    const QList<std::pair<QString, QString>> captions{
        {QStringLiteral("DriverLicense"), QStringLiteral("Licencia de Conducir")},
        {QStringLiteral("DateOfBirth"), QStringLiteral("Fecha de Vacimiento")},
        {QStringLiteral("FirstName"), QStringLiteral("Nombre")},
        {QStringLiteral("LastName"), QStringLiteral("Apellido")},
        {QStringLiteral("Street"), QStringLiteral("Calle")},
        {QStringLiteral("City"), QStringLiteral("Ciudad")},
        {QStringLiteral("State"), QStringLiteral("Estado")},
        {QStringLiteral("ZipCode"), QStringLiteral("Código postal")},
        {QStringLiteral("HomePhone"), QStringLiteral("Tel. Casa")},
        {QStringLiteral("WorkPhone"), QStringLiteral("Tel. Trabajo")},
        {QStringLiteral("MiscPhone"), QStringLiteral("Otro")}};
    for (const auto& [name, caption] : captions)
        if (auto* label = findChild<QLabel*>(QStringLiteral("lblBuyer%1%2").arg(m_buyer).arg(name)))
            label->setText(caption);
    if (m_includeOnTitle)
        m_includeOnTitle->setText(QStringLiteral("Incluido en Titulo"));
}
