/*
 * Produces the design the exporter works on, and the exit status to end with when there is none. A
 * design file is read as it is. A 3D model or a depth picture is first turned into faces by the
 * generator, using options taken from GenerateOptions. Those faces are moved onto a new card of
 * the --card size, and the card's structure is derived from them. The status is 0 on success, 1
 * for a file that fails, and 2 for a bottom cut that leaves nothing.
 */
#include "cli/InputDesign.h"

#include "designfile/DesignFile.h"
#include "generate/GeneratedDesign.h"
#include "model/UserInterface.h"
#include "structure/StructureDerivation.h"

#include <utility>

namespace {

// Pictures use the width, white depth, bottom cut and card; models use the up axis, turns, width,
// bottom cut and card instead.
generate::GeneratedDesign generated(const QString& path, InputKind kind, const GenerateOptions& options)
{
    const generate::GenerationOptions generation{
        .step = options.step, .makeItStand = !options.noStand, .minimumWidth = options.minimumWidth};
    if (kind == InputKind::Picture) {
        generate::PictureOptions picture;
        picture.widthMm = options.modelWidth;
        picture.whiteDepthMm = options.depth;
        picture.bottomCut = options.bottom;
        picture.card = options.card;
        return generate::designFromPicture(path, options.invert, picture, generation);
    }
    generate::PlacementOptions placement;
    // Without --up, the axis is guessed from the model's path.
    placement.up = options.up.value_or(generate::guessedUpAxis(path));
    placement.quarterTurns = options.quarterTurns;
    placement.widthMm = options.modelWidth;
    placement.bottomCut = options.bottom;
    placement.card = options.card;
    return generate::designFromModel(path, placement, generation);
}

} // namespace

InputDesign loadInputDesign(const QString& path, const GenerateOptions& options, AppState& app, UserInterface& ui)
{
    constexpr int kFailure = 1;
    constexpr int kUsageError = 2;
    const InputKind kind = inputKindOf(path);
    if (kind == InputKind::Design) {
        std::unique_ptr<CardModel> model = readDesign(path, app, ui);
        const int status = model ? 0 : kFailure;
        return {std::move(model), status};
    }
    generate::GeneratedDesign design = generated(path, kind, options);
    if (!design.made()) {
        // Told as the option's bad value, prefixed with "--bottom: " so that the message names it.
        if (design.cutTooHigh) {
            ui.showMessage(QStringLiteral("--bottom: ") + design.refusal);
            return {nullptr, kUsageError};
        }
        ui.showMessage(design.refusal);
        return {nullptr, kFailure};
    }
    // The card gets the same size the faces were made for, and rebuildStructure derives its pieces
    // before the model is handed on.
    auto card = std::make_unique<CardModel>(app, options.card.width, options.card.height);
    for (auto& face : design.faces)
        card->designFaces.push_back(std::move(face));
    rebuildStructure(*card);
    return {std::move(card), 0};
}
