// Where the program finds the data it ships: beside itself in the build
// tree, under share/vornel/ once installed.

#include "app/ProgramPaths.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test builds its folders under a fresh temporary root, so the paths compared are absolute
// and nothing is left behind when the fixture goes.
class DataFolderTest : public ::testing::Test {
protected:
    QString make(const QString& relative)
    {
        // The result has no trailing separator, which is why the tests add '/' themselves before
        // handing a program folder over.
        const QString path = root.filePath(relative);
        // A folder that could not be made is reported, but the test goes on with the path.
        EXPECT_TRUE(QDir().mkpath(path)) << path.toStdString();
        return path;
    }

    QTemporaryDir root;
};

TEST_F(DataFolderTest, TheBuildTreeKeepsTheDataBesideTheProgram)
{
    const QString program = make("build/src/app");
    make("build/src/app/sample_data");
    // Both places exist here, so the expected answer shows that the folder beside the program is
    // chosen over share/vornel/.
    make("build/share/vornel/sample_data");
    EXPECT_EQ(paths::dataFolderOf(program + '/', "sample_data"), root.filePath("build/src/app/sample_data/"));
}

TEST_F(DataFolderTest, AnInstalledProgramLooksInShareBesideItsBinFolder)
{
    const QString program = make("prefix/bin");
    make("prefix/share/vornel/guide");
    // The answer always ends in a separator, whatever form the program path had.
    EXPECT_EQ(paths::dataFolderOf(program + '/', "guide"), root.filePath("prefix/share/vornel/guide/"));
    // Without the trailing separator the folder is the same.
    EXPECT_EQ(paths::dataFolderOf(program, "guide"), root.filePath("prefix/share/vornel/guide/"));
}

TEST_F(DataFolderTest, AFileOfTheNameBesideTheProgramIsNotTheFolder)
{
    const QString program = make("prefix/bin");
    // Only a plain file of that name is made, so the search must pass over it and fall back to
    // share/vornel/.
    QFile file(root.filePath("prefix/bin/sample_data"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(paths::dataFolderOf(program + '/', "sample_data"), root.filePath("prefix/share/vornel/sample_data/"));
}

} // namespace
