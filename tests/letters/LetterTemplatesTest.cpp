#include "letters/LetterTemplates.h"

#include "letters/LetterFile.h"
#include "letters/LetterLayout.h"
#include "letters/LetterMerge.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(LetterTemplatesTest, EveryLetterTheProgramPrintsIsShippedWithKnownCodesOnly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(LetterTemplates::installMissing(folder.path()));
    const QStringList printed{u"Latepayment.ltr"_s,
                              u"badcheck.ltr"_s,
                              u"blank.ltr"_s,
                              u"fullcoverageInsurance.ltr"_s,
                              u"terminatedInsurance.ltr"_s,
                              u"statementoffactsassignment.ltr"_s,
                              u"impoundreleaseauthorization.ltr"_s,
                              u"statementoffactsconfirming.ltr"_s,
                              u"statementoffactstitleerror.ltr"_s,
                              u"unauthorizeduseofamotorvehicle.ltr"_s,
                              u"hinderanceofasecuredcreditor.ltr"_s,
                              u"finalnoticelateletter.ltr"_s,
                              u"LateLetter.ltr"_s,
                              u"outoftexastitlerelease.ltr"_s,
                              u"10dayrepo.ltr"_s,
                              u"repoauthorization.ltr"_s,
                              u"repoinvoice.ltr"_s,
                              u"latepayment.ltr"_s,
                              u"lateletter.ltr"_s};
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 17);
    for (const QString& name : printed) {
        LetterLayout layout;
        EXPECT_EQ(LetterFile::read(LetterTemplates::find(folder.path(), name), layout), QString())
            << name.toStdString();
        EXPECT_GE(layout.fields.size(), 4) << name.toStdString();
        // The editor's codes, and the vehicle description that the merge and
        // the late report's letters fill though the editor does not offer it.
        for (const LetterField& field : layout.fields)
            EXPECT_TRUE(LetterMerge::codes().contains(field.code) ||
                        field.code == u"<Account Number>"_s)
                << field.code.toStdString();
    }
}
