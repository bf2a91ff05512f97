#pragma once

#include <QString>

#include <optional>

class CardModel;

namespace designfile {

// Faces of a design read from a file that enclose area, yet have none left
// once their loops are taken by the even-odd rule on the clipper's nanometre
// grid (loops that cancel each other, points closer than a nanometre piled
// up): the structure leaves them out, so they would be missing from the card
// and its pattern without a word. Asked once when a design is read, not at
// every rebuild. The note names how many there are and the first of them;
// nothing when every face keeps its area.
std::optional<QString> lostFacesNote(const CardModel& model);

} // namespace designfile
