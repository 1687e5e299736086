/*
 * Names are looked up in tables built into the program, and a miss is logged and answered with an
 * empty result rather than a null or an exception. Descriptions are parsed afresh on each call,
 * while the picture and font bytes are copied into vectors on first use and shared from then on.
 */
#include "game/core/Asset.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "game/data/BuiltInData.h"

namespace game {
namespace {

// The table must be sorted by name: the binary search lands on the first entry not less than the
// key, and in an unsorted table it could miss a name that is there. The result points into the
// table; null means absent.
const data::NamedText* findText(std::span<const data::NamedText> table, const std::string& name) {
  const auto it = std::lower_bound(table.begin(), table.end(), name,
                                   [](const data::NamedText& entry, const std::string& key) {
                                     return entry.name < key;
                                   });
  return it != table.end() && it->name == name ? &*it : nullptr;
}

}  // namespace

bool Asset::has(const std::string& name) { return findText(data::atlasDescriptions(), name) != nullptr; }

std::unique_ptr<pugi::xml_document> Asset::description(const std::string& name) {
  auto document = std::make_unique<pugi::xml_document>();
  const data::NamedText* entry = findText(data::atlasDescriptions(), name);
  if (!entry) {
    engine::logLine("Asset: no built-in atlas description named \"" + name + "\"");
    return document;
  }
  const pugi::xml_parse_result parsed = document->load_buffer(entry->text.data(), entry->text.size());
  if (!parsed) {
    engine::logLine("Asset: the description \"" + name + "\" does not parse: " + parsed.description());
    // A failed parse can leave part of the tree behind; after the reset a broken description looks
    // the same to the caller as an unknown one.
    document->reset();
  }
  return document;
}

std::string Asset::particleConfig(const std::string& name) {
  const data::NamedText* entry = findText(data::particleConfigurations(), name);
  if (!entry) {
    engine::logLine("Asset: no built-in particle configuration named \"" + name + "\"");
    return {};
  }
  return std::string(entry->text);
}

const std::vector<uint8_t>& Asset::particleTexturePng() {
  static const std::vector<uint8_t> bytes(data::particleTexturePng().begin(), data::particleTexturePng().end());
  return bytes;
}

const std::vector<uint8_t>& Asset::boldFontData() {
  static const std::vector<uint8_t> bytes(data::boldFontTtf().begin(), data::boldFontTtf().end());
  return bytes;
}

}  // namespace game
