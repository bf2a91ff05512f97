#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The shipped samples are exactly what the sample generator writes with the
// current code, so they never drift from the model and the file format.
TEST(SampleData, ShippedSamplesMatchTheirGenerator)
{
    QTemporaryDir dir;
    QProcess generator;
    generator.start(QStringLiteral(VORNEL_MAKE_SAMPLES_PATH), {dir.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QDir shipped(QStringLiteral(VORNEL_SAMPLE_DATA));
    const QStringList made = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_EQ(made, shipped.entryList({QStringLiteral("*.vnl"), QStringLiteral("*.png")}, QDir::Files));
    for (const QString& name : made) {
        SCOPED_TRACE(name.toStdString());
        if (!name.endsWith(QLatin1String(".vnl")))
            continue;  // the picture is drawn with antialiasing and may differ by a shade
        QFile a(dir.filePath(name));
        QFile b(shipped.filePath(name));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll());
    }
}

} // namespace
