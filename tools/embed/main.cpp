// embedgen: writes the C++ source of the game's built-in data: every atlas
// description of a folder, the particle configurations, the particle picture
// and the caption font. The file is rewritten only when its text changes, so
// an unchanged pack does not rebuild the game.
//
//   embedgen <out.cpp> <descriptions folder> <particle folder> <texture.png> <font.ttf>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct NamedFile {
  std::string name;
  std::string bytes;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file of the folder with that extension, in name order; nothing when
// the folder cannot be read.
std::optional<std::vector<NamedFile>> readFolder(const fs::path& folder, const std::string& extension) {
  std::error_code error;
  std::vector<NamedFile> files;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() != extension) continue;
    files.push_back({entry.path().stem().string(), readFile(entry.path())});
  }
  if (error) {
    std::fprintf(stderr, "embedgen: cannot read the folder %s: %s\n", folder.c_str(), error.message().c_str());
    return std::nullopt;
  }
  std::sort(files.begin(), files.end(),
            [](const NamedFile& a, const NamedFile& b) { return a.name < b.name; });
  return files;
}

// Text goes in as a raw literal; its delimiter never occurs in XML.
std::string rawLiteral(const std::string& text) { return "R\"embed(" + text + ")embed\""; }

std::string byteArray(const std::string& name, const std::string& bytes) {
  std::ostringstream out;
  out << "constexpr uint8_t " << name << "[] = {";
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i % 20 == 0) out << "\n   ";
    out << ' ' << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ',';
  }
  out << "\n};\n";
  return out.str();
}

std::string textTable(const std::string& name, const std::vector<NamedFile>& files) {
  std::ostringstream out;
  out << "constexpr NamedText " << name << "[] = {\n";
  for (const NamedFile& file : files) {
    // The length is given, so no compiler has to count the characters while it builds the table.
    out << "    {\"" << file.name << "\", {" << rawLiteral(file.bytes) << ", " << file.bytes.size() << "}},\n";
  }
  out << "};\n";
  return out.str();
}

std::string source(const std::vector<NamedFile>& descriptions,
                   const std::vector<NamedFile>& particles, const std::string& texture,
                   const std::string& font) {
  std::ostringstream out;
  out << "// Made by embedgen from the art pack and the data folder.\n"
      << "#include \"game/data/BuiltInData.h\"\n\n"
      << "namespace game::data {\nnamespace {\n\n"
      << textTable("kDescriptions", descriptions) << '\n'
      << textTable("kParticles", particles) << '\n'
      << byteArray("kTexture", texture) << '\n'
      << byteArray("kFont", font) << '\n'
      << "}  // namespace\n\n"
      << "std::span<const NamedText> atlasDescriptions() { return kDescriptions; }\n"
      << "std::span<const NamedText> particleConfigurations() { return kParticles; }\n"
      << "std::span<const uint8_t> particleTexturePng() { return kTexture; }\n"
      << "std::span<const uint8_t> boldFontTtf() { return kFont; }\n\n"
      << "}  // namespace game::data\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr,
                 "usage: embedgen <out.cpp> <descriptions folder> <particle folder> "
                 "<texture.png> <font.ttf>\n");
    return 2;
  }
  const std::string texture = readFile(argv[4]);
  const std::string font = readFile(argv[5]);
  if (texture.empty() || font.empty()) {
    std::fprintf(stderr, "embedgen: cannot read %s or %s\n", argv[4], argv[5]);
    return 1;
  }
  const auto descriptions = readFolder(argv[2], ".xml");
  const auto particles = readFolder(argv[3], ".pex");
  if (!descriptions || !particles) return 1;
  const std::string text = source(*descriptions, *particles, texture, font);
  if (readFile(argv[1]) == text) return 0;
  std::ofstream out(argv[1], std::ios::binary);
  if (out << text && out.flush()) return 0;
  std::fprintf(stderr, "embedgen: cannot write %s\n", argv[1]);
  return 1;
}
