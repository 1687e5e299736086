/*
 * Writes JSON records through StoredRecord and opens them again to check the values, file names,
 * handling of damaged files, log lines and choice of data folder. The fixture points the shared
 * data folder setting at a fresh directory. Tests put files under its root/ or default/ subfolder
 * or save there themselves, and a second record opened under the same name shows what really
 * reached the disk.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/runtime/StoredRecord.h"
#include "tests/support/RuntimeTestSupport.h"

namespace {

using engine::RecordLocation;
using engine::StoredRecord;
using nlohmann::json;

class StoredRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = runtime_test::freshFolder();
    StoredRecord::setDataFolder(folder_);
  }
  // The setting is static, so a folder left set here would carry over into later tests.
  void TearDown() override { StoredRecord::setDataFolder(""); }

  std::string folder_;
};

TEST_F(StoredRecordTest, WrittenRecordReadsBackEqualAndLocationsAreSeparate) {
  const json look = {{"mvolume", 0.35},
                     {"mainlng", "th"},
                     {"c1hair", {"07", "02"}},
                     {"c1hair2", {1, 2, 3, 4, 5, 6}},
                     {"c1Late", ""}};
  const json guide = json::array({{{"gName", "1-wash"}, {"gValue", true}}, {{"gName", "2-cut"}, {"gValue", false}}});
  {
    // Both writers go out of scope with this block, and the checks after it open new records that
    // have to load from the files.
    StoredRecord salon("salon", RecordLocation::Root);
    EXPECT_TRUE(salon.data().empty());
    salon.data()["user"] = look;
    EXPECT_TRUE(salon.flush());
    StoredRecord progress("salon/guide");
    progress.data()["ob"] = guide;
    EXPECT_TRUE(progress.flush());
  }
  EXPECT_EQ(StoredRecord("salon", RecordLocation::Root).data()["user"], look);
  EXPECT_EQ(StoredRecord("salon/guide").data()["ob"], guide);
  // Same name, other location: what was saved under root/ must not show up under default/.
  EXPECT_FALSE(StoredRecord("salon", RecordLocation::Default).data().contains("user"));
}

TEST_F(StoredRecordTest, NamesBecomePlainFileNamesInsideTheDataFolder) {
  // Each name would leave the folder, add a level or hide the file if used as a path unchanged.
  // Escaping keeps it to one file name: "salon/guide" is stored as default/salon%2Fguide.json.
  for (const std::string name : {"salon/guide", "../../escape", "/abs", "a\\b", ".hidden"}) {
    StoredRecord record(name);
    record.data()["k"] = 1;
    ASSERT_TRUE(record.flush()) << name;
    const std::filesystem::path file(record.filePath());
    EXPECT_EQ(file.parent_path(), std::filesystem::path(folder_) / "default") << name;
    EXPECT_EQ(file.filename().string().find('/'), std::string::npos);
    EXPECT_NE(file.filename().string()[0], '.') << name;
    EXPECT_EQ(StoredRecord(name).data()["k"], 1) << name;
  }
  // Nothing but default/ may have appeared, so no name created a file or folder beside it.
  EXPECT_EQ(runtime_test::fileNames(folder_), (std::vector<std::string>{"default"}));
}

TEST_F(StoredRecordTest, DamagedFileIsKeptAsideAndTheRecordStartsEmpty) {
  // The cases fail for different reasons: text that does not parse, valid JSON that is no object,
  // 60000 nested arrays, or a string of 2 << 20 = 2097152 letters. The binary case passes its
  // length, 3, because its leading zero byte would otherwise end the string at once.
  const struct {
    const char* what;
    std::string contents;
  } cases[] = {
      {"truncated", R"({"user": {"mvolume": 0.5, "mainlng": "t)"},
      {"empty", ""},
      {"not JSON", "salon\n"},
      {"not an object", "[1, 2, 3]"},
      {"binary", std::string("\0\xff\x13", 3)},
      {"nested far too deep under a known key",
       R"({"user": {"mvolume": )" + std::string(60000, '[') + std::string(60000, ']') + "}}"},
      {"far larger than a record", R"({"user": {"note": ")" + std::string(2 << 20, 'a') + "\"}}"},
  };
  const std::string path = folder_ + "/root/salon.json";
  std::filesystem::create_directories(folder_ + "/root");
  // Counts across the cases because the folder is not emptied between them: the first file goes to
  // salon.json.bad-1, the second to .bad-2, and no earlier copy may be overwritten.
  int keptAside = 0;
  for (const auto& c : cases) {
    // Replaces the good record that the previous case saved at the same path.
    runtime_test::writeFile(path, c.contents);
    runtime_test::LogCapture log;
    StoredRecord salon("salon", RecordLocation::Root);
    EXPECT_TRUE(salon.data().is_object() && salon.data().empty()) << c.what;
    EXPECT_EQ(log.lines().size(), 1u) << c.what;
    EXPECT_EQ(log.count("salon"), 1) << c.what;
    ++keptAside;
    const std::string aside = path + ".bad-" + std::to_string(keptAside);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing texts of up to 2 MiB.
    EXPECT_TRUE(runtime_test::readFile(aside) == c.contents) << c.what;
    // Saving the fresh record leaves the damaged one where it was put.
    salon.data()["user"] = {{"mvolume", 1}};
    EXPECT_TRUE(salon.flush());
    EXPECT_TRUE(runtime_test::readFile(aside) == c.contents) << c.what;
    EXPECT_EQ(StoredRecord("salon", RecordLocation::Root).data()["user"]["mvolume"], 1);
  }
}

// Opening a pipe that has no writer for reading normally blocks, and /dev/zero never reaches an
// end, so a plain open and read would hang this test instead of failing it.
TEST_F(StoredRecordTest, ARecordThatIsNoPlainFileIsKeptAsideWithoutWaitingOrReadingForEver) {
  const std::string path = folder_ + "/root/salon.json";
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a folder", [&] { std::filesystem::create_directories(path + "/inside"); }},
      {"a pipe with no writer", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
      {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
  };
  for (const auto& c : cases) {
    // Starting from an empty folder makes every case expect the suffix .bad-1. For the link,
    // remove_all deletes the link and not the device it points to.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ + "/root");
    c.make();
    runtime_test::LogCapture log;
    StoredRecord salon("salon", RecordLocation::Root);
    EXPECT_TRUE(salon.data().empty()) << c.what;
    EXPECT_EQ(log.count("salon\" was damaged; kept it as"), 1) << c.what;
    std::error_code error;
    // symlink_status looks at the entry itself without following it, so a link that was moved
    // aside is found as a link.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".bad-1", error))) << c.what;
    salon.data()["user"] = {{"mvolume", 1}};
    // Works only if the odd entry was moved off the path, leaving room for a regular file.
    EXPECT_TRUE(salon.flush()) << c.what;
    EXPECT_EQ(StoredRecord("salon", RecordLocation::Root).data()["user"]["mvolume"], 1) << c.what;
  }
}

TEST_F(StoredRecordTest, TemporaryFilesOfInterruptedSavesAreClearedWhenTheRecordOpens) {
  std::filesystem::create_directories(folder_ + "/root");
  for (const char* name : {"salon.json.tmp-123", "salon.json.tmp-99999", "salon.json", "other.json.tmp-5", "notes"}) {
    runtime_test::writeFile(folder_ + "/root/" + name, "{}");
  }
  // Opening alone does the clearing; no save is needed. Only names starting with "salon.json.tmp-"
  // go, while the record itself, another record's temporary file and unrelated files stay.
  StoredRecord salon("salon", RecordLocation::Root);
  EXPECT_EQ(runtime_test::fileNames(folder_ + "/root"),
            (std::vector<std::string>{"notes", "other.json.tmp-5", "salon.json"}));
}

TEST_F(StoredRecordTest, DataFolderComesFromTheSetterThenTheEnvironmentThenXdg) {
  StoredRecord::setDataFolder("");
  runtime_test::ScopedEnvironment home("HOME", "/home/player");
  {
    // An empty variable counts as unset, so the folder falls back to .local/share under HOME. The
    // block ends before XDG_DATA_HOME gets a real value.
    runtime_test::ScopedEnvironment unsetXdg("XDG_DATA_HOME", "");
    runtime_test::ScopedEnvironment unsetOwn("TIVANA_DATA_DIR", "");
    EXPECT_EQ(StoredRecord::dataFolder(), "/home/player/.local/share/tivana-rudod");
  }
  runtime_test::ScopedEnvironment xdg("XDG_DATA_HOME", "/xdg/data");
  runtime_test::ScopedEnvironment unsetOwn("TIVANA_DATA_DIR", "");
  EXPECT_EQ(StoredRecord::dataFolder(), "/xdg/data/tivana-rudod");
  // Taken as the complete path, whereas XDG_DATA_HOME gets the game's own subfolder appended.
  runtime_test::ScopedEnvironment own("TIVANA_DATA_DIR", "/own/data");
  EXPECT_EQ(StoredRecord::dataFolder(), "/own/data");
  StoredRecord::setDataFolder("/from/option");
  EXPECT_EQ(StoredRecord::dataFolder(), "/from/option");
}

TEST_F(StoredRecordTest, FailedSaveLogsAndKeepsPlaying) {
  // A plain file named "default" stands where the folder is needed, so the save cannot create its
  // file.
  runtime_test::writeFile(folder_ + "/default", "a file where the folder should be");
  runtime_test::LogCapture log;
  StoredRecord record("salon/playhavenNum");
  record.data()["ob"] = 4;
  EXPECT_FALSE(record.flush());
  EXPECT_EQ(log.lines().size(), 1u);
  // The failed save must leave the value in memory untouched, so play can go on with it.
  EXPECT_EQ(record.data()["ob"], 4);
}

}  // namespace
