#pragma once
#include <optional>
#include <vector>

namespace atlas {

struct Placement {
  int x = 0;
  int y = 0;
};

// Bottom-left skyline packing of boxes into a fixed sheet: each box goes where
// its top edge ends lowest, ties broken to the left.
class Skyline {
 public:
  Skyline(int width, int height);
  std::optional<Placement> place(int width, int height);

 private:
  struct Segment {
    int x;
    int y;
    int width;
  };
  // The height at which a box of this width would rest when it starts at
  // segment index; nothing when it runs off the sheet.
  std::optional<int> restingHeight(size_t index, int width) const;
  void raise(size_t index, int width, int top);

  int width_;
  int height_;
  std::vector<Segment> segments_;
};

}  // namespace atlas
