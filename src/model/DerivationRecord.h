#pragma once

#include <cstdint>

// The record of what a card's derived pieces were made from. The structure
// layer makes and reads it (structure/DerivationSource.h); the card only
// owns it, and the virtual destructor lets it do so without knowing more.
class DerivationRecord {
public:
    virtual ~DerivationRecord() = default;

    // Counts the derivations recorded, whole or of one appended face: what
    // looks at the pieces (the design check) tells by it that they changed.
    std::uint64_t generation() const { return generation_; }

protected:
    std::uint64_t generation_ = 0;
};
