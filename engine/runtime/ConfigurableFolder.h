#pragma once
#include <functional>
#include <string>

namespace engine {

// A folder the game uses, chosen in this order: the value set by the program
// (a command-line option), else an environment variable, else a default.
// Used from the main thread.
class ConfigurableFolder {
 public:
  ConfigurableFolder(const char* environmentName, std::function<std::string()> fallback);

  std::string path() const;
  // An empty path goes back to the environment variable or the default.
  void set(std::string path);

 private:
  const char* environmentName_;
  std::function<std::string()> fallback_;
  std::string chosen_;
};

}  // namespace engine
