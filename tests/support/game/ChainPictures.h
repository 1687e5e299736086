#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace pagestest {

// Opens a page once: makes its rig, sets the stored state under test, calls
// `beforePage` just before it makes the page, shows the page and takes it down.
using PageOpening = std::function<void(const std::function<void()>& beforePage)>;

// A stored look the pictures of a page depend on.
struct StoredLook {
  const char* what;
  int character;
  std::array<std::string, 2> hair;
  int eyeLeft, eyeRight, mouth;
  // Writes it into the character's look.
  void store() const;
};

// Checks the pictures a page says it loads (PageFactory::picturesOf, read
// just before the page is made) against what its load chains load when
// `open` shows it. Opened with nothing expected, the chains decode the same
// files in the same order; opened with the list expected, every listed
// picture (its tint too) is taken by a load and no file is decoded twice or
// besides. `besides`: files the page loads outside its chains as it builds.
void expectListedPicturesLoad(int pageNumber, const PageOpening& open, const std::vector<std::string>& besides = {});

}  // namespace pagestest
