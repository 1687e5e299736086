#pragma once
#include <string>

namespace testkit {

// Folders under the build tree's test output, apart for every test process, so
// tests that ctest runs side by side never share stored records or pictures.

// An empty folder for the running test (suite and name, plus `tag`).
std::string freshTestFolder(const std::string& tag = "");
// A folder for this test process, made once and removed when the process ends.
std::string processFolder(const std::string& tag);
// The art pack the build draws, beside the test output folder (named without
// "..", which would only resolve once the output folder exists).
std::string artPackFolder();

}  // namespace testkit
