/*
 * Keeps the upper outline of the placed boxes as a list of segments, ordered left to right, that
 * together span the sheet's width. place() tries the left end of each segment through
 * restingHeight(), and raise() then rewrites the outline under the chosen box.
 */
#include "tools/atlas/Skyline.h"

#include <algorithm>

namespace atlas {

Skyline::Skyline(int width, int height) : width_(width), height_(height) {
  segments_.push_back({0, 0, width});
}

std::optional<int> Skyline::restingHeight(size_t index, int width) const {
  // The segments span the whole width, so a box that passes here finds enough of them to its
  // right.
  if (segments_[index].x + width > width_) return std::nullopt;
  int top = 0;
  int covered = 0;
  for (size_t i = index; i < segments_.size() && covered < width; ++i) {
    top = std::max(top, segments_[i].y);
    covered += segments_[i].width;
  }
  return top;
}

void Skyline::raise(size_t index, int width, int top) {
  const int start = segments_[index].x;
  const int end = start + width;
  std::vector<Segment> next;
  next.reserve(segments_.size() + 2);
  for (const Segment& s : segments_) {
    const int sEnd = s.x + s.width;
    if (sEnd <= start || s.x >= end) {
      next.push_back(s);
      continue;
    }
    if (s.x < start) next.push_back({s.x, s.y, start - s.x});
    // start is a segment's own left end, so the raised piece goes in once. A box 30 wide with its
    // top at 20 turns {0, 0, 100} into {0, 20, 30} and {30, 0, 70}.
    if (s.x <= start) next.push_back({start, top, width});
    if (sEnd > end) next.push_back({end, s.y, sEnd - end});
  }
  // Neighbouring segments at the same height merge, so the list stays short.
  segments_.clear();
  for (const Segment& s : next) {
    if (!segments_.empty() && segments_.back().y == s.y) {
      segments_.back().width += s.width;
    } else {
      segments_.push_back(s);
    }
  }
}

std::optional<Placement> Skyline::place(int width, int height) {
  std::optional<size_t> best;
  int bestTop = 0;
  for (size_t i = 0; i < segments_.size(); ++i) {
    const std::optional<int> top = restingHeight(i, width);
    if (!top || *top + height > height_) continue;
    // The strict comparison keeps the earlier index on a tie.
    if (!best || *top < bestTop) {
      best = i;
      bestTop = *top;
    }
  }
  if (!best) return std::nullopt;
  const Placement placement{segments_[*best].x, bestTop};
  raise(*best, width, bestTop + height);
  return placement;
}

}  // namespace atlas
