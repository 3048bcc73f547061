#include "forms/ScannedFormFrame.h"

#include "forms/ScannedFormBlank.h"
#include "forms/ScannedFormImage.h"
#include "forms/TitleApplicationForm.h"
#include "forms/fuvClsCountyOfTitleIssuance.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The page of a scanned form: letter proportions, zoom limits and the image.

TEST(ScannedFormFrame, ThePageHasLetterProportions)
{
    EXPECT_EQ(ScannedFormFrame::pageSize(1080, 1.0), QSize(835, 1080));
    EXPECT_EQ(ScannedFormFrame::pageSize(1080, 1.2), QSize(1002, 1296));
    EXPECT_EQ(ScannedFormFrame::pageSize(3300, 1.0), QSize(2550, 3300));
}

TEST(ScannedFormFrame, ZoomStaysBetweenATenthAndFour)
{
    for (const auto& [asked, kept] : {std::pair{0.0, 0.1},
                                      {-0.5, 0.1},
                                      {0.1, 0.1},
                                      {1.0, 1.0},
                                      {1.1 - 0.1, 1.0},
                                      {4.0, 4.0},
                                      {4.1, 4.0},
                                      {9.0, 4.0}})
        EXPECT_DOUBLE_EQ(ScannedFormFrame::clampZoom(asked), kept) << asked;
}

TEST(ScannedFormImage, AMissingFileGivesTheBlankAndAnUnreadableOneAnError)
{
    QTemporaryDir folder;
    const ScannedFormBlank& blank = TitleApplicationForm::blank();
    ScannedFormImage::Loaded loaded =
        ScannedFormImage::load(folder.path(), TitleApplicationForm::imageFile(), blank);
    EXPECT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.image.size(), QSize(1700, 2200));

    QFile broken(folder.filePath(QStringLiteral("U-130FORM.08.2016.BMP")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    loaded = ScannedFormImage::load(folder.path(), TitleApplicationForm::imageFile(), blank);
    EXPECT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.image.isNull());
    EXPECT_TRUE(loaded.error.contains(QStringLiteral("cannot be read")));

    QImage picture(200, 260, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(broken.fileName(), "BMP"));
    loaded = ScannedFormImage::load(folder.path(), TitleApplicationForm::imageFile(), blank);
    EXPECT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.image.size(), QSize(200, 260));
}

// The blank's captions read as print does: the ink of the caption over the
// county form's first box stands at least a quarter of that box's height,
// and stays above the box.
TEST(ScannedFormBlank, ItsCaptionsAreReadableOverTheirBoxes)
{
    const ScannedFormBlank& blank = fuvClsCountyOfTitleIssuance::blank();
    const QImage page = blank.render();
    const QRect box = blank.fields().first().box;
    int top = -1;
    int bottom = -1;
    for (int y = qMax(0, box.top() - box.height()); y < box.top(); ++y)
        for (int x = box.left() + 4; x < box.left() + box.width() / 2; ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    ASSERT_GE(top, 0) << "no caption over the box";
    EXPECT_GE(bottom - top + 1, box.height() / 4);
    EXPECT_LT(bottom, box.top());
}
