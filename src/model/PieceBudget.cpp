/*
 * A budget sets the thread's limit while it lives and restores the earlier one after; the default
 * maximum lets every count pass.
 */
#include "model/PieceBudget.h"

#include <limits>

namespace {

thread_local std::size_t mostPieces = std::numeric_limits<std::size_t>::max();

} // namespace

PieceBudget::PieceBudget(std::size_t most) : previous_(mostPieces)
{
    mostPieces = most;
}

PieceBudget::~PieceBudget()
{
    mostPieces = previous_;
}

void PieceBudget::check(std::size_t pieces)
{
    if (pieces > mostPieces)
        throw TooManyPieces();
}
