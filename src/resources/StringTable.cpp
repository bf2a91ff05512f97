#include "resources/StringTable.h"

#include <unordered_map>

namespace strings {

QString text(int id)
{
    static const std::unordered_map<int, const char*> table = {
        {DocumentTemplate, "Vornel\n\nVornel\n\n\nvornel.Document\nVornel Document"},
        {NewVersionReleased, "A new version of the software has been released.\n Would you like to open the web page?"},
        {NoUpdatesAvailable, "No updates available. This application is the latest version."},
        {AskCheckForUpdates, "Check for new updates?\n(Connect to the internet)"},
        {UpdateInfoFailed, "Failed to get update info."},
        {AskCheckAtStartup, "Do you want to check for updates each time at startup?"},
        {LanguageChanged, "UI language has been changed.\nApplication will restart to reflect the changes."},
        {UnableToOpenFile, "Error: Unable to open the file."},
        {UnableToOpenClipboard, "Error: Unable to open clipboard."},
        {UnableToClearClipboard, "Error: Unable to clear clipboard."},
        {UnableToSetClipboard, "Error: Unable to set data to clipboard."},
        {DesignOpenFilter, "Vornel (*.vnl)|*.vnl||"},
        {DesignFileFilter, "Vornel (*.vnl)|*.vnl||"},
        {PatternFileFilter,
         "SVG file (*.svg)|*.svg|DXF file (*.dxf)|*.dxf|BMP file (*.bmp)|*.bmp|EPS file (*.eps)|*.eps||"},
        {ImageFileFilter, "Image File(*.bmp, *.jpg, *.jpeg, *.png)|*.bmp;*.jpg;*.jpeg;*.png||"},
        {FileTooOld, "This file is formatted into too old version.\n This aplication can not read."},
        {FileTooNew,
         "The version of this application is lower than that of this data.\nPlease get the latest application."},
        {FileNewerPartlyRead,
         "The version of this application is lower than that of this data.\nA part of the data may be "
         "missed.\nPlease get the latest application."},
        {StatusPrompt,
         "L:Design | R-Drag:Rotate | Up/Down:Move Edit Plane | Space:Switch Edit Plane | Wheel:zoom | "
         "Left/Right Move Mirror"},
        {NoTitle, "No Title"},
        {StatusCardAndGrid, "w%d h%d grid%.2f    "},
        {HelpPageAddress, "https://www.orlith.example/vornel/howto/"},
        {InvalidFileType, "Error: Invalid file type."},
        {FailedToSave, "Error: Failed to save."},
        {ImageFileNotFound, "Unable to find image file."},
        {ModelMayDropOut, "A part of model may drop out."},
        {SelectLineType, "Please select line type."},
        {GridValueOutOfRange, "Please specify the value between 0.2 and 20."},
        {ApplicationTitle, "Vornel"},
    };
    const auto it = table.find(id);
    return it == table.end() ? QString() : QString::fromUtf8(it->second);
}

} // namespace strings
