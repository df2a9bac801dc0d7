/*
 * Checks everything that keeps data on disk: file operations, JSON parsing, the scrambler,
 * DataTable and zip archives. Most tests work on real files in a ScratchFolder of their own and
 * look at the folder afterwards, since a failure must leave the old data and no debris. Damaged or
 * hostile input has to be refused with an empty result, not half accepted.
 */
#include <csignal>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "base/data_table.h"
#include "base/file_service.h"
#include "base/files.h"
#include "base/json.h"
#include "base/scrambler.h"
#include "base/zip.h"

namespace zelvo {
namespace {

namespace fs = std::filesystem;

/// Fails writes beyond `bytes`, as a full disk would.
class FileSizeLimit {
 public:
  // By default SIGXFSZ ends the process. While it is ignored, a write beyond the limit fails with
  // an error that the code under test can handle.
  explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. The hard one stays, as an unprivileged process couldn't
    // raise it again afterwards.
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit before_{};
};

TEST(Files, NamesFromOutsideStayInTheirFolder) {
  for (const char* name : {"", ".", "./", "/etc/passwd", "..", "../x", "a/../../x", "a\\b", "a\nb"}) {
    EXPECT_EQ(safeJoin("/base", name), std::nullopt) << name;
  }
  // Two dots inside a name are harmless; only ".." as a whole part climbs out of the folder.
  EXPECT_EQ(safeJoin("/base", "App-1/a..b.jpg"), Path("/base/App-1/a..b.jpg"));
  EXPECT_FALSE(isPlainName("a/b"));
}

TEST(Files, CopyReportsEachOutcome) {
  const ScratchFolder folder;
  EXPECT_EQ(copyFile(folder / "a", folder / "b", Overwrite::Yes), CopyResult::NoSource);
  ASSERT_TRUE(writeFile(folder / "a", "new") && writeFile(folder / "b", "old"));
  EXPECT_EQ(copyFile(folder / "a", folder / "b", Overwrite::No), CopyResult::TargetExists);
  EXPECT_EQ(readFile(folder / "b"), "old");
  // "b" is a file, so nothing can be created beneath it.
  EXPECT_EQ(copyFile(folder / "a", folder / "b/c", Overwrite::Yes), CopyResult::Failed);
  EXPECT_EQ(copyFile(folder / "a", folder / "b", Overwrite::Yes), CopyResult::Copied);
  EXPECT_EQ(readFile(folder / "b"), "new");
}

TEST(Files, ClearFolderKeepsWhatItIsToldToAndFollowsNoLink) {
  const ScratchFolder folder;
  ASSERT_TRUE(writeFile(folder / "outside/precious", "") && writeFile(folder / "in/deep/file", "") &&
              writeFile(folder / "in/kept", ""));
  fs::create_directory_symlink(folder / "outside", folder / "in/link");
  // Cleared by its own name, the link must not lead to emptying the folder it points to. The next
  // call removes the link itself along with "deep".
  clearFolder(folder / "in/link");
  clearFolder(folder / "in", {"kept"});
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "in"), {}), 1);
  EXPECT_TRUE(filePathExists(folder / "in/kept"));
  EXPECT_TRUE(filePathExists(folder / "outside/precious"));
}

// ImmediateFiles does the work within the call, so the exception comes back to the caller, but
// only after the callback has run.
TEST(Files, WorkDoneAtOnceCallsBackAndThenThrowsWhatItThrew) {
  const Scope scope;
  bool calledBack = false;
  EXPECT_THROW(ImmediateFiles::instance().process([] { throw std::runtime_error("no room"); }, scope,
                                                  [&] { calledBack = true; }),
               std::runtime_error);
  EXPECT_TRUE(calledBack) << "its caller must learn that the work is over";
}

TEST(Json, ToleratesControlCharactersAndRefusesAbsurdNesting) {
  // The text holds a raw line break, and a bracket and an escaped quote that mustn't count as
  // structure.
  EXPECT_EQ(stringAt(*parseJson("{\"a\": \"x\ny[\\\"\"}"), "a"), "x\ny[\"");
  EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
  EXPECT_FALSE(parseJson("<html>"));
  // 1e300 fits a double but no integer type, so it gives nothing instead of a wrapped value.
  EXPECT_EQ(integerAt(*parseJson(R"({"a": 1e300})"), "a"), std::nullopt);
  EXPECT_EQ(stringAt(Json::array(), "a"), std::nullopt);
}

// A number too large for a double, about 1.8e308 at most, becomes a string of its own characters.
// One too small, like 1e-400, stays a number and turns to 0.0, and text in quotes is left as it
// is.
TEST(Json, KeepsANumberThatNoDoubleHoldsAsItWasWritten) {
  EXPECT_EQ(parseJson(R"({"a": 1e400, "b": [-2.5E+999, 3, 1e-400], "c": "1e400", "d": "\u0001"})"),
            Json::parse(R"({"a": "1e400", "b": ["-2.5E+999", 3, 0.0], "c": "1e400", "d": "\u0001"})"));
  EXPECT_EQ(parseJson("1e400"), Json("1e400"));
  EXPECT_EQ(parseJson("{\"t\": \"a\tb\", \"n\": 9e9999}"), Json::parse(R"({"t": "a\tb", "n": "9e9999"})"));
  EXPECT_EQ(parseJson(std::string(400, '9')), Json(std::string(400, '9')));
  // Rescuing the number must not rescue the broken object around it.
  EXPECT_FALSE(parseJson("{\"a\": 1e400"));
}

TEST(Scrambler, KeepsItsStoredForm) {
  // Each character moves on by the key within the 95 from space to '~', and the key follows as two
  // digits. With key 1, 'a' becomes 'b', '~' wraps round to a space, and "01" ends the text.
  EXPECT_EQ(codificadorDrevik1::encode("a~", 1), "b 01");
  EXPECT_EQ(codificadorDrevik1::decode("b 01"), "a~");
  // 94 is the largest shift short of a full turn, so nearly every character wraps.
  EXPECT_EQ(codificadorDrevik1::decode(codificadorDrevik1::encode(" ~{}", 94)), " ~{}");
  EXPECT_EQ(codificadorDrevik1::decode("no key"), "");
}

TEST(DataTable, AScrambledRecordKeepsEveryCharacterAndIsPrivate) {
  const ScratchFolder folder;
  const DataTable table(folder / "userdata.txt", DataTable::Form::Scrambled);
  // Accents, Japanese, a delete character and a line break all lie outside the range that the
  // scrambler shifts, and must survive all the same.
  const Json record = {{"email", "émile@例え.jp\x7f\n"}};
  ASSERT_TRUE(table.saveNow(record));
  EXPECT_EQ(table.load(), record);
  EXPECT_EQ(readFile(table.file())->find("email"), std::string::npos);
  EXPECT_EQ(fs::status(table.file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(DataTable, AFailedSaveLeavesTheOldFileAndNothingElse) {
  const ScratchFolder folder;
  const DataTable table(folder / "record.txt");
  ASSERT_TRUE(table.saveNow({{"a", 1}}));
  {
    // The record needs over 1000 bytes and the limit allows 100, so the write breaks off partway.
    // The block ends before the checks, which lifts the limit again.
    const FileSizeLimit fullDisk(100);
    EXPECT_FALSE(table.saveNow({{"a", std::string(1000, 'x')}}));
  }
  EXPECT_EQ(table.load(), Json({{"a", 1}}));
  // A single entry in the folder means that no unfinished draft was left beside the record.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(Files, AFolderMadeWhereOneWasRemovedIsAnotherFile) {
  const ScratchFolder folder;
  const Path documents = folder / "documents";
  ASSERT_TRUE(makeFolder(documents / "app"));
  // A change deeper inside keeps the folder the same file, but removing and remaking it doesn't,
  // even at the same path.
  const FileStamp before = stampOf(documents).value();
  ASSERT_TRUE(writeFile(documents / "app" / "manifest.json", "{}"));
  EXPECT_TRUE(stampOf(documents)->isSameFileAs(before));
  // Many file systems give the new folder the inode of the old one at once.
  removePath(documents);
  ASSERT_TRUE(writeFile(documents / "app" / "manifest.json", "{}"));
  EXPECT_FALSE(stampOf(documents)->isSameFileAs(before));
}

TEST(DataTable, ASaveThatChangesNothingLeavesTheFile) {
  const ScratchFolder folder;
  for (const auto form : {DataTable::Form::Plain, DataTable::Form::Scrambled}) {
    const DataTable table(folder / "record.txt", form);
    ASSERT_TRUE(table.saveNow({{"a", 1}}));
    const auto written = stampOf(table.file());
    ASSERT_TRUE(table.saveNow({{"a", 1}}));
    // An equal stamp shows that the second save didn't touch the file.
    EXPECT_EQ(stampOf(table.file()), written);
    ASSERT_TRUE(table.saveNow({{"a", 2}}));
    EXPECT_NE(stampOf(table.file()), written);
    EXPECT_EQ(table.load(), Json({{"a", 2}}));
  }
  // Written again for the sake of its access alone.
  fs::permissions(folder / "record.txt", fs::perms::others_read, fs::perm_options::add);
  // The content is unchanged, but others may now read the file. The save must write it anew to
  // make it private again.
  ASSERT_TRUE(DataTable(folder / "record.txt", DataTable::Form::Scrambled).saveNow({{"a", 2}}));
  EXPECT_EQ(fs::status(folder / "record.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// The cases are cut-off JSON, no JSON at all, an array where an object belongs, an object where an
// array belongs, and a folder in the file's place. Each must load as nothing and be moved aside by
// the next save.
TEST(DataTable, EveryFileThatCantBeReadIsKeptAsideBeforeItIsReplaced) {
  using enum DataTable::Holds;
  struct Case {
    DataTable::Holds holds;
    /// Nothing for a folder where the file should be.
    std::optional<std::string> bytes;
  };
  for (const Case& damaged : {Case{Object, "{\"a\": "}, Case{Object, "second"}, Case{Object, "[1,2,3]"},
                              Case{Array, "{\"a\": 1}"}, Case{Object, std::nullopt}}) {
    SCOPED_TRACE(damaged.bytes.value_or("a folder"));
    const ScratchFolder folder;
    const DataTable table(folder / "record.txt", DataTable::Form::Plain, ImmediateFiles::instance(),
                          damaged.holds);
    // The second round shows that a new damaged copy takes the next number and doesn't overwrite
    // the first.
    for (int number = 1; number <= 2; ++number) {
      // In the second round the good record of the first stands here, and a folder can't be made
      // over a file.
      if (!damaged.bytes) removePath(table.file());
      ASSERT_TRUE(damaged.bytes ? static_cast<bool>(writeFile(table.file(), *damaged.bytes))
                                : makeFolder(table.file()));
      EXPECT_FALSE(table.load());
      const Json record = damaged.holds == Array ? Json::array({number}) : Json{{"a", number}};
      ASSERT_TRUE(table.saveNow(record));
      EXPECT_EQ(table.load(), record);
      const Path aside = folder / fmt::format("record.txt.damaged-{}", number);
      // For a folder both sides are empty, so the check of existence below is what covers that
      // case.
      EXPECT_EQ(damaged.bytes ? readFile(aside) : std::nullopt, damaged.bytes);
      EXPECT_TRUE(fs::exists(aside));
    }
    EXPECT_EQ(DataTable::damagedCopies(table.file()).size(), 2);
  }
}

TEST(Zip, RoundTripsAndRefusesDamageAndBombs) {
  const std::vector<zip::Entry> entries = {{"manifest.json", "{}"}, {"a/b", std::string(100'000, 'x')}};
  const std::string archive = zip::compress(entries).value();
  EXPECT_EQ(zip::uncompress(archive), entries);
  EXPECT_EQ(zip::extractEntry(archive, "manifest.json"), "{}");
  EXPECT_FALSE(zip::extractEntry(archive, "other"));
  // The entries unpack to 100,002 bytes, twice what this limit allows, however small the archive
  // is.
  EXPECT_FALSE(zip::uncompress(archive, 50'000));
  EXPECT_FALSE(zip::uncompress(archive.substr(0, archive.size() / 2)));
  EXPECT_FALSE(zip::uncompress(""));
}

TEST(Zip, WritesNothingFromAnArchiveThatReachesOutside) {
  const ScratchFolder folder;
  // The good entry comes first, yet it must not be written either. Not even the folder "in" may
  // appear, so every name has to be checked before the first write.
  EXPECT_FALSE(zip::extractAll(zip::compress({{"good", ""}, {"../evil", ""}}).value(), folder / "in"));
  EXPECT_TRUE(fs::is_empty(folder.path()));
  EXPECT_TRUE(zip::extractAll(zip::compress({{"a/good", "1"}}).value(), folder / "in"));
  EXPECT_EQ(readFile(folder / "in/a/good"), "1");
}

}  // namespace
}  // namespace zelvo
