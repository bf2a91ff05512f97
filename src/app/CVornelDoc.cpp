#include "app/CVornelDoc.h"

#include "app/ProgramPaths.h"
#include "resources/StringTable.h"

CVornelDoc::CVornelDoc()
{
    resetToUntitled();
}

void CVornelDoc::resetToUntitled()
{
    title_ = strings::text(strings::NoTitle);
    path_.clear();
}

void CVornelDoc::setPath(const QString& path)
{
    path_ = path;
    title_ = paths::fileTitle(path);
}
