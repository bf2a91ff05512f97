// The Japanese interface: the catalogue against the sources, the choice of
// language at start-up, the windows in Japanese, and the Language command
// with its restart.

#include "MainFrameFixture.h"

#include "app/AboutDialog.h"
#include "app/BMPSizeDialog.h"
#include "app/CVornelApp.h"
#include "app/CardSizeDialog.h"
#include "app/CardSizeEditDialog.h"
#include "app/CommandIds.h"
#include "app/GridSizeDialog.h"
#include "app/InterfaceLanguage.h"
#include "app/OutLineDialog.h"
#include "app/dialogs/AngleDialog.h"
#include "app/dialogs/ColorConfigDialog.h"
#include "app/dialogs/ImageEditDialog.h"
#include "app/dialogs/ImportDialog.h"
#include "app/dialogs/InputStringDialog.h"
#include "app/dialogs/NewVersionNoticeDialog.h"
#include "app/dialogs/PrintSettingDialog.h"
#include "app/dialogs/ScaleDialog.h"
#include "app/dialogs/SelectLanguageDialog.h"
#include "app/dialogs/ViewInfoDialog.h"
#include "resources/StringTable.h"
#include "support/ModelBuilders.h"
#include "support/OtherPrograms.h"
#include "view/Camera.h"
#include "structure/StructureDerivation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Texts a Japanese interface writes as English does.
bool alikeInJapanese(const QString& text)
{
    // The comparison is exact and case-sensitive, so only these three spellings may come back from
    // the catalogue unchanged; any other text equal to its source counts as untranslated.
    return text == "OK" || text == "mm" || text == "cm";
}

// What must come through a translation unchanged: the place holders, the
// key after a tab, the separators of a file filter.
QStringList fixedParts(const QString& text)
{
    // For "Save %1\tCtrl+S" the result is ["%1", "Ctrl+S", "0"]: the sorted place holders, then
    // whatever follows the first tab (empty if there is none), then the number of '|' characters.
    QStringList parts;
    static const QRegularExpression holders(R"(%(\d|[0-9.]*[dfs]))");
    for (auto it = holders.globalMatch(text); it.hasNext();)
        parts << it.next().captured();
    // Sorting only the place holders lets a translation put %2 before %1 and still compare equal,
    // while the key and the bar count stay in fixed places after them.
    parts.sort();
    parts << text.section('\t', 1) << QString::number(text.count('|'));
    return parts;
}

// type holds the translation element's "type" attribute and stays empty when the translation has
// none.
struct CatalogueEntry {
    QString context, source, translation, type;
};

// Each <name> sets the context for the sources that follow it, each <source> starts a new entry,
// and a <translation> fills in the last entry, so a translation must follow its own source.
std::vector<CatalogueEntry> readCatalogue(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened is recorded as a failure, but reading still goes on and returns
    // what it can.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<CatalogueEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        // readElementText consumes everything up to the matching end element, so only start
        // elements need to be looked at here.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            entries.push_back({context, xml.readElementText(), {}, {}});
        } else if (xml.name() == u"translation" && !entries.empty()) {
            entries.back().type = xml.attributes().value("type").toString();
            entries.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    return entries;
}

// A text shown in Japanese mode that is still English.
bool looksEnglish(const QString& text)
{
    // Two Latin letters in a row are needed, so "w160" or a lone access-key letter does not count
    // as a word.
    static const QRegularExpression latinWord("[A-Za-z]{2,}");
    // The '&' is removed first so that "&OK" is treated like "OK".
    if (alikeInJapanese(QString(text).remove('&')))
        return false;
    // Any character above 0x7f marks the text as translated, even if most of it is Latin: "幅160"
    // returns false, while "Cancel" goes on and matches.
    for (QChar c : text)
        if (c.unicode() > 0x7f)
            return false;
    return text.contains(latinWord);
}

// Every caption, label, button and list entry of a window that still reads
// in English, with the window's title in front.
QStringList englishTexts(QWidget& window)
{
    QStringList found;
    // Each hit is prefixed with the window's class name, not its title, so the report shows which
    // dialog still has English.
    const auto check = [&](const QString& text) {
        if (looksEnglish(text))
            found << window.metaObject()->className() + QString(": ") + text;
    };
    check(window.windowTitle());
    for (auto* label : window.findChildren<QLabel*>())
        check(label->text());
    for (auto* button : window.findChildren<QAbstractButton*>())
        check(button->text());
    for (auto* group : window.findChildren<QGroupBox*>())
        check(group->title());
    // Only a combo box named "languageList" has its entries checked; the entries of any other
    // combo box are not looked at.
    if (auto* list = window.findChild<QComboBox*>("languageList"))
        for (int i = 0; i < list->count(); ++i)
            check(list->itemText(i));
    return found;
}

} // namespace

TEST(JapaneseCatalogue, EveryTextOfTheSourcesIsTranslatedAndKeepsItsPlaceHolders)
{
    // lupdate brings a copy of the catalogue up to date with the sources: a
    // text marked for translation but missing from the catalogue comes in
    // unfinished.
    QTemporaryDir folder;
    // lupdate works on a copy, so the catalogue in the sources is never rewritten by the test.
    const QString copy = folder.filePath("rs_Japanese.ts");
    ASSERT_TRUE(QFile::copy(VORNEL_CATALOGUE_SOURCE, copy));
    QProcess lupdate;
    // -no-obsolete drops entries whose texts are gone from the sources, so every entry read back
    // is still in use; -locations none leaves the file free of line references.
    testing_support::startOtherProgram(lupdate, VORNEL_LUPDATE, {"-locations", "none", "-no-obsolete", VORNEL_SOURCE_DIR, "-ts", copy});
    // The wait is capped at 120000 ms, two minutes, because lupdate scans the whole source tree.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const std::vector<CatalogueEntry> entries = readCatalogue(copy);
    // The lower bound keeps an empty or unreadable catalogue from passing with no checks at all.
    EXPECT_GT(entries.size(), 250u);
    for (const CatalogueEntry& e : entries) {
        SCOPED_TRACE((e.context + ": " + e.source).toStdString());
        // An empty type means finished; lupdate marks newly found texts as unfinished.
        EXPECT_EQ(e.type, QString()) << "not finished";
        EXPECT_FALSE(e.translation.isEmpty());
        if (!alikeInJapanese(e.source)) {
            EXPECT_NE(e.translation, e.source);
        }
        // The translation must keep the same place holders, the same key after the tab and the
        // same number of filter separators as its source.
        EXPECT_EQ(fixedParts(e.translation), fixedParts(e.source)) << e.translation.toStdString();
        if (e.source.contains('&')) {
            EXPECT_TRUE(e.translation.contains('&')) << "the access key is lost";
        }
    }
}

TEST(JapaneseCatalogue, EveryStringOfTheTableComesOutInJapanese)
{
    language::Catalogues catalogues;
    // install returns the language it actually put in place, so Japanese here means the catalogue
    // was found and loaded.
    ASSERT_EQ(catalogues.install(language::kJapanese, VORNEL_CATALOGUE_FOLDER), language::kJapanese);
    for (int id : strings::allIds()) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(strings::text(id).isEmpty());
        // Every id must come out in Japanese, not just be present with its English text.
        EXPECT_NE(strings::text(id), strings::englishText(id));
    }
    EXPECT_EQ(strings::text(strings::NoTitle), QString("無題"));

    // Back to English when the catalogue is taken away.
    catalogues.install(language::kEnglish);
    // Installing English with no folder removes the catalogue again, so the string table falls
    // back to its English texts.
    EXPECT_EQ(strings::text(strings::NoTitle), QString("No Title"));
}

TEST(InterfaceLanguage, TheStoredChoiceElseTheLocale)
{
    QTemporaryDir folder;
    QSettings store(folder.filePath("s.ini"), QSettings::IniFormat);
    // With the key absent the result is empty, which keeps "no choice stored" apart from a stored
    // 0.
    EXPECT_EQ(language::storedLanguage(store), std::nullopt);
    store.setValue("iUI_Language", 1);
    EXPECT_EQ(language::storedLanguage(store), 1);
    store.setValue("iUI_Language", 0);
    EXPECT_EQ(language::storedLanguage(store), 0);
    // Stored as anything but an integer, the value is not taken.
    store.setValue("iUI_Language", QString("1"));
    // A string value is rejected even though it reads as a number.
    EXPECT_EQ(language::storedLanguage(store), std::nullopt);

    EXPECT_EQ(language::languageOfLocale(QLocale(QLocale::Japanese, QLocale::Japan)), language::kJapanese);
    EXPECT_EQ(language::languageOfLocale(QLocale(QLocale::English, QLocale::UnitedStates)), language::kEnglish);
    // German shows that a locale other than Japanese falls back to English.
    EXPECT_EQ(language::languageOfLocale(QLocale(QLocale::German, QLocale::Germany)), language::kEnglish);
}

class LanguageStartTest : public MainFrameTest {
protected:
    void storeLanguage(int language)
    {
        // The value is synced so that the application, which opens its own settings store, reads
        // it at start-up.
        auto store = settingsstore::openSettings();
        store->setValue("iUI_Language", language);
        store->sync();
    }

    // The menu bar's first action carries the title of the first menu.
    static QString firstMenuTitle(CMainFrame& window) { return window.menuBar()->actions().at(0)->text(); }
};

TEST_F(LanguageStartTest, TheProgramComesUpInJapaneseWhenTheSettingSaysSo)
{
    storeLanguage(language::kJapanese);
    CVornelApp vornel(VORNEL_CATALOGUE_FOLDER);
    vornel.start();
    CMainFrame& window = vornel.mainFrame();
    EXPECT_EQ(vornel.settings().uiLanguage, language::kJapanese);
    // The Japanese title keeps the "(&F)" access key of the English "&File".
    EXPECT_EQ(firstMenuTitle(window), QString("ファイル(&F)"));
    EXPECT_TRUE(window.windowTitle().startsWith(QString("無題")));
    QLabel& cardPane = window.statusPane(1);
    // The card pane starts with width 160 and height 80, the default card, in Japanese words.
    EXPECT_TRUE(cardPane.text().startsWith(QString("幅160 高さ80")));
    // The pane must be at least as wide as its trimmed text, so the longer Japanese text is not
    // clipped.
    EXPECT_GE(cardPane.width(), cardPane.fontMetrics().horizontalAdvance(cardPane.text().trimmed()));

    // Every menu entry, status prompt and tip is Japanese.
    QStringList english;
    // The text, status tip and tool tip of every action are checked; texts with a '/' are skipped
    // because recent-file entries show their paths.
    for (QAction* action : window.findChildren<QAction*>())
        for (const QString& text : {action->text(), action->statusTip(), action->toolTip()})
            if (looksEnglish(text) && !text.contains('/'))  // recent files show their paths
                english << text;
    for (QMenu* menu : window.findChildren<QMenu*>())
        if (looksEnglish(menu->title()))
            english << menu->title();
    EXPECT_TRUE(english.isEmpty()) << english.join(" | ").toStdString();
    window.close();
}

TEST_F(LanguageStartTest, WithoutAReadableCatalogueTheProgramIsEnglishAndStoresEnglishAtTheClose)
{
    // The same checks run twice: once with no catalogue file and once with a file that cannot be
    // loaded.
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "a damaged catalogue" : "no catalogue");
        storeLanguage(language::kJapanese);
        QTemporaryDir folder;
        if (damaged) {
            QFile file(folder.filePath("rs_Japanese.qm"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The file exists under the catalogue's name, but its content is not a catalogue.
            file.write("\x3c\xb8\x64\x18 not a catalogue");
        }
        {
            CVornelApp vornel(folder.path());
            vornel.start();
            EXPECT_EQ(vornel.settings().uiLanguage, language::kEnglish);
            EXPECT_EQ(firstMenuTitle(vornel.mainFrame()), QString("&File"));
            EXPECT_EQ(strings::text(strings::NoTitle), QString("No Title"));
            // The fallback to English is silent and leaves no modal message open.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            vornel.mainFrame().close();
        }
        // Japanese was stored before start, so reading English here shows the close stored the
        // language actually in use.
        EXPECT_EQ(language::storedLanguage(*settingsstore::openSettings()), language::kEnglish);
    }
}

TEST_F(LanguageStartTest, EveryDialogSpeaksJapanese)
{
    storeLanguage(language::kJapanese);
    CVornelApp vornel(VORNEL_CATALOGUE_FOLDER);
    vornel.start();
    CMainFrame& window = vornel.mainFrame();
    // The recording interface is handed to the dialogs that take one, so nothing they report
    // reaches the screen.
    RecordingUserInterface quiet;
    Camera camera;

    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.push_back(std::make_unique<CAboutDialog>());
    dialogs.push_back(std::make_unique<CBMPSizeDialog>(quiet));
    dialogs.push_back(std::make_unique<CCardSizeDialog>(16, 8, 10));
    dialogs.push_back(std::make_unique<CColorConfigDialog>(vornel.workspace()));
    dialogs.push_back(std::make_unique<CGridSizeDialog>(10.0f, quiet));
    dialogs.push_back(std::make_unique<CImageEditDialog>());
    dialogs.push_back(std::make_unique<CInputString>("DejaVu Sans", 10, quiet));
    dialogs.push_back(std::make_unique<CImportDialog>(CImportDialog::Kind::Model));
    dialogs.push_back(std::make_unique<CImportDialog>(CImportDialog::Kind::Picture));
    dialogs.push_back(std::make_unique<CNewVersionNoticeDialog>());
    dialogs.push_back(std::make_unique<COutLineDialog>(quiet));
    dialogs.push_back(std::make_unique<CPrintSettingDialog>(quiet, PrintSettings{}));
    dialogs.push_back(std::make_unique<CScaleDialog>(quiet));
    dialogs.push_back(std::make_unique<CSelectLanguageDialog>(1));
    dialogs.push_back(std::make_unique<CViewInfoDialog>(camera));

    QStringList english;
    for (auto& dialog : dialogs)
        english << englishTexts(*dialog);
    // These two dialogs belong to the main window, so they are taken from it instead of being
    // created here.
    english << englishTexts(window.cardSizeEditDialog()) << englishTexts(window.angleDialog());
    EXPECT_TRUE(english.isEmpty()) << english.join(" | ").toStdString();
    window.close();
}

class LanguageCommandTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        watchRestarts();
    }

    void watchRestarts()
    {
        // The restarter stands in for starting a new instance: it counts calls, records the design
        // path and reports restartWorks as its result.
        frame->setRestarter([this](const QString& designPath) {
            ++restarts;
            restartedWith << designPath;
            return restartWorks;
        });
        // The frame is shown so that isVisible tells whether the command closed it.
        frame->show();
    }

    void chooseLanguage(int index)
    {
        // The answer is queued before the command runs because the dialog is modal and opens
        // inside trigger; the list index is the language value.
        answerNextDialog<CSelectLanguageDialog>([index](CSelectLanguageDialog& dialog) {
            dialog.list()->setCurrentIndex(index);
            dialog.accept();
        });
        trigger(cmd::Language);
    }

    int restarts = 0;
    QStringList restartedWith;  // the design paths handed to the new instances
    bool restartWorks = true;
};

TEST_F(LanguageCommandTest, ANewLanguageIsAnnouncedStoredAndBroughtInByARestart)
{
    chooseLanguage(language::kJapanese);
    EXPECT_EQ(ui.messages, QStringList{strings::text(strings::LanguageChanged)});
    // An unmodified design restarts without asking about saving.
    EXPECT_TRUE(ui.saveQuestions.isEmpty());
    EXPECT_EQ(restarts, 1);
    // A restart that works closes this window.
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(language::storedLanguage(*settingsstore::openSettings()), language::kJapanese);
}

TEST_F(LanguageCommandTest, TheLanguageInUseOrCancelChangesNothing)
{
    chooseLanguage(language::kEnglish);
    answerNextDialog<CSelectLanguageDialog>([](CSelectLanguageDialog& dialog) {
        // The list opens on the language in use, and a reject discards the selection made in it.
        EXPECT_EQ(dialog.list()->currentIndex(), language::kEnglish);
        dialog.list()->setCurrentIndex(language::kJapanese);
        dialog.reject();
    });
    trigger(cmd::Language);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(settings->uiLanguage, language::kEnglish);
}

TEST_F(LanguageCommandTest, AModifiedDesignIsOfferedForSavingAndCancelKeepsTheProgramRunning)
{
    // The snapshot and the added rectangle make the design count as modified, so the command asks
    // about saving first.
    editorState().pushSnapshot();
    testing_support::appendRect(model(), PlaneKind::Vertical, 20, -10, -10, 10, 10);
    rebuildStructure(model());
    ui.saveAnswers = {SaveChoice::Cancel};
    chooseLanguage(language::kJapanese);
    EXPECT_EQ(ui.saveQuestions.size(), 1);
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(frame->isVisible());

    // Discarding goes on with the restart, and the close asks nothing more.
    ui.saveAnswers = {SaveChoice::Discard};
    chooseLanguage(language::kEnglish);
    // Each attempt asks once, so the second attempt brings the count to two.
    EXPECT_EQ(ui.saveQuestions.size(), 2);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(LanguageCommandTest, WhenNoNewInstanceStartsTheProgramStaysAndSaysSo)
{
    restartWorks = false;
    chooseLanguage(language::kJapanese);
    EXPECT_EQ(restarts, 1);
    // Two messages: the announcement of the new language and the report that no new instance
    // started.
    EXPECT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(LanguageCommandTest, TheNewInstanceIsHandedTheDesignAsItsFileHoldsIt)
{
    const QString saved = configFolder.filePath("saved.vnl");
    const struct {
        const char* name;
        bool savedBefore;  // the design was saved as saved.vnl, then changed
        SaveChoice answer;
        const char* typedName;  // into the save dialog, for a card never saved
        const char* handedOver;
    } cases[] = {
        {"a saved design, its changes saved", true, SaveChoice::Save, "", "saved.vnl"},
        {"a saved design, its changes discarded", true, SaveChoice::Discard, "", "saved.vnl"},
        {"a new card saved at the question", false, SaveChoice::Save, "asked", "asked.vnl"},
        {"a new card discarded", false, SaveChoice::Discard, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh frame, so the restarter must be set again for it.
        createFrame();
        watchRestarts();
        restartedWith.clear();
        if (c.savedBefore) {
            answerFileDialogWith(saved);
            trigger(cmd::SaveAs);
        }
        editorState().pushSnapshot();
        testing_support::appendRect(model(), PlaneKind::Vertical, 20, -10, -10, 10, 10);
        rebuildStructure(model());
        // This answer is only used when a never-saved card is saved at the question; typing
        // "asked" gives "asked.vnl", which is what is handed over.
        answerFileDialogWith(configFolder.filePath(c.typedName));
        ui.saveAnswers = {c.answer};

        // The language not in use is chosen, so every case reaches a restart.
        chooseLanguage(settings->uiLanguage == language::kEnglish ? language::kJapanese : language::kEnglish);
        // A new card whose changes are discarded has no file, so an empty path is handed over; a
        // saved design hands over its file even when the changes are discarded.
        const QString expected = *c.handedOver ? configFolder.filePath(c.handedOver) : QString();
        EXPECT_EQ(restartedWith, QStringList{expected});
        EXPECT_FALSE(frame->isVisible());
    }
}
