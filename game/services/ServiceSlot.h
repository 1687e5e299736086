#pragma once
#include <memory>

namespace game {

// The process's choice of one platform service: the "unsupported" stand-in
// until something (a test, or a platform build at start-up) puts another in;
// putting in null goes back to the stand-in. Whoever is handed the service
// keeps it alive for as long as it holds it.
template <typename Service, typename Unsupported>
class ServiceSlot {
 public:
  static std::shared_ptr<Service> get() {
    auto& chosen = current();
    if (!chosen) chosen = std::make_shared<Unsupported>();
    return chosen;
  }
  static void set(std::shared_ptr<Service> replacement) { current() = std::move(replacement); }

 private:
  static std::shared_ptr<Service>& current() {
    static std::shared_ptr<Service> chosen;
    return chosen;
  }
};

}  // namespace game
