// The extension a name typed into a save dialog is given.

#include "app/FileTypeExtension.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

TEST(FileTypeExtension, EachTypeOfAFilterOffersTheExtensionsOfItsPatterns)
{
    EXPECT_EQ(typeExtensions(strings::englishText(strings::PatternFileFilter)),
              (QList<QStringList>{{"svg"}, {"dxf"}, {"bmp"}, {"eps"}}));
    EXPECT_EQ(typeExtensions("Pictures (*.png, *.jpg)|*.png;*.jpg|All files|*.*||"),
              (QList<QStringList>{{"png", "jpg"}, {}}));
}

TEST(FileTypeExtension, ANameWithoutAnOfferedExtensionGetsTheSelectedTypes)
{
    const QString design = strings::englishText(strings::DesignFileFilter);
    const QString pattern = strings::englishText(strings::PatternFileFilter);
    const struct {
        const char* typed;
        const QString& filter;
        int typeIndex;
        const char* written;
    } cases[] = {
        {"/home/me/mybox", design, 0, "/home/me/mybox.vnl"},
        {"/home/me/mybox.vnl", design, 0, "/home/me/mybox.vnl"},
        {"/home/me/MYBOX.VNL", design, 0, "/home/me/MYBOX.VNL"},
        // A dot in the name is no extension of a design.
        {"/home/me/box.v2", design, 0, "/home/me/box.v2.vnl"},
        {"/home/me/mybox.", design, 0, "/home/me/mybox.vnl"},
        // A dot in a folder's name is not the file's.
        {"/home/me/cards.2024/mybox", design, 0, "/home/me/cards.2024/mybox.vnl"},
        {"/tmp/cuts", pattern, 0, "/tmp/cuts.svg"},
        {"/tmp/cuts", pattern, 1, "/tmp/cuts.dxf"},
        {"/tmp/cuts", pattern, 2, "/tmp/cuts.bmp"},
        {"/tmp/cuts", pattern, 3, "/tmp/cuts.eps"},
        // A typed type the dialog offers wins over the selected one.
        {"/tmp/cuts.DXF", pattern, 0, "/tmp/cuts.DXF"},
        {"/tmp/cuts.eps", pattern, 1, "/tmp/cuts.eps"},
        {"/tmp/cuts.txt", pattern, 0, "/tmp/cuts.txt.svg"},
        // A type the dialog cannot have selected adds nothing.
        {"/tmp/cuts", pattern, 7, "/tmp/cuts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " as type " + std::to_string(c.typeIndex));
        EXPECT_EQ(withTypeExtension(c.typed, c.filter, c.typeIndex), QString(c.written));
    }
}
