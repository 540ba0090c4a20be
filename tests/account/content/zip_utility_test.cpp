/*
 * Unpacks, packs and gzips real files in a scratch folder and reads the results back from disk.
 * Archives come from a fixture or the system's zip, and what the code under test packs is opened
 * again by the system's unzip and gzip, so a matching mistake in reading and writing cannot hide.
 * A listener collects the entries handled and the final report, which lets a test check both what
 * happened and how often the end was announced.
 */
#include "account/content/zip_utility.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "account/content/gzip_file_tools.h"
#include "account/content/res_utility.h"
#include "platform/storage/preferences.h"
#include "zip_fixture.h"

namespace geo {
namespace {

using testing::Heard;
using testing::MakeThreeFiles;
using testing::Read;
using testing::ScratchFolders;
using testing::Shell;

// lstat describes the link itself, where stat would follow it to its target. A path that does not
// exist also gives false, so the tests read the file as well.
bool IsLink(const std::string& path) {
  struct stat info{};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

TEST(ZipUtilityTest, UnpacksAFileAStreamAndBytesAlike) {
  ScratchFolders scratch;
  const std::string archive = MakeThreeFiles(scratch);
  const std::string bytes = Read(archive);

  for (int source = 0; source < 3; ++source) {
    SCOPED_TRACE(source);
    const std::string out = scratch.Path("out" + std::to_string(source));
    Heard heard;
    bool result = false;
    if (source == 0) {
      result = ZipUtility::UnzipFile(archive, out, "", &heard);
      EXPECT_EQ(heard.count, 3);  // folder entries are not counted
    } else if (source == 1) {
      std::ifstream stream(archive, std::ios::binary);
      result = ZipUtility::UnzipFile(&stream, out, "", &heard);
    } else {
      result =
          ZipUtility::UnzipFile(ZipUtility::Bytes(bytes.begin(), bytes.end()), out, "", &heard);
    }
    EXPECT_TRUE(result);
    // Comparing the whole list checks the value and the number of reports together: a second call
    // would make it longer than one.
    EXPECT_EQ(heard.finished, std::vector<bool>{true});
    EXPECT_EQ(heard.written, (std::vector<std::string>{"a.txt", "docs/b.txt", "docs/deep/c.txt"}));
    EXPECT_EQ(Read(out + "/a.txt"), "alpha");
    // Compared inside EXPECT_TRUE so that a failure does not print 100000 characters.
    EXPECT_TRUE(Read(out + "/docs/deep/c.txt") == std::string(100000, 'c'));
  }
}

// Every way an archive can be bad ends in false, reported once, and writes nothing outside the
// output folder.
TEST(ZipUtilityTest, BadArchivesReportFalseOnce) {
  ScratchFolders scratch;
  const std::string three = Read(MakeThreeFiles(scratch));

  scratch.Put("empty.zip", "");
  // A zip file keeps its end-of-central-directory record at the tail, so half an archive has lost
  // its index.
  scratch.Put("cut.zip", three.substr(0, three.size() / 2));
  scratch.Put("junk.zip", "this is not an archive at all");
  // A flipped byte in the middle of c.txt's data, the last before the central directory: the
  // inflater or the checksum must notice.
  std::string flipped = three;
  // The first match of the name is in the file's own header, ahead of its data. With the name at
  // 300 and the directory at 460, the byte changed is (300 + 460) / 2 + 10 = 390. XOR with a value
  // other than zero is sure to change it.
  const size_t data = flipped.find("docs/deep/c.txt"), directory = flipped.find("PK\x01\x02");
  flipped[(data + directory) / 2 + 10] ^= 0x55;
  scratch.Put("flipped.zip", flipped);
  // The same archive with one name's bytes patched to an absolute one.
  std::string absolute = three;
  // Both names are ten bytes long, so the lengths and offsets stored in the archive stay valid and
  // only the name is bad. The loop goes on until the copy in the central directory is patched too.
  for (size_t at = 0; (at = absolute.find("docs/b.txt", at)) != std::string::npos;)
    absolute.replace(at, 10, "/tmp/b.txt");
  scratch.Put("absolute.zip", absolute);
  scratch.Put("inner/.keep", "");
  scratch.Put("x.txt", "escape");
  // Run from inner, zip stores the name with its leading "../", which points one level above the
  // output folder.
  Shell(scratch.Path("inner"), "zip -q ../climb.zip ../x.txt");
  scratch.Put("secret/s.txt", "hidden");
  Shell(scratch.Path("secret"), "zip -q -P right ../locked.zip s.txt");

  struct Case {
    const char* archive;
    const char* password;
  };
  for (const Case& bad :
       {Case{"empty.zip", ""}, Case{"cut.zip", ""}, Case{"junk.zip", ""}, Case{"flipped.zip", ""},
        Case{"absolute.zip", ""}, Case{"climb.zip", ""}, Case{"locked.zip", ""},
        Case{"locked.zip", "wrong"}, Case{"missing.zip", ""}}) {
    SCOPED_TRACE(bad.archive + std::string(" ") + bad.password);
    // Two levels deep, so an entry that climbs one level would land in out, still inside the
    // scratch folder, where the check after the loop looks for it.
    const std::string out = scratch.Path("out/deep");
    Heard heard;
    EXPECT_FALSE(ZipUtility::UnzipFile(scratch.Path(bad.archive), out, bad.password, &heard));
    EXPECT_EQ(heard.finished, std::vector<bool>{false});
  }
  // A file of that name may already exist on the machine, so only one holding this archive's text
  // counts as a failure.
  EXPECT_FALSE(FileExists("/tmp/b.txt") && Read("/tmp/b.txt") == "bravo");
  EXPECT_FALSE(FileExists(scratch.Path("out/x.txt")));
  EXPECT_FALSE(FileExists(scratch.Path("out/deep/s.txt")));  // no half-decrypted file is kept

  Heard heard;
  EXPECT_FALSE(ZipUtility::UnzipFile("", scratch.Path("out"), "", &heard));
  EXPECT_FALSE(ZipUtility::UnzipFile(static_cast<std::istream*>(nullptr), scratch.Path("out")));
  EXPECT_EQ(heard.finished, std::vector<bool>{false});

  // The same archive opens with the right password, so the two refusals above came from the
  // password and not from a broken file.
  EXPECT_TRUE(ZipUtility::UnzipFile(scratch.Path("locked.zip"), scratch.Path("open"), "right"));
  EXPECT_EQ(Read(scratch.Path("open/s.txt")), "hidden");
}

TEST(ZipUtilityTest, ReadsGbkNamesAndWritesLinksAsPlainFiles) {
  ScratchFolders scratch;
  const std::string gbk = "\xd6\xd0\xb9\xfa\xb5\xd8\xcd\xbc.txt";  // 中国地图.txt in GBK bytes
  scratch.Put("src/" + gbk, "map");
  // With -y zip stores the link itself, so the entry's data is the target path. Unpacked as a
  // plain file, it must hold the text "/etc/hostname" and not the contents of that file.
  Shell(scratch.Path("src"), "ln -s /etc/hostname link && LC_ALL=C zip -qy ../mixed.zip * ");

  const std::string out = scratch.Path("out");
  Heard heard;
  ASSERT_TRUE(ZipUtility::UnzipFile(scratch.Path("mixed.zip"), out, "", &heard));
  EXPECT_EQ(Read(out + "/中国地图.txt"), "map");
  EXPECT_FALSE(IsLink(out + "/link"));
  EXPECT_EQ(Read(out + "/link"), "/etc/hostname");
}

TEST(ZipUtilityTest, UnpackingReplacesWhatIsThereWithoutWritingThroughLinks) {
  ScratchFolders scratch;
  const std::string archive = MakeThreeFiles(scratch);
  const std::string out = scratch.Path("out");
  // The old text is longer than "alpha" on purpose: overwriting without cutting the file would
  // leave "alphader and longer text".
  scratch.Put("out/a.txt", "an older and longer text");
  scratch.Put("elsewhere.txt", "untouched");
  ASSERT_TRUE(MakeFolders(out + "/docs"));
  // The link stands where docs/b.txt will go. Opening it for writing would change elsewhere.txt,
  // so the link has to be replaced, not followed.
  ASSERT_EQ(::symlink(scratch.Path("elsewhere.txt").c_str(), (out + "/docs/b.txt").c_str()), 0);

  ASSERT_TRUE(ZipUtility::UnzipFile(archive, out));
  EXPECT_EQ(Read(out + "/a.txt"), "alpha");
  EXPECT_EQ(Read(out + "/docs/b.txt"), "bravo");
  EXPECT_FALSE(IsLink(out + "/docs/b.txt"));
  EXPECT_EQ(Read(scratch.Path("elsewhere.txt")), "untouched");
}

TEST(ZipUtilityTest, AStopEndsTheUnpackWithFalseAndRemovesTheHalfFile) {
  ScratchFolders scratch;
  const std::string archive = MakeThreeFiles(scratch);
  std::atomic<bool> stop = false;
  Heard heard;
  // The flag is raised from inside the callback, so the stop falls after the first file in each
  // run, without a second thread or any timing.
  heard.after_each = [&] { stop = true; };
  EXPECT_FALSE(ZipUtility::UnzipFile(archive, scratch.Path("out"), "", &heard, &stop));
  EXPECT_EQ(heard.written, std::vector<std::string>{"a.txt"});
  EXPECT_EQ(heard.finished, std::vector<bool>{false});
  EXPECT_TRUE(FileExists(scratch.Path("out/a.txt")));
  EXPECT_FALSE(FileExists(scratch.Path("out/docs/b.txt")));
}

TEST(ZipUtilityTest, PacksFilesAndFoldersThatTheSystemUnzipReads) {
  ScratchFolders scratch;
  scratch.Put("pack/lessons/one.txt", "one");
  scratch.Put("pack/lessons/more/two.txt", std::string(5000, '2'));
  scratch.Put("pack/notes.txt", "notes");

  struct Heard : ZipUtility::ZipCallback {
    std::vector<std::string> packed;
    std::vector<bool> finished;
    void OnPostZip(const ZipEntry& entry) override { packed.push_back(entry.name); }
    void OnFinished(bool result) override { finished.push_back(result); }
  } heard;
  const std::string archive = scratch.Path("made.zip");
  ASSERT_TRUE(ZipUtility::Zip({scratch.Path("pack/lessons"), scratch.Path("pack/notes.txt")},
                              archive, "pass", &heard));
  EXPECT_EQ(heard.finished, std::vector<bool>{true});
  // Names start at the last part of each given path, so "pack" does not appear. A folder's own
  // entry ends in a slash and comes after its contents.
  EXPECT_EQ(heard.packed, (std::vector<std::string>{"lessons/one.txt", "lessons/more/two.txt",
                                                    "lessons/more/", "lessons/", "notes.txt"}));
  Shell(scratch.root(), "unzip -q -P pass made.zip -d check");
  EXPECT_EQ(Read(scratch.Path("check/lessons/more/two.txt")), std::string(5000, '2'));
  EXPECT_EQ(Read(scratch.Path("check/notes.txt")), "notes");
  EXPECT_EQ(ResUtility::GetZipFileCount(archive), 3);
}

TEST(ZipUtilityTest, PackingWithAFileThatCannotBeReadReportsFalseAndWritesNothing) {
  ScratchFolders scratch;
  scratch.Put("pack/good.txt", "good");
  ASSERT_TRUE(MakeFolders(scratch.Path("pack/sub")));
  // A link to nowhere cannot be opened even by root, whereas a file without read permission could
  // be, so the test works under either user.
  ASSERT_EQ(::symlink("/nonexistent/file", scratch.Path("pack/sub/gone.txt").c_str()), 0);

  for (const std::vector<std::string>& paths :
       {std::vector<std::string>{scratch.Path("pack")},
        std::vector<std::string>{scratch.Path("pack/good.txt"), scratch.Path("nothing")}}) {
    struct : ZipUtility::ZipCallback {
      std::vector<bool> finished;
      void OnFinished(bool result) override { finished.push_back(result); }
    } heard;
    EXPECT_FALSE(ZipUtility::Zip(paths, scratch.Path("made.zip"), "", &heard));
    EXPECT_EQ(heard.finished, std::vector<bool>{false});
    EXPECT_FALSE(FileExists(scratch.Path("made.zip")));
  }
}

TEST(ZipUtilityTest, GZipRoundTripsAndRefusesDamage) {
  const std::string text = "地球绕太阳公转一周约365天。" + std::string(10000, 'x');
  const ZipUtility::Bytes packed = ZipUtility::GZip(text);
  // Stops the test here if the result is too short, since dropping five bytes below needs at least
  // that many.
  ASSERT_GT(packed.size(), 10u);
  EXPECT_LT(packed.size(), text.size() / 10);
  EXPECT_TRUE(ZipUtility::UnGZip(packed) == text);
  // A gzip stream ends with eight bytes of checksum and length. Cutting five leaves the compressed
  // data whole, yet the result must still be refused. Damaged and empty input both give an empty
  // string.
  EXPECT_EQ(ZipUtility::UnGZip(ZipUtility::Bytes(packed.begin(), packed.end() - 5)), "");
  EXPECT_EQ(ZipUtility::UnGZip({}), "");

  ScratchFolders scratch;
  scratch.Put("plain.txt", text);
  ASSERT_TRUE(GZipFileTools::GZipFile(scratch.Path("plain.txt"), scratch.Path("plain.gz")));
  Shell(scratch.root(), "gzip -dc plain.gz > by_gzip.txt");
  EXPECT_TRUE(Read(scratch.Path("by_gzip.txt")) == text);
  ASSERT_TRUE(GZipFileTools::UnGzipFile(scratch.Path("plain.gz"), scratch.Path("back.txt")));
  EXPECT_TRUE(Read(scratch.Path("back.txt")) == text);

  scratch.Put("cut.gz", Read(scratch.Path("plain.gz")).substr(0, 20));
  EXPECT_FALSE(GZipFileTools::UnGzipFile(scratch.Path("cut.gz"), scratch.Path("cut.txt")));
  EXPECT_FALSE(FileExists(scratch.Path("cut.txt")));
  EXPECT_FALSE(GZipFileTools::GZipFile(scratch.Path("missing"), scratch.Path("m.gz")));
}

TEST(ResUtilityTest, CountsSizesAndClears) {
  ScratchFolders scratch;
  const std::string archive = MakeThreeFiles(scratch);
  EXPECT_EQ(ResUtility::GetZipFileCount(archive), 3);
  EXPECT_EQ(ResUtility::GetZipFileCount(scratch.Path("missing.zip")), 0);
  // The sum is "alpha", "bravo" and the 100000 letters of c.txt, 100010 in all; folders add
  // nothing.
  EXPECT_EQ(ResUtility::CalculateSize(scratch.Path("src")), 5 + 5 + 100000);
  EXPECT_EQ(ResUtility::CalculateSize(scratch.Path("src/a.txt")), 5);
  EXPECT_EQ(ResUtility::CalculateSize(scratch.Path("missing")), 0);

  Preferences::SetString("assetVersion", "3");
  // Removing a folder's entries needs write permission on that folder, so for a user other than
  // root the clearing has to restore it before it can delete what is in docs.
  ASSERT_EQ(::chmod(scratch.Path("src/docs").c_str(), 0500), 0);
  ResUtility::ClearFile(scratch.Path("src"));
  EXPECT_FALSE(FolderExists(scratch.Path("src")));
  EXPECT_FALSE(Preferences::HasKey("assetVersion"));
}

}  // namespace
}  // namespace geo
