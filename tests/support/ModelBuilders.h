#pragma once

#include "editing/EditorState.h"
#include "model/CardModel.h"

#include <initializer_list>
#include <memory>
#include <vector>

// Small helpers for building designs in tests.
namespace testing_support {

// A new card as the window makes one: its pieces derived, and the editor's
// state of it with the edit plane half way up.
struct NewCard {
    NewCard(AppState& app, int width, int height);
    CardModel card;
    EditorState editor;
};

std::unique_ptr<Face> makeFace(PlaneKind kind, double offset, std::vector<Point2d> outline);
std::unique_ptr<Face> makeRect(PlaneKind kind, double offset, double x0, double y0, double x1, double y1);

// Appends a face to the design (tessellated) without rebuilding.
Face& appendFace(CardModel& model, std::unique_ptr<Face> face);
Face& appendRect(CardModel& model, PlaneKind kind, double offset, double x0, double y0, double x1, double y1);

// Replaces the clicked points by the given sheet points, placed on the
// current edit plane as the drawing tools would place them.
void setInputFromSheet(EditorState& editor, const std::vector<Point2d>& sheetPoints);

// Area of a face's loops by the even-odd rule.
double faceArea(const Face& face);

// Area of a face's triangles.
double triangleArea(const Face& face);

// Sum over loops: outlines positive, holes negative (absolute loop areas).
double loopArea(const Face& face);

// Total length of the sides of all of a face's loops.
double perimeter(const Face& face);

} // namespace testing_support
