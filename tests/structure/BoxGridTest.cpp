#include "structure/BoxGrid.h"
#include "structure/FixedBoxGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using structure::Box;
using structure::BoxGrid;
using structure::FixedBoxGrid;

// A grid made for one box that is then given thousands, some far larger
// than a cell, some beyond its area, some moved or taken out again, still
// finds exactly the boxes that a look at every one of them finds.
TEST(BoxGrid, FindsWhatALookAtEveryBoxFindsAsItGrows)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> place(-20.0, 120.0);
    std::uniform_real_distribution<double> size(0.0, 3.0);
    std::uniform_int_distribution<int> pick(0, 99);
    const auto randomBox = [&] {
        const double x = place(rng);
        const double y = place(rng);
        const double grow = pick(rng) < 3 ? 60.0 : 1.0;  // a few far larger than a cell
        return Box{x, y, x + size(rng) * grow, y + size(rng) * grow};
    };

    BoxGrid grid(Box{0, 0, 100, 100}, 1);
    std::vector<Box> boxes;
    std::vector<bool> listed;
    for (std::size_t id = 0; id < 3000; ++id) {
        boxes.push_back(randomBox());
        listed.push_back(true);
        grid.insert(id, boxes.back());
        const int action = pick(rng);
        const auto other = static_cast<std::size_t>(pick(rng)) * (id + 1) / 100;
        if (action < 10 && listed[other]) {
            grid.erase(other);
            listed[other] = false;
        } else if (action < 20 && listed[other]) {
            boxes[other] = randomBox();
            grid.move(other, boxes[other]);
        }
    }

    for (int query = 0; query < 300; ++query) {
        const Box box = randomBox();
        std::vector<std::size_t> found;
        grid.forEachTouching(box, [&](std::size_t id) { found.push_back(id); });
        std::sort(found.begin(), found.end());
        std::vector<std::size_t> expected;
        for (std::size_t id = 0; id < boxes.size(); ++id)
            if (listed[id] && boxes[id].touches(box))
                expected.push_back(id);
        ASSERT_EQ(found, expected) << "query " << query;
    }
}

// Boxes given all at once, only some of them listed, some empty, some far
// larger than a cell and some beyond the others: every search, by a box or
// by a single point (a corner of a listed box), finds each listed box that
// it meets exactly once.
TEST(FixedBoxGrid, FindsEachListedBoxThatALookAtEveryOneFindsOnce)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> place(-20.0, 120.0);
    std::uniform_real_distribution<double> size(0.0, 3.0);
    std::uniform_int_distribution<int> pick(0, 99);
    std::vector<Box> boxes;
    for (int i = 0; i < 3000; ++i) {
        const double x = place(rng);
        const double y = place(rng);
        const double grow = pick(rng) < 3 ? 60.0 : 1.0;
        boxes.push_back(pick(rng) < 2 ? Box{} : Box{x, y, x + size(rng) * grow, y + size(rng) * grow});
    }
    const auto listed = [](std::size_t id) { return id % 3 != 0; };
    const FixedBoxGrid grid(boxes, listed);

    for (int query = 0; query < 600; ++query) {
        Box box;
        if (query % 2 == 0) {
            const double x = place(rng) * 1.5;
            const double y = place(rng) * 1.5;
            box = Box{x, y, x + size(rng) * 4, y + size(rng) * 4};
        } else {
            const Box& of = boxes[static_cast<std::size_t>(pick(rng)) * 30];
            box = of.empty() ? Box{} : Box{of.maxX, of.minY, of.maxX, of.minY};
        }
        std::vector<std::size_t> found;
        grid.forEachTouching(box, [&](std::size_t id) { found.push_back(id); });
        std::sort(found.begin(), found.end());
        std::vector<std::size_t> expected;
        for (std::size_t id = 0; id < boxes.size(); ++id)
            if (listed(id) && boxes[id].touches(box))
                expected.push_back(id);
        ASSERT_EQ(found, expected) << "query " << query;
    }
}

} // namespace
