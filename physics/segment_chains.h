#pragma once

#include <array>
#include <vector>

// Polylines joined from segments that share end points: each segment names
// its two points by index, and each point belongs to at most two segments.
struct IndexChain {
    std::vector<int> points;
    bool closed = false; // the last point repeats the first
};

// Open chains start at points that end a single segment; what remains forms
// closed loops. A point named by more than two segments links only its first
// two; the others start chains of their own.
std::vector<IndexChain> ChainSegments(int pointCount, const std::vector<std::array<int, 2>>& segments);
