// From a point of the flat sheet back to the piece under it and the design
// faces it was made from.

#include "editing/PieceFaces.h"
#include "support/PatternDesigns.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

constexpr PlaneKind V = PlaneKind::Vertical;
constexpr PlaneKind H = PlaneKind::Horizontal;

}  // namespace

TEST(PieceFaces, APointOfTheSheetLeadsToThePieceAndTheFacesItWasMadeFrom)
{
    AppState app;
    const auto card = boxStepCard(app);
    Face& top = *card->designFaces[2];
    Face& front = *card->designFaces[3];
    // A second face on the front's plane, overlapping it: one piece of both.
    Face& wider = appendRect(*card, V, 20, 10, -15, 30, -5);
    // One more on that plane, apart: a piece of its own.
    Face& apart = appendRect(*card, V, 20, 50, -15, 60, -5);
    rebuildStructure(*card);

    struct Case {
        const char* name;
        Point2d at;
        std::vector<Face*> faces;
    };
    const Case cases[] = {
        {"the top", {0, 10}, {&top}},
        {"the front, made of two faces", {0, -10}, {&front, &wider}},
        {"the part only the second face gives", {25, -10}, {&front, &wider}},
        {"the face apart", {55, -10}, {&apart}},
        {"the back of the card, which no face made", {60, 30}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::size_t> piece = pieceAt(*card, c.at);
        ASSERT_TRUE(piece.has_value());
        const Face& found = *card->derivedFaces[*piece];
        EXPECT_TRUE(geom::encloses(found.loops[0], c.at));
        EXPECT_EQ(designFacesOfPiece(*card, *piece), c.faces);
    }
    EXPECT_FALSE(pieceAt(*card, {200, 0}).has_value());
    EXPECT_TRUE(designFacesOfPiece(*card, card->derivedFaces.size()).empty());
}

TEST(PieceFaces, TheHoleOfAPieceIsNotItsPaper)
{
    AppState app;
    auto card = std::make_unique<CardModel>(app, 160, 80);
    Face& ring = appendFace(*card, makeFace(H, 20, {{-20, 20}, {20, 20}, {20, 0}, {-20, 0}}));
    ring.addLoop({{-5, 15}, {5, 15}, {5, 5}, {-5, 5}}, true);
    appendRect(*card, V, 20, -20, -20, 20, 0);
    rebuildStructure(*card);

    const std::optional<std::size_t> onRing = pieceAt(*card, {-12, 10});
    ASSERT_TRUE(onRing.has_value());
    EXPECT_EQ(designFacesOfPiece(*card, *onRing), std::vector<Face*>{&ring});
    // Inside the hole lies the back of the card, seen through it.
    const std::optional<std::size_t> inHole = pieceAt(*card, {0, 10});
    ASSERT_TRUE(inHole.has_value());
    EXPECT_NE(*inHole, *onRing);
    EXPECT_TRUE(designFacesOfPiece(*card, *inHole).empty());
}
