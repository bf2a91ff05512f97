// A face appended by a closing click is inserted into the pieces derived
// before it. That holds only while those pieces were derived from the faces
// before it as they stand; after any other change (a face moved or reshaped
// without deriving, the card resized in place) the whole design is derived
// again. Either way the pieces are those of the face-by-face derivation,
// and every piece's triangles cover it.

#include "editing/VertexEditing.h"
#include "editing/FacesFromOutlines.h"
#include "editing/FaceOperations.h"
#include "support/ModelBuilders.h"
#include "support/ReferenceDerivation.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace testing_support;

namespace {

constexpr PlaneKind V = PlaneKind::Vertical;
constexpr PlaneKind H = PlaneKind::Horizontal;

// A card with a few faces on two planes, its structure derived.
std::unique_ptr<CardModel> designedCard(AppState& app)
{
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    appendRect(*model, H, 20, -40, 0, -10, 20);
    appendRect(*model, V, 20, -40, -20, -10, 0);
    appendRect(*model, H, 30, 10, 10, 50, 30);
    appendFace(*model, makeFace(V, 30, {{0, 40}, {30, 70}, {60, 40}, {30, 45}}));
    rebuildStructure(*model);
    return model;
}

// Area of each plane's pieces, by plane.
std::map<std::pair<int, double>, double> areaByPlane(const FaceList& pieces)
{
    std::map<std::pair<int, double>, double> areas;
    for (const auto& piece : pieces)
        areas[{static_cast<int>(piece->kind), piece->offset}] += faceArea(*piece);
    return areas;
}

struct Case {
    const char* name;
    std::function<void(EditorState&)> change;  // made before the face is added, without deriving
};

TEST(AppendedFace, GivesThePiecesOfTheWholeDesignAfterAnyChange)
{
    const Case cases[] = {
        {"nothing else changed", [](EditorState&) {}},
        {"a face moved by the keyboard",
         [](EditorState& mEditor) {
             mEditor.setSelected(*mEditor.card().designFaces[2], true);
             mEditor.collectSelection();
             moveSelection(mEditor, 5, 0, 0);
         }},
        {"a corner dragged and not yet dropped",
         [](EditorState& mEditor) {
             const VertexRef corner{mEditor.card().designFaces[5].get(), 0, 1};
             grabVertex(mEditor, corner, false);
             moveVertex(mEditor.card(), corner, {30, 75});
         }},
        {"the card widened in place", [](EditorState& mEditor) { mEditor.card().cardWidth = 180; }},
        {"the pieces derived again elsewhere",
         [](EditorState& mEditor) {
             CardModel& m = mEditor.card();
             m.derivedFaces = reference::deriveFaceByFace(m.designFaces, m.cardWidth, m.cardHeight);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState app;
        auto model = designedCard(app);
        EditorState editor(*model);
        c.change(editor);

        // The opening of a window in the back, across the faces drawn on it.
        app.editMode = EditMode::Polygon;
        ASSERT_TRUE(addDesignFace(*model, makeRect(H, 40, -60, 40, 40, 60)));

        const FaceList expected = reference::deriveFaceByFace(model->designFaces, model->cardWidth, model->cardHeight);
        const auto actualAreas = areaByPlane(model->derivedFaces);
        const auto expectedAreas = areaByPlane(expected);
        ASSERT_EQ(actualAreas.size(), expectedAreas.size());
        for (const auto& [plane, area] : expectedAreas)
            EXPECT_NEAR(actualAreas.at(plane), area, 1e-6) << "plane " << plane.first << "/" << plane.second;
        EXPECT_EQ(model->derivedFaces.size(), expected.size());
        for (const auto& piece : model->derivedFaces)
            EXPECT_NEAR(triangleArea(*piece), faceArea(*piece), 1e-6 * std::max(1.0, faceArea(*piece)));
    }
}

// The triangles of a large piece are remade only near the face that took
// part of it; they must still cover it exactly, click after click.
TEST(AppendedFace, KeepsTheTrianglesOfALargePieceCoveringIt)
{
    AppState app;
    testing_support::NewCard modelMade(app, 200, 200);
    CardModel& model = modelMade.card;
    app.editMode = EditMode::Polygon;
    for (int i = 0; i < 120; ++i) {
        const double x = -95 + (i % 12) * 15.0;
        const double y = 5 + (i / 12) * 15.0 + (i % 3);
        // Windows in the back, some overlapping their neighbours' flaps.
        ASSERT_TRUE(addDesignFace(model, makeRect(H, y, x, y, x + 9 + (i % 4) * 2, y + 8)));
    }
    const Face* back = nullptr;
    for (const auto& piece : model.derivedFaces)
        if (piece->kind == V && piece->offset == 0)
            back = piece.get();
    ASSERT_NE(back, nullptr);
    ASSERT_GT(back->loops.size(), 64u);
    for (const auto& piece : model.derivedFaces)
        EXPECT_NEAR(triangleArea(*piece), faceArea(*piece), 1e-6 * std::max(1.0, faceArea(*piece)));

    const FaceList expected = reference::deriveFaceByFace(model.designFaces, model.cardWidth, model.cardHeight);
    EXPECT_EQ(areaByPlane(model.derivedFaces).size(), areaByPlane(expected).size());
    for (const auto& [plane, area] : areaByPlane(expected))
        EXPECT_NEAR(areaByPlane(model.derivedFaces).at(plane), area, 1e-6);
}

} // namespace
