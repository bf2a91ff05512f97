/*
 * Builds folder and file-name strings with Qt's path classes, and every folder it returns ends in
 * a single '/' so that a file name can be appended directly. dataFolder passes the running
 * program's folder to dataFolderOf, which does the lookup for any folder it is given.
 */
#include "app/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace paths {

QString programFolder()
{
    return QCoreApplication::applicationDirPath() + '/';
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath() + '/';
}

QString fileTitle(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

QString documentsFolder()
{
    // Qt names the folder whether or not the user has one.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when Qt gives no name, or when the name is not an existing
    // folder.
    const QString folder = !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
    return QDir::cleanPath(folder) + '/';
}

bool isWritableFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

QString dataFolder(const QString& name)
{
    return dataFolderOf(programFolder(), name);
}

QString dataFolderOf(const QString& programFolder, const QString& name)
{
    const QDir program(programFolder);
    const QString beside = program.filePath(name);
    // The folder beside the program wins whenever it exists. Otherwise cleanPath folds the "..": a
    // program folder of /usr/bin/ with "guide" gives /usr/share/vornel/guide/, whether or not that
    // folder exists.
    if (QFileInfo(beside).isDir())
        return QDir::cleanPath(beside) + '/';
    return QDir::cleanPath(program.filePath(QStringLiteral("../share/vornel/") + name)) + '/';
}

} // namespace paths
