#include "parties/ui/yoxFrmCustSearch.h"

#include "common/LanguageSwitch.h"
#include "parties/PersonSearchRec.h"
#include "parties/qevClsPersonList.h"
#include "parties/ui/PartyBoxes.h"
#include "parties/ui/yoxFrmCustList.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <functional>

yoxFrmCustSearch::yoxFrmCustSearch(QWidget* parent) : QDialog(parent)
{
    using PartyBoxes::line;
    setObjectName(QStringLiteral("yoxFrmCustSearch"));
    setWindowTitle(QStringLiteral("Search Customers"));
    m_txtFirstName = line(QStringLiteral("txtFirstName"), this);
    m_txtLastName = line(QStringLiteral("txtLastName"), this);
    m_txtCompany = line(QStringLiteral("txtCompany"), this);
    m_txtSSN = line(QStringLiteral("txtSSN"), this);
    m_txtAddress = line(QStringLiteral("txtAddress"), this);
    m_txtCity = line(QStringLiteral("txtCity"), this);
    m_txtState = line(QStringLiteral("txtState"), this);
    m_txtZIP = line(QStringLiteral("txtZIP"), this);
    m_txtPhone = line(QStringLiteral("txtPhone"), this);
    m_txtTXDL = line(QStringLiteral("txtTXDL"), this);
    auto* fields = new QGridLayout;
    auto label = [this](const QString& name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(name);
        return l;
    };
    fields->addWidget(label(QStringLiteral("Label3"), QStringLiteral("First / Last Name:")), 0, 0);
    fields->addWidget(m_txtFirstName, 0, 1);
    fields->addWidget(m_txtLastName, 0, 2);
    fields->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Company:")), 1, 0);
    fields->addWidget(m_txtCompany, 1, 1);
    fields->addWidget(label(QStringLiteral("Label8"), QStringLiteral("SSN:")), 1, 2);
    fields->addWidget(m_txtSSN, 1, 3);
    fields->addWidget(label(QStringLiteral("Label5"), QStringLiteral("Address:")), 2, 0);
    fields->addWidget(m_txtAddress, 2, 1, 1, 3);
    fields->addWidget(label(QStringLiteral("Label6"), QStringLiteral("City / State / ZIP:")), 3, 0);
    fields->addWidget(m_txtCity, 3, 1);
    fields->addWidget(m_txtState, 3, 2);
    fields->addWidget(m_txtZIP, 3, 3);
    fields->addWidget(label(QStringLiteral("Label7"), QStringLiteral("Phone:")), 4, 0);
    fields->addWidget(m_txtPhone, 4, 1);
    fields->addWidget(label(QStringLiteral("Label9"), QStringLiteral("TX DL:")), 4, 2);
    fields->addWidget(m_txtTXDL, 4, 3);

    auto* frame1 = new QGroupBox(QStringLiteral("Birthday"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_optBDNone = new QRadioButton(QStringLiteral("Any Birthday"), frame1);
    m_optBDNone->setObjectName(QStringLiteral("optBDNone"));
    m_optBDNone->setChecked(true);
    m_optBDMonth = new QRadioButton(QStringLiteral("During:"), frame1);
    m_optBDMonth->setObjectName(QStringLiteral("optBDMonth"));
    m_optBDBetween = new QRadioButton(QStringLiteral("Between:  (Any Year)"), frame1);
    m_optBDBetween->setObjectName(QStringLiteral("optBDBetween"));
    m_optBDBetweenYear = new QRadioButton(QStringLiteral("Between:  (Specific Year)"), frame1);
    m_optBDBetweenYear->setObjectName(QStringLiteral("optBDBetweenYear"));
    m_cboMonth = new QComboBox(frame1);
    m_cboMonth->setObjectName(QStringLiteral("cboMonth"));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int month = 1; month <= 12; ++month)
        m_cboMonth->addItem(english.standaloneMonthName(month));
    auto picker = [frame1](const QString& name, const QString& format, const QDate& date) {
        auto* p = new QDateEdit(frame1);
        p->setObjectName(name);
        p->setDisplayFormat(format);
        p->setCalendarPopup(true);
        p->setDate(date);
        return p;
    };
    const QDate today = QDate::currentDate();
    m_dtpBirthdayFrom = picker(QStringLiteral("dtpBirthdayFrom"), QStringLiteral("M/dd"), today);
    m_dtpBirthdayTo =
        picker(QStringLiteral("dtpBirthdayTo"), QStringLiteral("M/dd"), today.addDays(7));
    const QDate fortyYearsAgo = today.addYears(-40);
    m_dtpBirthdayYearFrom =
        picker(QStringLiteral("dtpBirthdayYearFrom"), QStringLiteral("M/d/yyyy"), fortyYearsAgo);
    m_dtpBirthdayYearTo = picker(QStringLiteral("dtpBirthdayYearTo"), QStringLiteral("M/d/yyyy"),
                                 fortyYearsAgo.addDays(7));
    auto* birthday = new QGridLayout(frame1);
    birthday->addWidget(m_optBDNone, 0, 0);
    birthday->addWidget(m_optBDMonth, 1, 0);
    birthday->addWidget(m_cboMonth, 1, 1);
    birthday->addWidget(m_optBDBetween, 2, 0);
    birthday->addWidget(m_dtpBirthdayFrom, 2, 1);
    auto andLabel = [frame1](const QString& name) {
        auto* l = new QLabel(QStringLiteral("and"), frame1);
        l->setObjectName(name);
        return l;
    };
    birthday->addWidget(andLabel(QStringLiteral("Label10")), 2, 2);
    birthday->addWidget(m_dtpBirthdayTo, 2, 3);
    birthday->addWidget(m_optBDBetweenYear, 3, 0);
    birthday->addWidget(m_dtpBirthdayYearFrom, 3, 1);
    birthday->addWidget(andLabel(QStringLiteral("Label13")), 3, 2);
    birthday->addWidget(m_dtpBirthdayYearTo, 3, 3);

    // Touching a birthday control chooses its option.
    for (QWidget* control :
         {static_cast<QWidget*>(m_cboMonth), static_cast<QWidget*>(m_dtpBirthdayFrom),
          static_cast<QWidget*>(m_dtpBirthdayTo), static_cast<QWidget*>(m_dtpBirthdayYearFrom),
          static_cast<QWidget*>(m_dtpBirthdayYearTo)})
        control->installEventFilter(this);
    // A picker the window moves to keep the span in order is not the user's
    // change: it chooses no option and sets no limit.
    auto userChange = [this](QDateEdit* picker, QRadioButton* option,
                             const std::function<void(const QDate&)>& limit) {
        connect(picker, &QDateEdit::userDateChanged, this,
                [this, option, limit](const QDate& date) {
                    if (m_keepingOrder)
                        return;
                    option->setChecked(true);
                    const QScopedValueRollback keeping(m_keepingOrder, true);
                    limit(date);
                });
    };
    userChange(m_dtpBirthdayFrom, m_optBDBetween, [this](const QDate& date) {
        if (date > m_dtpBirthdayTo->date())
            m_dtpBirthdayTo->setDate(date);
    });
    userChange(m_dtpBirthdayTo, m_optBDBetween, [this](const QDate& date) {
        if (date < m_dtpBirthdayFrom->date())
            m_dtpBirthdayFrom->setDate(date);
    });
    userChange(m_dtpBirthdayYearFrom, m_optBDBetweenYear,
               [this](const QDate& date) { m_dtpBirthdayYearTo->setMinimumDate(date); });
    userChange(m_dtpBirthdayYearTo, m_optBDBetweenYear,
               [this](const QDate& date) { m_dtpBirthdayYearFrom->setMaximumDate(date); });

    auto* btnSearch = new QPushButton(QStringLiteral("Search"), this);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setDefault(true);
    connect(btnSearch, &QPushButton::clicked, this, &yoxFrmCustSearch::searchClicked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSearch);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(frame1);
    layout->addLayout(buttons);
    const QList<QWidget*> tabOrder{m_txtFirstName,      m_txtLastName,
                                   m_txtCompany,        m_txtSSN,
                                   m_txtAddress,        m_txtCity,
                                   m_txtState,          m_txtZIP,
                                   m_txtPhone,          m_txtTXDL,
                                   m_optBDNone,         m_optBDMonth,
                                   m_cboMonth,          m_optBDBetween,
                                   m_dtpBirthdayFrom,   m_dtpBirthdayTo,
                                   m_optBDBetweenYear,  m_dtpBirthdayYearFrom,
                                   m_dtpBirthdayYearTo, btnSearch};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
    m_txtFirstName->setFocus();
    if (LanguageSwitch::isSpanish())
        SetSpanish();
}

void yoxFrmCustSearch::SetSpanish()
{
    const struct {
        const char* control;
        const char16_t* spanish;
    } captions[] = {
        {"Label3", u"Nombre/Apellido"},
        {"Label2", u"Compañía"},
        {"Label5", u"Direccion"},
        {"Label6", u"Ciudad/Estado/ZIP"},
        {"Label7", u"Telefono"},
        {"optBDNone", u"Cualqeuera"},
        {"optBDBetween", u"Durante (Cualqeier Año)"},
        {"optBDBetweenYear", u"Entre (Año especifico)"},
        {"btnSearch", u"Buscar"},
    };
    for (const auto& caption : captions) {
        const QString text = QString::fromUtf16(caption.spanish);
        QWidget* control = findChild<QWidget*>(QString::fromLatin1(caption.control));
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
    }
    findChild<QGroupBox*>(QStringLiteral("Frame1"))
        ->setTitle(QStringLiteral("Fecha de Nacimiento"));
}

bool yoxFrmCustSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_cboMonth)
            m_optBDMonth->setChecked(true);
        else if (watched == m_dtpBirthdayFrom || watched == m_dtpBirthdayTo)
            m_optBDBetween->setChecked(true);
        else if (watched == m_dtpBirthdayYearFrom || watched == m_dtpBirthdayYearTo)
            m_optBDBetweenYear->setChecked(true);
    }
    return QDialog::eventFilter(watched, event);
}

PersonSearchRec yoxFrmCustSearch::criteria() const
{
    PersonSearchRec rec;
    rec.companyName = m_txtCompany->text();
    rec.firstName = m_txtFirstName->text();
    rec.lastName = m_txtLastName->text();
    rec.streetAddress = m_txtAddress->text();
    rec.city = m_txtCity->text();
    rec.state = m_txtState->text();
    rec.zip = m_txtZIP->text();
    rec.phone = m_txtPhone->text();
    rec.driversLicense = m_txtTXDL->text();
    rec.ssn = m_txtSSN->text();
    if (m_optBDMonth->isChecked()) {
        rec.birthday = PersonSearchRec::Birthday::InMonth;
        rec.birthMonth = m_cboMonth->currentIndex() + 1;
    } else if (m_optBDBetween->isChecked()) {
        rec.birthday = PersonSearchRec::Birthday::DayRange;
        rec.fromDate = m_dtpBirthdayFrom->date();
        rec.toDate = m_dtpBirthdayTo->date();
    } else if (m_optBDBetweenYear->isChecked()) {
        rec.birthday = PersonSearchRec::Birthday::DateRange;
        rec.fromDate = m_dtpBirthdayYearFrom->date();
        rec.toDate = m_dtpBirthdayYearTo->date();
    }
    return rec;
}

void yoxFrmCustSearch::searchClicked()
{
    qevClsPersonList found;
    if (!found.DBSearch(criteria()))
        return;
    yoxFrmCustList list(this);
    list.setPersonList(found);
    list.exec();
}
