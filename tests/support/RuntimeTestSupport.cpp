/*
 * Helpers for tests that touch files, the log or the environment. The file functions work on whole
 * files at once, and the two classes undo their change when they go out of scope.
 */
#include "tests/support/RuntimeTestSupport.h"

#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace runtime_test {

std::string freshFolder(const std::string& tag) { return testkit::freshTestFolder(tag); }

void writeFile(const std::string& path, const std::string& contents) {
  // Binary mode keeps the bytes as given; an existing file is replaced, and the temporary stream
  // closes at the end of the statement.
  std::ofstream(path, std::ios::binary) << contents;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that can't be opened reads as an empty string.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> fileNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // The directory iterator gives no fixed order, so sorting makes the lists comparable.
  std::sort(names.begin(), names.end());
  return names;
}

LogCapture::LogCapture() {
  engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

// The sink points at this object, so it must go first. It is cleared, not put back, so captures
// don't nest.
LogCapture::~LogCapture() { engine::setLogSink(nullptr); }

int LogCapture::count(const std::string& text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&text](const std::string& line) {
    return line.find(text) != std::string::npos;
  }));
}

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value)
    : name_(name), hadValue_(std::getenv(name) != nullptr), oldValue_(hadValue_ ? std::getenv(name) : "") {
  ::setenv(name, value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
  // A variable that wasn't set before is removed again, not left behind as an empty one.
  if (hadValue_) {
    ::setenv(name_.c_str(), oldValue_.c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

}  // namespace runtime_test
