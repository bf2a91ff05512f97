#pragma once

#include <QString>

#include <vector>

// Numbers of the texts of the string table. The numbers are part of the
// program's resources and stay as they are; the Japanese catalog replaces
// the texts, each marked with its number.
namespace strings {

enum Id : int {
    DocumentTemplate = 128,
    NewVersionReleased = 144,
    NoUpdatesAvailable = 145,
    AskCheckForUpdates = 146,
    UpdateInfoFailed = 147,
    AskCheckAtStartup = 148,
    LanguageChanged = 156,
    UnableToOpenFile = 157,
    UnableToOpenClipboard = 163,
    UnableToClearClipboard = 164,
    UnableToSetClipboard = 165,
    DesignOpenFilter = 168,
    DesignFileFilter = 169,
    PatternFileFilter = 170,
    CuttingFileFilter = 171,
    ImageFileFilter = 172,
    FileTooOld = 178,
    FileTooNew = 179,
    FileNewerPartlyRead = 180,
    StatusPrompt = 181,
    NoTitle = 182,
    StatusCardAndGrid = 183,
    HelpPageAddress = 185,
    InvalidFileType = 186,
    FailedToSave = 187,
    ImageFileNotFound = 188,
    ModelMayDropOut = 190,
    SelectLineType = 191,
    GridValueOutOfRange = 195,
    ApplicationTitle = 57344,
};

// The text of a string in the language of the interface; an empty string
// for an unknown number.
QString text(int id);
// The built-in English text, whatever the language.
QString englishText(int id);
// Every number of the table, in increasing order.
std::vector<int> allIds();

} // namespace strings
