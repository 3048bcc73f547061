#include "letters/LetterTemplates.h"

#include "letters/LetterEditorPage.h"
#include "letters/LetterFile.h"
#include "letters/LetterLayout.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace LetterTemplatesParts {

struct Line {
    QString label;
    QString code;
};

// What one shipped template says beyond the common parts.
struct Recipe {
    QString name;
    QString title;
    QList<Line> lines;
    LetterOptionList option1;
    LetterOptionList option2;
    bool letterhead = false; // the heading and the date only
    // The late report prints this letter too, and fills only the vehicle's
    // description ("<Account Number>"), not its year, make, model or VIN:
    // the letter holds no field that one of its two roads leaves blank.
    bool vehicleAsDescription = false;
};

constexpr float left = 0.75f;
constexpr float valueColumn = 2.75f;

void addHeading(LetterLayout& layout)
{
    LetterEditorPage::appendLetterHead(layout);
    layout.fields.append({5.5f, 11, u"<Current Date>"_s});
}

void addAddress(LetterLayout& layout)
{
    layout.fields.append({left, 12, u"<First Name>"_s});
    layout.fields.append({2.25f, 12, u"<Last Name>"_s});
    layout.fields.append({left, 13, u"<Street Address>"_s});
    layout.fields.append({left, 14, u"<City>"_s});
    layout.fields.append({2.5f, 14, u"<State>"_s});
    layout.fields.append({3.0f, 14, u"<ZIP>"_s});
}

void addVehicle(LetterLayout& layout, float y, bool asDescription)
{
    layout.staticTexts.append({u"Vehicle:"_s, left, y});
    if (asDescription) {
        layout.fields.append({1.5f, y, u"<Account Number>"_s});
        return;
    }
    layout.fields.append({1.5f, y, u"<Year>"_s});
    layout.fields.append({2.0f, y, u"<Make>"_s});
    layout.fields.append({2.9f, y, u"<Model>"_s});
    layout.staticTexts.append({u"VIN:"_s, 4.5f, y});
    layout.fields.append({5.0f, y, u"<VIN>"_s});
}

LetterLayout build(const Recipe& recipe)
{
    LetterLayout layout;
    addHeading(layout);
    layout.optionLists = {recipe.option1, recipe.option2};
    layout.optionListCount = 2;
    if (recipe.letterhead)
        return layout;
    addAddress(layout);
    layout.staticTexts.append({u"Subject: "_s + recipe.title, left, 16});
    addVehicle(layout, 17, recipe.vehicleAsDescription);
    float y = 19;
    for (const Line& line : recipe.lines) {
        layout.staticTexts.append({line.label, left, y});
        layout.fields.append({valueColumn, y, line.code});
        ++y;
    }
    y += 1;
    layout.staticTexts.append(
        {u"[Body of this letter: complete it in the letter template editor.]"_s, left, y});
    layout.staticTexts.append({u"Sincerely,"_s, left, y + 6});
    layout.fields.append({left, y + 9, u"<Company Name>"_s});
    return layout;
}

const QList<Line> lateFigures{{u"Amount past due:"_s, u"<Due Amt>"_s},
                              // The last installment due, which both roads give.
                              {u"Last due date:"_s, u"<Due Date>"_s},
                              {u"Next amount due:"_s, u"<Next Due Amt>"_s},
                              {u"Next due date:"_s, u"<Next Due Date>"_s}};

const QList<Recipe>& recipes()
{
    static const QList<Recipe> all{
        {u"latepayment.ltr"_s,
         u"Late payment"_s,
         {{u"Late fee charged:"_s, u"<Option1>"_s}, {u"For the payment due:"_s, u"<Option2>"_s}},
         {u"Late fee"_s, {}},
         {u"Payment due date"_s, {}}},
        {u"badcheck.ltr"_s,
         u"Returned check"_s,
         {{u"Check number:"_s, u"<Check No>"_s},
          {u"Check amount:"_s, u"<Check Amount>"_s},
          {u"Check dated:"_s, u"<Check Dated>"_s},
          {u"Returned check charge:"_s, u"<NSF Charge>"_s}},
         {},
         {}},
        {u"blank.ltr"_s, QString(), {}, {}, {}, true},
        {u"fullcoverageInsurance.ltr"_s,
         u"Insurance coverage"_s,
         {{u"Respond by:"_s, u"<Option1>"_s}},
         {u"Respond by"_s, {}},
         {}},
        {u"terminatedInsurance.ltr"_s,
         u"Insurance ended"_s,
         {{u"Ended on:"_s, u"<Option1>"_s}},
         {u"Ended on"_s, {}},
         {}},
        {u"statementoffactsassignment.ltr"_s,
         u"Statement of facts (assignment)"_s,
         {{u"Plates:"_s, u"<Plates>"_s}, {u"Date of sale:"_s, u"<Date of Sale>"_s}},
         {},
         {}},
        {u"impoundreleaseauthorization.ltr"_s,
         u"Release of an impounded vehicle"_s,
         {{u"Plates:"_s, u"<Plates>"_s}, {u"Released to:"_s, u"<Option1>"_s}},
         {u"Released to"_s, {}},
         {}},
        {u"statementoffactsconfirming.ltr"_s,
         u"Statement of facts (confirming)"_s,
         {{u"Plates:"_s, u"<Plates>"_s}, {u"Date of sale:"_s, u"<Date of Sale>"_s}},
         {},
         {}},
        {u"statementoffactstitleerror.ltr"_s,
         u"Statement of facts (title correction)"_s,
         {{u"Correction:"_s, u"<Option1>"_s}},
         {u"Correction"_s, {}},
         {}},
        {u"unauthorizeduseofamotorvehicle.ltr"_s,
         u"Vehicle use not authorized"_s,
         {{u"Plates:"_s, u"<Plates>"_s}, {u"Color:"_s, u"<Color>"_s}},
         {},
         {}},
        {u"hinderanceofasecuredcreditor.ltr"_s,
         u"Secured creditor's interest"_s,
         {{u"Plates:"_s, u"<Plates>"_s}, {u"Date of sale:"_s, u"<Date of Sale>"_s}},
         {},
         {}},
        {u"finalnoticelateletter.ltr"_s, u"Final notice of late payment"_s, lateFigures, {}, {}},
        {u"lateletter.ltr"_s, u"Late payment reminder"_s, lateFigures, {}, {}, false, true},
        {u"outoftexastitlerelease.ltr"_s,
         u"Title release for a vehicle leaving the state"_s,
         {{u"Date of sale:"_s, u"<Date of Sale>"_s}, {u"Plates:"_s, u"<Plates>"_s}},
         {},
         {}},
        {u"10dayrepo.ltr"_s,
         u"Repossession notice"_s,
         {{u"Amount to redeem:"_s, u"<Option1>"_s}, {u"Repossession fee:"_s, u"<Option2>"_s}},
         {u"Amount to redeem"_s, {}},
         {u"Repossession fee"_s, {}}},
        {u"repoauthorization.ltr"_s,
         u"Repossession authorization"_s,
         {{u"Plates:"_s, u"<Plates>"_s},
          {u"Color:"_s, u"<Color>"_s},
          {u"Agent:"_s, u"<Option1>"_s}},
         {u"Agent"_s, {}},
         {}},
        {u"repoinvoice.ltr"_s,
         u"Repossession invoice"_s,
         {{u"Plates:"_s, u"<Plates>"_s}, {u"Amount:"_s, u"<Option1>"_s}},
         {u"Amount"_s, {}},
         {}},
    };
    return all;
}

const Recipe* recipeOf(const QString& name)
{
    for (const Recipe& recipe : recipes())
        if (recipe.name.compare(name, Qt::CaseInsensitive) == 0)
            return &recipe;
    return nullptr;
}

} // namespace LetterTemplatesParts

using namespace LetterTemplatesParts;

const QStringList& LetterTemplates::names()
{
    static const QStringList all = [] {
        QStringList found;
        for (const Recipe& recipe : recipes())
            found.append(recipe.name);
        return found;
    }();
    return all;
}

LetterLayout LetterTemplates::shipped(const QString& name)
{
    const Recipe* recipe = recipeOf(name);
    return recipe ? build(*recipe) : LetterLayout();
}

QString LetterTemplates::find(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return dir.filePath(name);
}

bool LetterTemplates::installMissing(const QString& folder, QString* reason)
{
    if (!QDir().mkpath(folder)) {
        if (reason)
            *reason = QStringLiteral("The folder '%1' cannot be created.").arg(folder);
        return false;
    }
    bool allWritten = true;
    for (const Recipe& recipe : recipes()) {
        if (QFileInfo(find(folder, recipe.name)).exists())
            continue;
        QString failure;
        if (!LetterFile::save(QDir(folder).filePath(recipe.name), build(recipe), &failure)) {
            allWritten = false;
            if (reason)
                *reason += failure + QLatin1Char('\n');
        }
    }
    return allWritten;
}
