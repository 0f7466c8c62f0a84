#include "physics/segment_chains.h"

#include <cstddef>

namespace {

struct Links {
    std::array<int, 2> segment{-1, -1};
    int count() const { return (segment[0] >= 0) + (segment[1] >= 0); }
};

class Walker {
public:
    Walker(int pointCount, const std::vector<std::array<int, 2>>& segments)
        : segments_(segments), links_(static_cast<std::size_t>(pointCount)), used_(segments.size(), false)
    {
        for (int s = 0; s < static_cast<int>(segments.size()); ++s)
            for (int p : segments[static_cast<std::size_t>(s)])
                link(p, s);
    }

    std::vector<IndexChain> chains()
    {
        std::vector<IndexChain> result;
        for (std::size_t p = 0; p < links_.size(); ++p)
            if (links_[p].count() == 1 && unusedSegmentAt(static_cast<int>(p)) >= 0)
                result.push_back(walk(static_cast<int>(p)));
        for (std::size_t s = 0; s < segments_.size(); ++s)
            if (!used_[s])
                result.push_back(walkFrom(segments_[s][0], static_cast<int>(s)));
        return result;
    }

private:
    void link(int point, int segment)
    {
        Links& l = links_[static_cast<std::size_t>(point)];
        if (l.segment[0] < 0)
            l.segment[0] = segment;
        else if (l.segment[1] < 0)
            l.segment[1] = segment;
    }

    int unusedSegmentAt(int point) const
    {
        for (int s : links_[static_cast<std::size_t>(point)].segment)
            if (s >= 0 && !used_[static_cast<std::size_t>(s)])
                return s;
        return -1;
    }

    IndexChain walk(int start) { return walkFrom(start, unusedSegmentAt(start)); }

    IndexChain walkFrom(int start, int segment)
    {
        IndexChain chain;
        chain.points.push_back(start);
        int point = start;
        while (segment >= 0) {
            used_[static_cast<std::size_t>(segment)] = true;
            const auto& ends = segments_[static_cast<std::size_t>(segment)];
            point = ends[0] == point ? ends[1] : ends[0];
            chain.points.push_back(point);
            if (point == start)
                break;
            segment = unusedSegmentAt(point);
        }
        chain.closed = chain.points.size() > 2 && point == start;
        return chain;
    }

    const std::vector<std::array<int, 2>>& segments_;
    std::vector<Links> links_;
    std::vector<bool> used_;
};

} // namespace

std::vector<IndexChain> ChainSegments(int pointCount, const std::vector<std::array<int, 2>>& segments)
{
    return Walker(pointCount, segments).chains();
}
