/*
 * Keeps the caption's title and the design's path, and tells changes apart by comparing the
 * model's design state with the one noted when last saved.
 */
#include "app/CVornelDoc.h"

#include "app/ProgramPaths.h"
#include "model/CardModel.h"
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

void CVornelDoc::markSaved(const CardModel& model)
{
    // Only this one number is kept, so undo or redo back to that state reads as unmodified again.
    savedState_ = model.designState();
}

bool CVornelDoc::isModified(const CardModel& model) const
{
    return model.designState() != savedState_;
}
