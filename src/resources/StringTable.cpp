/*
 * Keeps, for each string number, its English source text and that number, and builds the table
 * once, on first use. text() looks a number up and returns the translation for the interface
 * language. englishText() returns the built-in source text unchanged. allIds() lists the numbers
 * in ascending order. QT_TRANSLATE_NOOP3 only marks each text for translation tools and yields its
 * {text, number} pair, so every lookup goes through this one table.
 */
#include "resources/StringTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <unordered_map>

namespace strings {

namespace {

// The English text and its number; the number tells the translator which
// string it is, since two strings may read alike.
struct Source {
    // Source text, and together with the "strings" context and the number, the key under which a
    // translation is found.
    const char* text;
    // Passed as the disambiguation, so two entries with identical English text still receive
    // separate translations.
    const char* number;
};

const std::unordered_map<int, Source>& table()
{
    // A function-local static, so it is built once on first call. The context given to
    // QT_TRANSLATE_NOOP3 is read only by the extraction tools, so it must match the "strings" that
    // text() passes to translate, or no translation is ever found.
    static const std::unordered_map<int, Source> table = {
        {DocumentTemplate, QT_TRANSLATE_NOOP3("strings", "Vornel\n\nVornel\n\n\nvornel.Document\nVornel Document", "128")},
        {NewVersionReleased, QT_TRANSLATE_NOOP3("strings", "A new version of the software has been released.\n Would you like to open the web page?", "144")},
        {NoUpdatesAvailable, QT_TRANSLATE_NOOP3("strings", "No updates available. This application is the latest version.", "145")},
        {AskCheckForUpdates, QT_TRANSLATE_NOOP3("strings", "Check for new updates?\n(Connect to the internet)", "146")},
        {UpdateInfoFailed, QT_TRANSLATE_NOOP3("strings", "Failed to get update info.", "147")},
        {AskCheckAtStartup, QT_TRANSLATE_NOOP3("strings", "Do you want to check for updates each time at startup?", "148")},
        {LanguageChanged, QT_TRANSLATE_NOOP3("strings", "UI language has been changed.\nApplication will restart to reflect the changes.", "156")},
        {UnableToOpenFile, QT_TRANSLATE_NOOP3("strings", "Error: Unable to open the file.", "157")},
        {UnableToOpenClipboard, QT_TRANSLATE_NOOP3("strings", "Error: Unable to open clipboard.", "163")},
        {UnableToClearClipboard, QT_TRANSLATE_NOOP3("strings", "Error: Unable to clear clipboard.", "164")},
        {UnableToSetClipboard, QT_TRANSLATE_NOOP3("strings", "Error: Unable to set data to clipboard.", "165")},
        {DesignOpenFilter, QT_TRANSLATE_NOOP3("strings", "Vornel (*.vnl)|*.vnl||", "168")},
        {DesignFileFilter, QT_TRANSLATE_NOOP3("strings", "Vornel (*.vnl)|*.vnl||", "169")},
        {PatternFileFilter, QT_TRANSLATE_NOOP3("strings", "SVG file (*.svg)|*.svg|DXF file (*.dxf)|*.dxf|BMP file (*.bmp)|*.bmp|EPS file (*.eps)|*.eps||", "170")},
        {CuttingFileFilter, QT_TRANSLATE_NOOP3("strings", "Cutting machine SVG (*.svg)|*.svg|HPGL file (*.plt)|*.plt||", "171")},
        {ImageFileFilter, QT_TRANSLATE_NOOP3("strings", "Image File(*.bmp, *.jpg, *.jpeg, *.png)|*.bmp;*.jpg;*.jpeg;*.png||", "172")},
        {FileTooOld, QT_TRANSLATE_NOOP3("strings", "This file is formatted into too old version.\n This aplication can not read.", "178")},
        {FileTooNew, QT_TRANSLATE_NOOP3("strings", "The version of this application is lower than that of this data.\nPlease get the latest application.", "179")},
        {FileNewerPartlyRead, QT_TRANSLATE_NOOP3("strings", "The version of this application is lower than that of this data.\nA part of the data may be "
         "missed.\nPlease get the latest application.", "180")},
        {StatusPrompt, QT_TRANSLATE_NOOP3("strings", "L:Design | R-Drag:Rotate | Up/Down:Move Edit Plane | Space:Switch Edit Plane | Wheel:zoom | "
         "Left/Right Move Mirror", "181")},
        {NoTitle, QT_TRANSLATE_NOOP3("strings", "No Title", "182")},
        {StatusCardAndGrid, QT_TRANSLATE_NOOP3("strings", "w%d h%d grid%.2f    ", "183")},
        {HelpPageAddress, QT_TRANSLATE_NOOP3("strings", "https://www.orlith.example/vornel/howto/", "185")},
        {InvalidFileType, QT_TRANSLATE_NOOP3("strings", "Error: Invalid file type.", "186")},
        {FailedToSave, QT_TRANSLATE_NOOP3("strings", "Error: Failed to save.", "187")},
        {ImageFileNotFound, QT_TRANSLATE_NOOP3("strings", "Unable to find image file.", "188")},
        {ModelMayDropOut, QT_TRANSLATE_NOOP3("strings", "A part of model may drop out.", "190")},
        {SelectLineType, QT_TRANSLATE_NOOP3("strings", "Please select line type.", "191")},
        {GridValueOutOfRange, QT_TRANSLATE_NOOP3("strings", "Please specify the value between 0.2 and 20.", "195")},
        {ApplicationTitle, QT_TRANSLATE_NOOP3("strings", "Vornel", "57344")},
    };
    return table;
}

} // namespace

// An unknown number, one absent from the table, gives an empty QString rather than a placeholder
// text.
QString text(int id)
{
    const auto it = table().find(id);
    if (it == table().end())
        return QString();
    // With no translator installed for this context, translate returns the source text, so
    // text(157) yields "Error: Unable to open the file." as stored here.
    return QCoreApplication::translate("strings", it->second.text, it->second.number);
}

QString englishText(int id)
{
    const auto it = table().find(id);
    // Bypasses translation entirely, returning the stored source text decoded from UTF-8.
    return it == table().end() ? QString() : QString::fromUtf8(it->second.text);
}

// Reads every key of the table, the only place the full set of numbers is known.
std::vector<int> allIds()
{
    std::vector<int> ids;
    for (const auto& entry : table())
        ids.push_back(entry.first);
    // An unordered_map iterates in no fixed order, so the numbers are sorted: 128 comes first and
    // 57344 last.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace strings
