/*
 * Both writers plan the same job from the input's lines, card size and cutting answers, and differ
 * only in the text they write.
 */
#include "output/CuttingFiles.h"

#include "model/CardModel.h"
#include "output/CuttingJob.h"
#include "output/CuttingSvg.h"
#include "output/HpglText.h"

namespace {

CuttingJob jobOf(const PatternInput& input)
{
    return planCutting(input.segments(), input.model().cardWidth, input.model().cardHeight, input.answers().cutting);
}

} // namespace

PatternBytes cuttingSvgPatternFile(const PatternInput& input)
{
    return cuttingSvgText(jobOf(input));
}

PatternBytes hpglPatternFile(const PatternInput& input)
{
    return hpglText(jobOf(input));
}
