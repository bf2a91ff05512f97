// Edit > Input Text Shape with the letters stood on a strip: the strip, the
// top, the paper widened to be cut, and the trial of the faces on a card of
// their own, for a word and a line of text at a small and a large size.

#include "editing/EditorState.h"
#include "editing/FontOutlineGenerator.h"
#include "editing/FreeTypeGlyphSource.h"
#include "model/CardModel.h"
#include "structure/StructureDerivation.h"

#include <QString>

#include <cmath>

#include <benchmark/benchmark.h>

namespace {

void standingText(benchmark::State& state, const QString& text)
{
    // The em in millimetres, as a point size of the text tool.
    const int pointSize = static_cast<int>(std::lround(state.range(0) * 72.0 / 96.0));
    FreeTypeGlyphSource glyphs("DejaVu Sans", pointSize);
    if (glyphs.status() != FreeTypeGlyphSource::Status::Ready) {
        state.SkipWithError("the DejaVu Sans font is missing");
        return;
    }
    for (auto _ : state) {
        AppState app;
        CardModel model(app, 600, 150);
        rebuildStructure(model);
        EditorState editor(model);
        editor.editPlaneOffset = 40.0;
        CFontOutlineGenerator generator(text, glyphs, editor, 1.0, {true, true});
        benchmark::DoNotOptimize(generator.generate());
    }
}

void BM_StandingWord(benchmark::State& state)
{
    standingText(state, "Pop");
}

void BM_StandingLine(benchmark::State& state)
{
    standingText(state, "Happy Birthday 2026");
}

} // namespace

BENCHMARK(BM_StandingWord)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingLine)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
