/*
 * Gives writers their input, with the pattern's segments collected at most once per input, and
 * shows either kind of writer output as a QByteArray.
 */
#include "output/PatternWriter.h"

#include "output/CuttingJob.h"

#include <utility>

PatternInput::PatternInput(const CardModel& model, PatternLines lines, FormatAnswers answers)
    : model_(model), lines_(lines), answers_(std::move(answers))
{
}

const std::vector<PatternSegment>& PatternInput::segments() const
{
    if (!segments_)
        segments_ = collectedLines(model_, lines_);
    return *segments_;
}

QByteArray bytesOf(const PatternBytes& bytes)
{
    if (const auto* text = std::get_if<std::string>(&bytes))
        return QByteArray::fromRawData(text->data(), static_cast<qsizetype>(text->size()));
    return std::get<QByteArray>(bytes);
}
