#include "pattern/PatternGeneration.h"
#include "check/LiveDesignCheck.h"

#include "model/CardModel.h"

#include <algorithm>

bool LiveDesignCheck::refresh(CardModel& model)
{
    if (isCurrentFor(model))
        return false;
    generatePatternOfPieces(model);
    std::vector<check::Finding> found = check::checkDesign(model, settings_, &thinPaper_, &hiddenFaces_);
    // Deriving the same design again (a change of display mode, an edit
    // elsewhere) finds the same finding again: it stays picked.
    std::optional<std::size_t> kept;
    if (const check::Finding* picked = selectedFinding(); picked && checked_ == &model) {
        const auto same = std::find_if(found.begin(), found.end(), [picked](const check::Finding& f) {
            return f.kind == picked->kind && f.pieces == picked->pieces && f.face == picked->face &&
                   f.where == picked->where && f.measure == picked->measure;
        });
        if (same != found.end())
            kept = static_cast<std::size_t>(same - found.begin());
    }
    findings_ = std::move(found);
    checked_ = &model;
    generation_ = model.structureGeneration();
    outdated_ = false;
    selected_ = kept;
    ++runs_;
    return true;
}

void LiveDesignCheck::forget()
{
    // A new card may come to lie where the old one was, with the same
    // generation number: only this says that it was never checked.
    checked_ = nullptr;
    outdated_ = true;
    findings_.clear();
    selected_.reset();
    thinPaper_.clear();
    hiddenFaces_.clear();
}

void LiveDesignCheck::setMinimumWidth(double mm)
{
    const double width =
        std::clamp(mm, check::CheckSettings::kMinMinimumWidth, check::CheckSettings::kMaxMinimumWidth);
    if (width == settings_.minimumWidth)
        return;
    settings_.minimumWidth = width;
    outdated_ = true;
    // The results at the old width are of no use at the new one.
    thinPaper_.clear();
    hiddenFaces_.clear();
}

namespace {

std::size_t countOf(const std::vector<check::Finding>& findings, check::Severity severity)
{
    return static_cast<std::size_t>(std::count_if(findings.begin(), findings.end(), [severity](const check::Finding& f) {
        return f.severity == severity;
    }));
}

} // namespace

std::size_t LiveDesignCheck::errorCount() const
{
    return countOf(findings_, check::Severity::Error);
}

std::size_t LiveDesignCheck::warningCount() const
{
    return countOf(findings_, check::Severity::Warning);
}

std::size_t LiveDesignCheck::flapCount() const
{
    return static_cast<std::size_t>(std::count_if(findings_.begin(), findings_.end(), [](const check::Finding& f) {
        return f.kind == check::FindingKind::Flap;
    }));
}

void LiveDesignCheck::select(std::optional<std::size_t> finding)
{
    selected_ = finding && *finding < findings_.size() ? finding : std::nullopt;
}

const check::Finding* LiveDesignCheck::selectedFinding() const
{
    return selected_ ? &findings_[*selected_] : nullptr;
}

bool LiveDesignCheck::isCurrentFor(const CardModel& model) const
{
    return !outdated_ && checked_ == &model && generation_ == model.structureGeneration();
}

std::vector<PieceMark> LiveDesignCheck::pieceMarks(const CardModel& model) const
{
    if (!isCurrentFor(model) || findings_.empty())
        return {};
    std::vector<PieceMark> marks(model.derivedFaces.size(), PieceMark::None);
    const auto markAll = [&marks](const check::Finding& finding, PieceMark mark) {
        for (const std::size_t piece : finding.pieces)
            if (piece < marks.size())
                marks[piece] = mark;
    };
    // A piece that falls out or swings would otherwise be drawn standing
    // where it was designed, and the opening animation would move it with
    // the card; so would a flap or a hole's paper, meant as they are.
    for (const check::Finding& finding : findings_)
        if (finding.kind == check::FindingKind::FallsOut || finding.kind == check::FindingKind::Swings ||
            finding.kind == check::FindingKind::Flap || finding.kind == check::FindingKind::HolesPaper)
            markAll(finding, PieceMark::Loose);
    if (const check::Finding* picked = selectedFinding())
        markAll(*picked, PieceMark::Marked);
    return marks;
}
