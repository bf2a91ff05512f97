#pragma once

// Turning a card's derived pieces into the classified lines of its cutting
// pattern.

#include "model/CardModel.h"

// Rebuilds `patternEdges` and the derived faces' `edges` from the derived
// faces, always in the 90-degree pose. Pieces left behind by a move are
// derived again first, so no output shows a design the user has left.
void generatePattern(CardModel& model);
// The same from `derivedFaces` exactly as they stand, for pieces made
// elsewhere than from this card's design.
void generatePatternOfPieces(CardModel& model);
