#pragma once

// Faces shown in the design while a dialog still weighs them (an import
// with its options): they stand in the design, derived and checked like any
// other faces, and may be replaced any number of times. In the end they are
// either kept as one undo step, selected, or withdrawn without a trace: the
// design, its undo and redo steps and the selection as they were.

#include "editing/EditorState.h"

#include <memory>
#include <vector>

class FacesOnTrial {
public:
    explicit FacesOnTrial(EditorState& editor);
    // Withdraws the faces unless they were kept.
    ~FacesOnTrial();
    FacesOnTrial(const FacesOnTrial&) = delete;
    FacesOnTrial& operator=(const FacesOnTrial&) = delete;

    // The faces on trial become these, and the pieces are derived. When the
    // derivation is stopped (WorkCancelled), the faces shown before stay,
    // with their pieces, and the stop passes on.
    void show(std::vector<std::unique_ptr<Face>> faces);
    // Whether any faces stand on trial now (the last faces shown may have
    // been none).
    bool showing() const;
    // The faces stay as the change of one undo step, and are selected.
    void keep();
    // The design goes back to what it was before the first faces were shown,
    // with its pieces, undo and redo steps and selection.
    void withdraw();

private:
    EditorState& editor_;
    std::size_t first_ = 0;  // where the faces on trial start in the design
    bool begun_ = false;
    bool settled_ = false;
};
