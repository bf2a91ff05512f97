/*
 * Checks the dialog that shows a camera's vertical angle, horizontal angle and scale in three line
 * edits found by object name. The fixture gives the camera known values; the helpers fill the
 * boxes and click buttons by object name; each test then checks the dialog's result and what
 * reached the camera. An accepted OK writes the typed numbers to the camera. Invalid text or
 * Cancel leaves the fixture's values, which expectCameraUnchanged checks.
 */
#include "app/dialogs/ViewInfoDialog.h"

#include "view/Camera.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

class DialogViewInfoTest : public ::testing::Test {
protected:
    // -12.5 and 1.25 have a sign and decimals, so a comma or lost digits would show in the first
    // test's text checks.
    DialogViewInfoTest()
    {
        camera.verticalAngle = 30;
        camera.horizontalAngle = -12.5;
        camera.scale = 1.25;
    }

    QLineEdit* box(CViewInfoDialog& dialog, const char* name)
    {
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT because ASSERT macros work only in functions returning void;
        // the message names the box that was not found.
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }

    void type(CViewInfoDialog& dialog, const QString& vertical, const QString& horizontal, const QString& scale)
    {
        box(dialog, "verticalAngle")->setText(vertical);
        box(dialog, "horizontalAngle")->setText(horizontal);
        box(dialog, "scale")->setText(scale);
    }

    void press(CViewInfoDialog& dialog, const char* name)
    {
        // click() emits clicked at once, so the dialog's accept or reject has run before press
        // returns.
        dialog.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }

    void expectCameraUnchanged()
    {
        EXPECT_EQ(camera.verticalAngle, 30);
        EXPECT_EQ(camera.horizontalAngle, -12.5);
        EXPECT_EQ(camera.scale, 1.25);
    }

    Camera camera;
};

// A user locale with a decimal comma must not change how the numbers look or
// are read.
TEST_F(DialogViewInfoTest, ShowsAndStoresNumbersWithAPointAsTyped)
{
    // A default-constructed QLocale copies the current default, kept here to restore it
    // afterwards.
    const QLocale userLocale;
    // German writes 1,25 for 1.25, and QLocale objects made after setDefault use it, including the
    // dialog's.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        CViewInfoDialog dialog(camera, nullptr);
        EXPECT_EQ(dialog.windowTitle().toStdString(), "View Info");
        EXPECT_EQ(box(dialog, "verticalAngle")->text().toStdString(), "30");
        EXPECT_EQ(box(dialog, "horizontalAngle")->text().toStdString(), "-12.5");
        EXPECT_EQ(box(dialog, "scale")->text().toStdString(), "1.25");
        for (const auto& [text, name] : {std::pair{"Angle(Vertical)", "verticalAngle"},
                                         std::pair{"Angle(Horiz.)", "horizontalAngle"},
                                         std::pair{"Scale", "scale"}}) {
            const auto labels = dialog.findChildren<QLabel*>();
            const auto label = std::find_if(labels.begin(), labels.end(),
                                            [&](const QLabel* l) { return l->text() == text; });
            ASSERT_NE(label, labels.end()) << text;
            EXPECT_EQ((*label)->buddy(), box(dialog, name)) << text;
        }

        // 190 and -200.5 lie beyond ±180, and 0.05 is small, so any range limit in the dialog
        // would show below.
        type(dialog, "190", "-200.5", "0.05");
        press(dialog, "okButton");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    QLocale::setDefault(userLocale);
    EXPECT_EQ(camera.verticalAngle, 190) << "no clamping to the mouse's range";
    EXPECT_EQ(camera.horizontalAngle, -200.5);
    EXPECT_EQ(camera.scale, 0.05) << "no lower limit either";
}

TEST_F(DialogViewInfoTest, TextThatIsNotANumberKeepsTheDialogOpen)
{
    // "1,5" is the German form of 1.5; "inf" and "nan" may parse as doubles but are not finite
    // numbers.
    const char* const badTexts[] = {"abc", "", "1,5", "2.5x", "inf", "nan"};
    for (const char* bad : badTexts) {
        for (const char* boxName : {"verticalAngle", "scale"}) {
            SCOPED_TRACE(std::string(boxName) + " = \"" + bad + "\"");
            CViewInfoDialog dialog(camera, nullptr);
            // Shown, so isVisible tells whether OK closed the dialog.
            dialog.show();
            // The other boxes hold valid numbers, so only the bad text can cause the refusal.
            type(dialog, "45", "45", "2");
            box(dialog, boxName)->setText(QString::fromLatin1(bad));
            press(dialog, "okButton");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            expectCameraUnchanged();
        }
    }
}

TEST_F(DialogViewInfoTest, CancelChangesNothing)
{
    CViewInfoDialog dialog(camera, nullptr);
    type(dialog, "80", "10", "3");
    press(dialog, "cancelButton");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    expectCameraUnchanged();
}

} // namespace
