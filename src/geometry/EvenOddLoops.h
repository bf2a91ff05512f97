#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <unordered_map>
#include <vector>

// Under the even-odd rule two copies of the same closed path add nothing to
// the area: every point is inside both or neither. A face made of the same
// small loop many times over (a damaged or hostile file) would otherwise put
// a stack of identical edges into the clipper and the tessellator, whose
// work and memory grow far faster than the number of copies.
namespace geom::evenodd {

template <class Point, class Less>
std::size_t leastRotation(const std::vector<Point>& s, Less less)
{
    // Booth's algorithm: the start of the lexicographically least rotation,
    // in time linear in the length.
    const std::size_t n = s.size();
    if (n == 0)
        return 0;
    const auto at = [&](std::size_t i) -> const Point& { return s[i % n]; };
    std::vector<std::ptrdiff_t> failure(2 * n, -1);
    std::size_t k = 0;
    for (std::size_t j = 1; j < 2 * n; ++j) {
        const Point& sj = at(j);
        std::ptrdiff_t i = failure[j - k - 1];
        while (i != -1 && !(sj == at(k + static_cast<std::size_t>(i) + 1))) {
            if (less(sj, at(k + static_cast<std::size_t>(i) + 1)))
                k = j - static_cast<std::size_t>(i) - 1;
            i = failure[static_cast<std::size_t>(i)];
        }
        if (!(sj == at(k + static_cast<std::size_t>(i + 1)))) {
            if (less(sj, at(k)))
                k = j;
            failure[j - k] = -1;
        } else {
            failure[j - k] = i + 1;
        }
    }
    return k % n;
}

// The closed path written the same way whatever its first point and its
// direction: repeated neighbours merged, then the least of its rotations
// either way round.
template <class Point, class Less>
std::vector<Point> canonicalLoop(const std::vector<Point>& path, Less less)
{
    std::vector<Point> points;
    points.reserve(path.size());
    for (const Point& p : path)
        if (points.empty() || !(points.back() == p))
            points.push_back(p);
    while (points.size() > 1 && points.back() == points.front())
        points.pop_back();
    const auto rotated = [&](std::size_t start) {
        std::vector<Point> out;
        out.reserve(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            out.push_back(points[(start + i) % points.size()]);
        return out;
    };
    std::vector<Point> forward = rotated(leastRotation(points, less));
    std::reverse(points.begin(), points.end());
    std::vector<Point> backward = rotated(leastRotation(points, less));
    return std::lexicographical_compare(backward.begin(), backward.end(), forward.begin(), forward.end(), less)
               ? backward
               : forward;
}

// Which loops take part: copies of one closed path (any first point, either
// direction) are dropped in pairs, and an odd number of copies leaves the
// first. Every other loop stays, in its place. `Less` orders points
// strictly; `Hash` gives equal points equal values.
template <class Point, class Less, class Hash>
std::vector<bool> loopsLeftByEvenOdd(const std::vector<const std::vector<Point>*>& loops, Less less, Hash hash)
{
    std::vector<bool> keep(loops.size(), true);
    if (loops.size() < 2)
        return keep;

    // Copies share their number of distinct corners and the sum of their
    // corners' hashes, whatever their first point and direction; only loops
    // that share these with another are written out and compared.
    const auto signature = [&](const std::vector<Point>& path) {
        std::size_t count = 0;
        std::size_t sum = 0;
        for (std::size_t i = 0; i < path.size(); ++i)
            if (i == 0 || !(path[i] == path[i - 1])) {
                ++count;
                sum += hash(path[i]);
            }
        if (count > 1 && path.back() == path.front()) {
            --count;
            sum -= hash(path.front());
        }
        return std::pair{count, sum};
    };
    struct PairHash {
        std::size_t operator()(const std::pair<std::size_t, std::size_t>& p) const noexcept
        {
            return p.first * 0x9E3779B97F4A7C15ULL ^ p.second;
        }
    };
    std::vector<std::pair<std::size_t, std::size_t>> signatures;
    signatures.reserve(loops.size());
    for (const auto* loop : loops)
        signatures.push_back(signature(*loop));
    // Mostly no two loops share a signature, and every loop stays.
    std::vector<std::pair<std::size_t, std::size_t>> sorted = signatures;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end())
        return keep;
    std::unordered_map<std::pair<std::size_t, std::size_t>, std::size_t, PairHash> sharing;
    for (const auto& s : signatures)
        ++sharing[s];

    std::unordered_map<std::size_t, std::vector<std::size_t>> firstsByHash;
    std::vector<std::vector<Point>> canonical(loops.size());
    std::vector<std::vector<std::size_t>> copies;  // per distinct path, in order of first appearance
    std::vector<std::size_t> groupOf(loops.size());
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (sharing[signatures[i]] < 2)
            continue;
        canonical[i] = canonicalLoop(*loops[i], less);
        std::size_t h = canonical[i].size();
        for (const Point& p : canonical[i])
            h = h * 0x100000001B3ULL ^ hash(p);
        auto& firsts = firstsByHash[h];
        const auto same = std::find_if(firsts.begin(), firsts.end(),
                                       [&](std::size_t first) { return canonical[first] == canonical[i]; });
        if (same == firsts.end()) {
            firsts.push_back(i);
            groupOf[i] = copies.size();
            copies.push_back({i});
        } else {
            copies[groupOf[*same]].push_back(i);
        }
    }
    for (const auto& group : copies)
        for (std::size_t k = group.size() % 2; k < group.size(); ++k)
            keep[group[k]] = false;
    return keep;
}

} // namespace geom::evenodd
