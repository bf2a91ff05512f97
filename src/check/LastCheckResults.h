#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace check {

// The results one kind of search found in the last check, by the hash of
// what each was found for, so that the check after an edit finds again
// those of what did not change. Only the results of the last check are
// kept (and those of the check under way), so memory stays bounded by one
// design. A memo of the check is one of these with its own find and
// remember, which say what a result was found for.
template <typename Entry>
class LastCheckResults {
public:
    // Starts a check: the results of the check before stay to be found,
    // those of this check are gathered anew.
    void beginCheck()
    {
        // A check that stopped half way (it threw) left its results here:
        // they are as good as those of the check before it.
        last_.merge(current_);
        current_.clear();
        // A check finds about as many as the one before.
        current_.reserve(last_.size());
    }

    // The entry of the hash that `same` accepts, if a check found one; one
    // found in the check before is kept for the next check.
    template <typename Same>
    const Entry* find(std::uint64_t hash, const Same& same)
    {
        // Two things alike in one check share one result.
        const auto [first, last] = current_.equal_range(hash);
        for (auto it = first; it != last; ++it)
            if (same(it->second)) {
                ++reuses_;
                return &it->second;
            }
        const auto [before, end] = last_.equal_range(hash);
        for (auto it = before; it != end; ++it) {
            if (!same(it->second))
                continue;
            ++reuses_;
            // Moved, not copied: what it was found for is not copied again
            // for every check.
            return &current_.insert(last_.extract(it))->second;
        }
        return nullptr;
    }

    void remember(std::uint64_t hash, Entry entry)
    {
        ++searches_;
        current_.emplace(hash, std::move(entry));
    }

    // Ends a check: what it did not ask for is forgotten.
    void endCheck()
    {
        last_ = std::move(current_);
        current_.clear();
    }

    void clear()
    {
        last_.clear();
        current_.clear();
    }

    // The results kept for the next check.
    std::size_t size() const { return last_.size() + current_.size(); }
    // Results found by searching, and found again, since it was made.
    std::size_t searches() const { return searches_; }
    std::size_t reuses() const { return reuses_; }

private:
    using Table = std::unordered_multimap<std::uint64_t, Entry>;
    Table last_;     // the check before this one
    Table current_;  // this check
    std::size_t searches_ = 0;
    std::size_t reuses_ = 0;
};

} // namespace check
