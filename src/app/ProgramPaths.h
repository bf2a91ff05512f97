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

} // namespace paths
