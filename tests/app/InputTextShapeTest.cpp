// Edit > Input Text Shape as the user meets it: the dialog, its checks, and
// the text it puts into the design.

#include "MainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/InterfaceLanguage.h"
#include "app/dialogs/InputStringDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <limits>

namespace {

void press(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->button(which), nullptr);
    buttons->button(which)->click();
}

QStringList labelTexts(const QDialog& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts.push_back(label->text());
    return texts;
}

QStringList fontItems(const CInputString& dialog)
{
    QStringList items;
    for (int i = 0; i < dialog.fontField()->count(); ++i)
        items.push_back(dialog.fontField()->itemText(i));
    return items;
}

// What the user types into the dialog before pressing OK.
struct Typed {
    QString text;
    QString font;
    int size = 30;
    // The letters as they come, without a strip (see StandingTextWindowTest).
    bool standOnStrip = false;
};

} // namespace

class InputTextShapeTest : public MainFrameTest {
protected:
    void type(const Typed& typed)
    {
        answerNextDialog<CInputString>([typed](CInputString& dialog) {
            dialog.textField()->setText(typed.text);
            dialog.fontField()->setCurrentText(typed.font);
            dialog.sizeField()->setValue(typed.size);
            dialog.standField()->setChecked(typed.standOnStrip);
            press(dialog, QDialogButtonBox::Ok);
        });
        trigger(cmd::InputTextShape);
    }

    std::vector<Face*> textFaces() const
    {
        std::vector<Face*> faces;
        for (std::size_t i = 2; i < workspace->model->designFaces.size(); ++i)
            faces.push_back(workspace->model->designFaces[i].get());
        return faces;
    }
};

TEST_F(InputTextShapeTest, TheDialogOffersTheInstalledFontsAndStartsWithTheProgramsChoice)
{
    const std::uint64_t before = model().designState();
    answerNextDialog<CInputString>([](CInputString& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Input Text Shape");
        EXPECT_EQ(labelTexts(dialog),
                  (QStringList{"Text", "Font", "Size", "pt", "Outline Segment Length", "mm"}));
        EXPECT_EQ(dialog.textField()->text(), "");
        EXPECT_TRUE(dialog.fontField()->isEditable());
        EXPECT_EQ(dialog.fontField()->currentText(), "Microsoft Sans Serif");
        const QStringList items = fontItems(dialog);
        EXPECT_TRUE(items.contains("DejaVu Sans"));
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        }));
        EXPECT_EQ(dialog.sizeField()->value(), 30);
        EXPECT_EQ(dialog.sizeField()->minimum(), 10);
        EXPECT_EQ(dialog.sizeField()->maximum(), 200);
        EXPECT_EQ(dialog.segmentField()->text(), "1");
        dialog.textField()->setText("Pop");
        press(dialog, QDialogButtonBox::Cancel);
    });
    trigger(cmd::InputTextShape);
    EXPECT_EQ(textFaces().size(), 0u);
    EXPECT_EQ(model().designState(), before);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(InputTextShapeTest, TheDialogClosesOnlyForASizeAndASegmentLengthInRange)
{
    struct Case {
        const char* size;
        const char* segment;
        QString message;  // empty: accepted
    };
    const Case cases[] = {
        {"30", "0.19", "Please enter 0.20 - 5."},
        {"30", "5.01", "Please enter 0.20 - 5."},
        {"30", "thin", "Please enter a number."},
        {"5", "1", "Please enter an integer between 10 and 200."},
        {"30", "0.2", ""},
        {"30", "5", ""},
        {"10", "1", ""},
        {"200", "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " mm, " + c.segment + " mm");
        RecordingUserInterface said;
        CInputString dialog("DejaVu Sans", 30, said);
        dialog.show();
        auto* sizeText = dialog.sizeField()->findChild<QLineEdit*>();
        ASSERT_NE(sizeText, nullptr);
        sizeText->setText(c.size);
        dialog.segmentField()->setText(c.segment);
        press(dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(dialog.isVisible(), !c.message.isEmpty());
        EXPECT_EQ(said.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialog.size(), QString(c.size).toInt());
            EXPECT_EQ(dialog.segmentLength(), QString(c.segment).toDouble());
        }
    }
}

// The letters stand on the base at the plane's position, turned upright,
// centred across the card and selected; one undo takes the text back.
TEST_F(InputTextShapeTest, TheTextIsCentredSelectedAndTakesOneUndoStep)
{
    editorState().editPlaneKind = PlaneKind::Horizontal;
    editorState().editPlaneOffset = 30;
    workspace->state.openingAngle = 60;
    const std::size_t history = model().undoStack.size();

    type({"oo", "DejaVu Sans", 30});

    const std::vector<Face*> faces = textFaces();
    ASSERT_EQ(faces.size(), 4u);  // two letters, each with its hole
    EXPECT_EQ(editorState().selectedFaces, faces);
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    for (const Face* face : faces) {
        for (const auto& loop : face->loops) {
            for (const Point2d& p : loop->points) {
                left = std::min(left, p.x);
                right = std::max(right, p.x);
            }
        }
    }
    // Two o of 1253 units with 113 units of space before each letter and 112
    // after, at 40 mm to 2048 units.
    EXPECT_NEAR(right - left, (2 * 1253 - 113 - 112) * 40.0 / 2048, 0.02);
    EXPECT_NEAR(left + right, 1 * 40.0 / 2048, 0.02);
    EXPECT_EQ(faces[0]->kind, PlaneKind::Vertical);
    EXPECT_EQ(faces[0]->offset, 30);

    EXPECT_EQ(editorState().editPlaneKind, PlaneKind::Vertical);
    EXPECT_EQ(editorState().editPlaneOffset, 30);
    EXPECT_EQ(workspace->state.editMode, EditMode::SelectFaces);
    EXPECT_TRUE(workspace->state.showInternalStructure);
    EXPECT_EQ(workspace->state.openingAngle, 60);
    EXPECT_TRUE(checked(cmd::ModeSelectFaces));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(model().undoStack.size(), history + 1);

    trigger(cmd::Undo);
    EXPECT_EQ(textFaces().size(), 0u);
    EXPECT_TRUE(editorState().selectedFaces.empty());
}

// The font and size of a text are offered for the next one; a text left
// empty changes nothing, not even them.
TEST_F(InputTextShapeTest, TheLastFontAndSizeAreOfferedAgain)
{
    type({"I", "DejaVu Serif", 50});
    ASSERT_EQ(textFaces().size(), 1u);
    const std::size_t history = model().undoStack.size();

    type({"", "DejaVu Sans Mono", 20});
    EXPECT_EQ(model().undoStack.size(), history);
    EXPECT_EQ(textFaces().size(), 1u);

    answerNextDialog<CInputString>([](CInputString& dialog) {
        EXPECT_EQ(dialog.textField()->text(), "");
        EXPECT_EQ(dialog.fontField()->currentText(), "DejaVu Serif");
        EXPECT_EQ(dialog.sizeField()->value(), 50);
        EXPECT_EQ(dialog.segmentField()->text(), "1");
        press(dialog, QDialogButtonBox::Cancel);
    });
    trigger(cmd::InputTextShape);
}

// The card maker's case: Japanese typed with the program's default font,
// which is not installed and stands for DejaVu Sans, comes out in the
// Japanese font fontconfig falls back to, the same faces as with that font
// chosen.
TEST_F(InputTextShapeTest, JapaneseInTheDefaultLatinFontGetsTheGlyphsOfAJapaneseFont)
{
    const QString pop = QString::fromUtf8("ポップ");
    type({pop, "IPAGothic", 30});
    const std::size_t inJapaneseFont = textFaces().size();
    EXPECT_GE(inJapaneseFont, 9u);  // three katakana of several strokes each
    trigger(cmd::Undo);
    ASSERT_EQ(textFaces().size(), 0u);

    type({pop, "Microsoft Sans Serif", 30});
    EXPECT_EQ(textFaces().size(), inJapaneseFont);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A character that no installed font has is named, and the dialog stays
// open for the text to be put right.
TEST_F(InputTextShapeTest, ACharacterNoFontHasIsNamedAndTheDialogStaysOpen)
{
    RecordingUserInterface said;
    CInputString dialog("DejaVu Sans", 30, said);
    dialog.show();
    dialog.textField()->setText(QString::fromUtf8("ポップ") + QChar(0xE000) + "!");
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(said.messages, QStringList{QString("No installed font has the character \"%1\" (U+E000).").arg(QChar(0xE000))});

    dialog.textField()->setText(QString::fromUtf8("ポップ!"));
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(said.messages.size(), 1);
}

// In a Japanese interface the first text starts in a font with Japanese
// letters; in English the usual default stays (see the first test).
TEST_F(InputTextShapeTest, AJapaneseInterfaceOffersAJapaneseFontFirst)
{
    frame.reset();
    settings->uiLanguage = language::kJapanese;
    frame = std::make_unique<CMainFrame>(*workspace, *settings, ui);
    answerNextDialog<CInputString>([](CInputString& dialog) {
        EXPECT_EQ(dialog.fontField()->currentText(), "IPAGothic");
        press(dialog, QDialogButtonBox::Cancel);
    });
    trigger(cmd::InputTextShape);
}
