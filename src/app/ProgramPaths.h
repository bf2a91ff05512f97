#pragma once

#include <QString>

// Small path helpers used around the file dialogs.
namespace paths {

// The folder of the program file, ending in a separator.
QString programFolder();
// The folder part of a path, ending in a separator.
QString folderOf(const QString& path);
// The file name without folder and extension ("house" for ".../house.vnl").
QString fileTitle(const QString& path);

// The user's documents folder, or the home folder when there is none, ending
// in a separator: where files of a design never saved go first.
QString documentsFolder();
// Whether `folder` exists and the user may create files in it.
bool isWritableFolder(const QString& folder);

// A folder of the data shipped with the program ("sample_data", "guide"),
// ending in a separator: beside the program when it runs from the build
// tree, else in share/vornel/ beside the installed program's bin folder.
// The second is found from the program's own place, so an installed tree
// works wherever it is moved (a prefix of /usr, /usr/local or ~/.local).
QString dataFolder(const QString& name);
// The same for a program in the folder `programFolder`.
QString dataFolderOf(const QString& programFolder, const QString& name);

} // namespace paths
