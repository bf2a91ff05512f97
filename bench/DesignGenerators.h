#pragma once

#include "model/CardModel.h"

#include <memory>

// Generated designs of a given number of user faces, built on a 200 x 200
// card the way the drawing tools would build them (the structure is not
// derived yet).
namespace bench_designs {

// Box steps side by side in rows: each step is a top and a front face.
std::unique_ptr<CardModel> staircase(AppState& app, int faceCount);

// A grid of windows cut into the back as openings (faces turned onto the
// perpendicular plane).
std::unique_ptr<CardModel> windowGrid(AppState& app, int faceCount);

// Many overlapping rectangles on a few planes, from a fixed seed.
std::unique_ptr<CardModel> overlappingFaces(AppState& app, int faceCount);

// Hostile but well-formed designs, sized by the argument:
// one face made of `copies` copies of the same small triangle,
std::unique_ptr<CardModel> repeatedTriangle(AppState& app, int copies);
// the star polygon {points/(points-1)/2} of radius 60 (points odd),
std::unique_ptr<CardModel> selfCrossingStar(AppState& app, int points);
// a circle of radius 30 sampled at `points` points,
std::unique_ptr<CardModel> finelySampledCircle(AppState& app, int points);
// `strips` upright strips at their own depths crossed by as many lying ones.
std::unique_ptr<CardModel> weave(AppState& app, int strips);
// `count` small squares standing apart from each other on one plane,
std::unique_ptr<CardModel> scatteredSquares(AppState& app, int count);
// `rings` rings of 1,500 points around one centre, loops of one face, so
// that each ring's cut lies inside the ones around it,
std::unique_ptr<CardModel> nestedRings(AppState& app, int rings);
// one face whose outline climbs and falls in steps, `points` points in all.
std::unique_ptr<CardModel> steppedOutline(AppState& app, int points);

// Designs whose points lie nanometres apart, at the clipper's resolution:
// `count` copies of one rectangle on one plane, each 1 nm right of the last,
std::unique_ptr<CardModel> shiftedCopies(AppState& app, int count);
// `count` upright slivers 1 nm wide side by side on one plane,
std::unique_ptr<CardModel> sideBySideSlivers(AppState& app, int count);
// `count` slivers crossing each other on planes 1 nm apart,
std::unique_ptr<CardModel> crossingSlivers(AppState& app, int count);
// `count` squares, each turned 0.001 rad further, on planes 1 nm apart,
std::unique_ptr<CardModel> turnedSquares(AppState& app, int count);
// one face whose top is a zig-zag of `points` points, its teeth 1 nm high,
std::unique_ptr<CardModel> zigZagTop(AppState& app, int points);
// a rectangle with `points` points at each corner, jittered by up to 2 nm.
std::unique_ptr<CardModel> jitteredCorners(AppState& app, int points);

// Designs at the readers' limits that feed the clipper and the tessellator
// their worst cases:
// one face whose top is a comb of `teeth` teeth 0.01 mm wide and as far
// apart (four points a tooth),
std::unique_ptr<CardModel> comb(AppState& app, int teeth);
// one face with `teeth` such teeth along its right side and as many along
// its top (eight points a pair),
std::unique_ptr<CardModel> combBothWays(AppState& app, int teeth);
// `slivers` thin triangles on one plane fanning out from one corner over a
// quarter turn, each its own face (three points a sliver),
std::unique_ptr<CardModel> fanOfSlivers(AppState& app, int slivers);
// the same with the corners 0.3 um apart along x, so that the slivers cross
// each other next to them (and no two meet at one point),
std::unique_ptr<CardModel> spreadFanOfSlivers(AppState& app, int slivers);
// half of `strips` lying strips on one plane, then the other half upright
// strips across them on a plane 1 nm behind,
std::unique_ptr<CardModel> crosshatch(AppState& app, int strips);
// the same with each lying strip followed by an upright one.
std::unique_ptr<CardModel> interleavedCrosshatch(AppState& app, int strips);

// A design as people make them: lines of text (the letters standing on the
// base, the insides of their loops lying flat on it, curves sampled finely)
// in front of a staircase, about `faceCount` faces in all. Needs the DejaVu
// Sans font; returns nothing without it.
std::unique_ptr<CardModel> textAndStaircase(AppState& app, int faceCount);

} // namespace bench_designs
