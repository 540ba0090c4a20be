/*
 * Writes zip archives into scratch folders and gzip data in memory, reads them back, and checks
 * that bad names, wrong passwords and damaged bytes come back as failed results. Zip entries go
 * from ZipWriter through Finish to a file, then through ZipReader and ReadAll, which turns content
 * and errors alike into one string to compare.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/archive/gzip.h"
#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"
#include "platform/base/digest.h"
#include "platform/storage/files.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

using testing::ScratchFolders;

// Reads an entry in small pieces, so that content spans many Read calls: 3000 bytes at 7 a time
// take at least 429. A read of 0 bytes is the end. Failures to open and to read both come back as
// "<error>", so callers test the first character; content that itself starts with "<" would look
// like a failure.
std::string ReadAll(ZipReader& reader, std::int64_t index, size_t piece = 7) {
  Result<ZipEntryStream> data = reader.OpenEntry(index);
  if (!data) return "<" + data.error() + ">";
  std::string out(piece, '\0'), all;
  for (;;) {
    Result<size_t> got = data->Read(out.data(), piece);
    if (!got) return "<" + got.error() + ">";
    if (*got == 0) return all;
    all.append(out, 0, *got);
  }
}

TEST(ZipArchiveTest, WritesWhatItReadsWithEitherEncryption) {
  ScratchFolders scratch;
  scratch.Put("file.txt", "from a file");
  for (const bool aes : {false, true}) {
    SCOPED_TRACE(aes);
    const std::string path = scratch.Path(aes ? "aes.zip" : "trad.zip");
    {
      // The writer lives in its own block, so it is finished and destroyed before the archive is
      // read.
      Result<ZipWriter> writer = ZipWriter::Create(path, {.password = "pass word", .aes = aes});
      ASSERT_TRUE(writer) << writer.error();
      ASSERT_TRUE(writer->AddFolder("地图"));
      ASSERT_TRUE(writer->AddBytes("地图/中国.txt", std::string(3000, 'z')));
      ASSERT_TRUE(writer->AddFile("file.txt", scratch.Path("file.txt")));
      ASSERT_TRUE(writer->Finish());
    }
    // Read from a stream, so that both the stream source and the names are exercised.
    std::istringstream stream(*ReadFile(path));
    Result<ZipReader> reader = ZipReader::OpenStream(stream);
    ASSERT_TRUE(reader) << reader.error();
    ASSERT_EQ(reader->EntryCount(), 3);
    // The folder was added without a slash; its entry name carries one at the end.
    EXPECT_EQ(reader->Entry(0)->name, "地图/");
    EXPECT_TRUE(reader->Entry(0)->is_folder);
    EXPECT_EQ(reader->Entry(1)->name, "地图/中国.txt");
    EXPECT_TRUE(reader->Entry(1)->encrypted);
    EXPECT_EQ(reader->Entry(1)->size, 3000u);
    EXPECT_EQ(ReadAll(*reader, 1).substr(0, 1), "<");  // no password yet
    reader->SetPassword("wrong");
    // Whether a wrong password shows at opening or only while reading does not matter here, since
    // ReadAll marks both the same way.
    EXPECT_EQ(ReadAll(*reader, 2).substr(0, 1), "<");
    reader->SetPassword("pass word");
    EXPECT_EQ(ReadAll(*reader, 1), std::string(3000, 'z'));
    EXPECT_EQ(ReadAll(*reader, 2), "from a file");
  }
}

TEST(ZipArchiveTest, RefusesNamesThatWouldUnpackOutsideTheirFolder) {
  ScratchFolders scratch;
  Result<ZipWriter> writer = ZipWriter::Create(scratch.Path("a.zip"));
  ASSERT_TRUE(writer);
  for (const char* name : {"/abs.txt", "../up.txt", "a/../../up.txt", "\\x", "", "/"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(writer->AddBytes(name, "x"));
    EXPECT_FALSE(writer->AddFolder(name));
  }
  EXPECT_FALSE(ZipWriter::Create(scratch.Path("b.zip"), {.level = 0}));
  // These are 10 bytes: the signature of the end record, which needs 22, and then too little data.
  EXPECT_FALSE(ZipReader::OpenBytes("PK\x05\x06 short"));
}

TEST(ZipArchiveTest, AFileThatVanishesBeforeFinishFailsTheArchive) {
  ScratchFolders scratch;
  scratch.Put("going.txt", "soon gone");
  Result<ZipWriter> writer = ZipWriter::Create(scratch.Path("a.zip"));
  ASSERT_TRUE(writer);
  ASSERT_TRUE(writer->AddFile("going.txt", scratch.Path("going.txt")));
  // AddFile has already succeeded, so the loss can only surface in Finish, which must also leave
  // no archive at the target path.
  ASSERT_TRUE(RemoveFile(scratch.Path("going.txt")));
  EXPECT_FALSE(writer->Finish());
  EXPECT_FALSE(FileExists(scratch.Path("a.zip")));
}

// An archive whose one entry claims every flag, strong encryption among them, and a compression
// method that does not exist: opening the entry must fail, and (under the address checker) leak
// nothing on the way.
TEST(ZipArchiveTest, AnEntryInAnUnknownEncryptionFailsCleanly) {
  const Result<std::string> bytes = Base64Decode(
      "UEsDBAoAAAAAAKCbnV1SD5uCDQAAAA0AAAABABwAbFVUCQAD+wk0a/sJNGt1eAsAAQQAAAAABAAAAAAvZXRjL2hvc3Ru"
      "YW1lUEsBAh7/////////CZudXVIPm4INAAAADQAAAAEAGAAAAAAAAAAAAP+hAAAAAGxVVAUAA/sJNGt1eAsAAQQAAAAA"
      "BAAAAABQSwUGAAAAAAEAAQBHAAAASAAAAAAA");
  ASSERT_TRUE(bytes);
  Result<ZipReader> reader = ZipReader::OpenBytes(*bytes);
  ASSERT_TRUE(reader) << reader.error();
  // With a password set, the failure below cannot be put down to a missing one.
  reader->SetPassword("any");
  EXPECT_FALSE(reader->OpenEntry(0));
}

TEST(GZipTest, ReadsMembersOneAfterAnotherAndRefusesCutOrDamagedData) {
  const std::string first = GZipCompress("first "), second = GZipCompress(std::string(9000, 's'));
  // The result is 9006 bytes long, so the 100 passed here does not cap the output.
  Result<std::string> both = GZipDecompress(first + second, 100);
  ASSERT_TRUE(both) << both.error();
  EXPECT_EQ(*both, "first " + std::string(9000, 's'));
  // Empty content is valid once compressed, unlike the input of no bytes refused below.
  EXPECT_EQ(*GZipDecompress(GZipCompress("")), "");

  std::string damaged = second;
  // A gzip member ends in 4 bytes of checksum and 4 of length, so size - 6 falls in the checksum
  // and leaves the length intact.
  damaged[damaged.size() - 6] ^= 1;  // the checksum
  for (const std::string& bad :
       {std::string(), second.substr(0, second.size() - 1), damaged, std::string("plain text")}) {
    EXPECT_FALSE(GZipDecompress(bad));
  }
}

}  // namespace
}  // namespace geo
