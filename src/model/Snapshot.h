#pragma once

#include "model/Face.h"

#include <cstdint>
#include <memory>
#include <vector>

// One state of the edit history: the designed faces, the card size and
// which faces were selected.
struct Snapshot {
    std::vector<std::unique_ptr<Face>> faces;
    std::int32_t cardWidth = 0;
    std::int32_t cardHeight = 0;
    // The number the design had in this state (see `CardModel::designState`).
    std::uint64_t designState = 0;
    // The faces the editor had selected, by position in `faces`.
    std::vector<std::size_t> selectedFaces;
};
