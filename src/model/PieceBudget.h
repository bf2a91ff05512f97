#pragma once

#include <cstddef>
#include <exception>

// The most paper pieces a derivation may make while a `PieceBudget` is in
// force on the thread. A design read from a file is outside input: strips
// crossing each other by the thousand (a crosshatch) cut the sheet into a
// million pieces, which take gigabytes and many minutes to derive, draw and
// write. Reading sets the budget and refuses such a design with the reason;
// designs made in the window are derived without one.
inline constexpr std::size_t kMaxPieces = 250000;

// Thrown by a derivation that would make more pieces than the budget in
// force allows. What it was making is left aside, as when it is stopped.
class TooManyPieces : public std::exception {
public:
    const char* what() const noexcept override { return "too many pieces"; }
};

class PieceBudget {
public:
    explicit PieceBudget(std::size_t most);
    ~PieceBudget();
    PieceBudget(const PieceBudget&) = delete;
    PieceBudget& operator=(const PieceBudget&) = delete;

    // Throws TooManyPieces when a budget is in force and `pieces` exceeds it.
    static void check(std::size_t pieces);

private:
    std::size_t previous_;
};
