#pragma once
#include <string>
#include <vector>

namespace runtime_test {

// A new, empty folder under the build tree's test output, named after the
// running test (and `tag`), so a failed run leaves its files to look at.
std::string freshFolder(const std::string& tag = "");

void writeFile(const std::string& path, const std::string& contents);
std::string readFile(const std::string& path);
// The names of the files in a folder, sorted.
std::vector<std::string> fileNames(const std::string& folder);

// Collects the engine's log lines while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  // How many lines contain `text`.
  int count(const std::string& text) const;

 private:
  std::vector<std::string> lines_;
};

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value);
  ~ScopedEnvironment();

 private:
  std::string name_;
  bool hadValue_;
  std::string oldValue_;
};

}  // namespace runtime_test
