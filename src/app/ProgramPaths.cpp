#include "app/ProgramPaths.h"

#include <QCoreApplication>
#include <QFileInfo>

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

} // namespace paths
