#pragma once

#include "check/DesignCheck.h"
#include "check/HiddenFaceMemo.h"
#include "check/ThinPaperMemo.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class CardModel;

// How the 3-D view draws a derived piece because of the design check.
enum class PieceMark : unsigned char {
    None,
    Loose,   // falls out or swings: drawn so that it no longer seems to stand
    Marked,  // belongs to the finding the user picked
};

// The design check of the card on screen. It runs again whenever the pieces
// were derived anew (or the minimum width changed), so its findings always
// belong to the pieces the view shows; and it remembers which finding the
// user picked to look at.
class LiveDesignCheck {
public:
    // Checks the model's pieces when they changed since the last check, or
    // when the check itself changed. The pattern is made from the pieces as
    // they stand, never derived again here: a drag that moves faces without
    // deriving stays quick, and the findings stay those of the pieces shown.
    // Returns whether the findings were made anew. The picked finding stays
    // picked when the same one is found again, else the pick is gone.
    bool refresh(CardModel& model);
    // Another card took the place of the checked one: the next refresh
    // checks whatever card it is given, every piece searched anew.
    void forget();

    // Paper narrower than this is too thin to cut; kept within the range
    // of `check::CheckSettings`. A change makes the next refresh check again.
    void setMinimumWidth(double mm);
    double minimumWidth() const { return settings_.minimumWidth; }

    const std::vector<check::Finding>& findings() const { return findings_; }
    // What the check remembers of the pieces it searched for thin paper.
    const check::ThinPaperMemo& thinPaperMemo() const { return thinPaper_; }
    // What the check remembers of the faces it decided were hidden or not.
    const check::HiddenFaceMemo& hiddenFaceMemo() const { return hiddenFaces_; }
    std::size_t errorCount() const;
    std::size_t warningCount() const;
    // The flaps among the notes: swinging as they are meant to, they are
    // told beside "Stands".
    std::size_t flapCount() const;

    // The finding whose pieces are marked; none, or a number past the
    // findings, marks nothing.
    void select(std::optional<std::size_t> finding);
    std::optional<std::size_t> selected() const { return selected_; }
    const check::Finding* selectedFinding() const;

    // How many times the findings were made anew: a new number means pieces
    // (maybe of another card) that whoever shows them has not seen.
    std::uint64_t runs() const { return runs_; }

    // Whether the findings belong to the model's pieces as they stand.
    bool isCurrentFor(const CardModel& model) const;
    // One mark for each derived piece of `model`; empty when the findings do
    // not belong to its pieces as they stand (nothing is marked then).
    std::vector<PieceMark> pieceMarks(const CardModel& model) const;

private:
    check::CheckSettings settings_;
    // After an edit nearly every piece is the one checked before: only the
    // pieces that changed are searched for thin paper again.
    check::ThinPaperMemo thinPaper_;
    // Nor is a face decided again whose paper and surroundings did not
    // change.
    check::HiddenFaceMemo hiddenFaces_;
    std::vector<check::Finding> findings_;
    const CardModel* checked_ = nullptr;
    std::uint64_t generation_ = 0;
    bool outdated_ = true;
    std::uint64_t runs_ = 0;
    std::optional<std::size_t> selected_;
};
