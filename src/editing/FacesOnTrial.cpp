#include "editing/FacesOnTrial.h"

#include "model/WorkProgress.h"
#include "structure/StructureDerivation.h"

#include <iterator>

FacesOnTrial::FacesOnTrial(EditorState& editor) : editor_(editor), first_(editor.card().designFaces.size()) {}

FacesOnTrial::~FacesOnTrial()
{
    if (settled_)
        return;
    try {
        withdraw();
    } catch (const WorkCancelled&) {
        // The design is back as it was; only its pieces wait for the next
        // derivation, which finds them out of date.
    }
}

void FacesOnTrial::show(std::vector<std::unique_ptr<Face>> faces)
{
    CardModel& card = editor_.card();
    // The undo step is taken with the first faces shown, so that a dialog
    // closed before any were shown leaves no trace.
    if (!begun_) {
        editor_.pushSnapshot();
        begun_ = true;
    }
    editor_.clearSelection();
    editor_.endKeyMoveRun();
    FaceList shown(std::make_move_iterator(card.designFaces.begin() + static_cast<std::ptrdiff_t>(first_)),
                   std::make_move_iterator(card.designFaces.end()));
    card.designFaces.resize(first_);
    for (auto& face : faces)
        card.designFaces.push_back(std::move(face));
    try {
        rebuildStructure(card);
    } catch (const WorkCancelled&) {
        // The pieces still stand derived from the faces shown before.
        card.designFaces.resize(first_);
        for (auto& face : shown)
            card.designFaces.push_back(std::move(face));
        throw;
    }
    card.markChanged();
}

bool FacesOnTrial::showing() const
{
    return begun_ && editor_.card().designFaces.size() > first_;
}

void FacesOnTrial::keep()
{
    settled_ = true;
    CardModel& card = editor_.card();
    editor_.clearSelection();
    for (std::size_t i = first_; i < card.designFaces.size(); ++i)
        editor_.setSelected(*card.designFaces[i], true);
    editor_.collectSelection();
}

void FacesOnTrial::withdraw()
{
    settled_ = true;
    if (!begun_)
        return;
    begun_ = false;
    CardModel& card = editor_.card();
    editor_.clearSelection();
    editor_.endKeyMoveRun();
    const std::optional<FacePositions> selected = card.withdrawLastChange();
    if (selected && card.app().editMode == EditMode::SelectFaces)
        editor_.selectPositions(*selected);
    rebuildStructure(card);
}
