#pragma once
#include <vector>
namespace generate {
// The solid a pop-up can make of a model, quantised to the step: in each
// column across the card a staircase from the back down to the base.
// Column c spans x from left + c*step to left + (c+1)*step (card sheet x,
// the same x the faces use); depth cell k spans depth k*step to (k+1)*step
// in front of the back. tops[c][k] is the top height there in steps
// (0: nothing), never rising towards the viewer: tops[c][k] >= tops[c][k+1].
struct StaircaseSolid {
    double step = 1.0;       // mm
    double left = 0.0;       // mm, x of column 0's left side
    std::vector<std::vector<int>> tops;  // [column][depth cell]
};
}
