#pragma once

#include "DesignGenerators.h"

#include <benchmark/benchmark.h>

#include <memory>

// The design a benchmark times, of the size its argument asks for; none,
// with the benchmark marked skipped, when it cannot be made (text shapes
// need a font).
template <auto Generator>
std::unique_ptr<CardModel> benchDesign(AppState& app, benchmark::State& state, int extraFaces = 0)
{
    auto model = Generator(app, static_cast<int>(state.range(0)) + extraFaces);
    if (!model)
        state.SkipWithError("the design could not be made");
    return model;
}
