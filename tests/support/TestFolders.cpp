#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace testkit {
namespace {

namespace fs = std::filesystem;

// This process's own corner of the test output, removed at exit.
class ProcessScratch {
 public:
  ProcessScratch() : root_(fs::path(TEST_OUTPUT_DIR) / "scratch" / std::to_string(getpid())) {
    // A killed process leaves its folder behind, and a later one may get the same id.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~ProcessScratch() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

const fs::path& scratchRoot() {
  static ProcessScratch scratch;
  return scratch.root();
}

}  // namespace

std::string freshTestFolder(const std::string& tag) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test";
  if (!tag.empty()) name += "." + tag;
  // Parameterized tests have '/' in their names, which would nest folders.
  std::replace(name.begin(), name.end(), '/', '_');
  const fs::path folder = scratchRoot() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string();
}

std::string processFolder(const std::string& tag) {
  const fs::path folder = scratchRoot() / tag;
  fs::create_directories(folder);
  return folder.string();
}

std::string artPackFolder() { return (fs::path(TEST_OUTPUT_DIR).parent_path() / "assets").string(); }

}  // namespace testkit
