/*
 * Compresses and expands GZip data, in memory or from file to file, with zlib. Two small classes
 * wrap zlib's streams and push output to a sink as it is made, so the same code can append to a
 * string or write to a file. The file versions read the source in pieces and write to a scratch
 * file that takes the target's name only after everything has succeeded. A stream must be ended
 * properly: compression needs a last call with finish, and expansion must check that the data was
 * complete.
 */
#include "platform/archive/gzip.h"

#include <fmt/core.h>
#include <zlib.h>

#include <functional>
#include <vector>

#include "platform/storage/file_stream.h"
#include "platform/storage/files.h"

namespace geo {
namespace {

constexpr int kGZipWindow = 15 + 16;            // the largest window, with the GZip wrapper
constexpr size_t kFilePiece = size_t{1} << 16;  // bytes read from a source file at a time

using Sink = std::function<Result<void>(std::string_view)>;

// Feeds input to deflate and hands its output to the sink; call with finish once at the end.
class Deflater {
 public:
  Deflater() { ok_ = deflateInit2(&z_, 6, Z_DEFLATED, kGZipWindow, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
  ~Deflater() { deflateEnd(&z_); }

  Result<void> Put(std::string_view bytes, bool finish, const Sink& sink) {
    if (!ok_) return Failure{"the compressor cannot start"};
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z_.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    // A full output buffer may mean that more is waiting inside zlib, so the loop goes on until a
    // round leaves room, and when finishing until the stream's end is written. For 150,000 bytes
    // of output the sink gets 65,536, 65,536 and 18,928.
    do {
      z_.next_out = reinterpret_cast<Bytef*>(out_.data());
      z_.avail_out = static_cast<uInt>(out_.size());
      status = deflate(&z_, finish ? Z_FINISH : Z_NO_FLUSH);
      if (status == Z_STREAM_ERROR) return Failure{"the compressor failed"};
      const size_t made = out_.size() - z_.avail_out;
      if (made > 0)
        if (auto put = sink({out_.data(), made}); !put) return put;
    } while (z_.avail_out == 0 || (finish && status != Z_STREAM_END));
    return {};
  }

 private:
  // Zeroed fields make zlib use its default allocators and let the destructor's end call pass
  // harmlessly after a failed start. The constructor cannot return a failure, so ok_ keeps it for
  // Put to report.
  z_stream z_{};
  bool ok_ = false;
  std::vector<char> out_ = std::vector<char>(kFilePiece);
};

// Feeds GZip input to inflate and hands its output, `piece` bytes at most at a time, to the sink.
class Inflater {
 public:
  // A piece of 0 is raised to 1, since with no room for output the loop in Put could not move
  // forward.
  explicit Inflater(size_t piece) : out_(piece == 0 ? 1 : piece) {
    ok_ = inflateInit2(&z_, kGZipWindow) == Z_OK;
  }
  ~Inflater() { inflateEnd(&z_); }

  Result<void> Put(std::string_view bytes, const Sink& sink) {
    if (!ok_) return Failure{"the decompressor cannot start"};
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z_.avail_in = static_cast<uInt>(bytes.size());
    // Input may be used up while output is still held back by a full buffer, so either one keeps
    // the loop running.
    while (z_.avail_in > 0 || pending_output_) {
      // The restart waits until more input is there; done right at a member's end, it would make
      // Complete() false for finished data. Trailing bytes that are no GZip header therefore fail.
      if (ended_) {
        // Another member follows the last one's end.
        if (inflateReset(&z_) != Z_OK) return Failure{"the decompressor cannot restart"};
        ended_ = false;
      }
      z_.next_out = reinterpret_cast<Bytef*>(out_.data());
      z_.avail_out = static_cast<uInt>(out_.size());
      const int status = inflate(&z_, Z_NO_FLUSH);
      if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR)
        return Failure{fmt::format("the GZip data is damaged: {}", z_.msg ? z_.msg : "bad data")};
      const size_t made = out_.size() - z_.avail_out;
      if (made > 0)
        if (auto put = sink({out_.data(), made}); !put) return put;
      // Z_STREAM_END comes only once all of a member's output is out.
      pending_output_ = status != Z_STREAM_END && z_.avail_out == 0;
      if (status == Z_STREAM_END) ended_ = true;
      // No progress was possible and no output is held back: zlib needs more input, which the next
      // Put brings.
      if (status == Z_BUF_ERROR && !pending_output_) break;
    }
    return {};
  }

  // Whether the last member ended with its checksum, rather than being cut off.
  bool Complete() const { return ended_ && !pending_output_; }

 private:
  z_stream z_{};
  bool ok_ = false;
  bool ended_ = false;
  bool pending_output_ = false;
  std::vector<char> out_;
};

// A read of 0 bytes is the end of the file. A failure from `put` stops the reading and is passed
// on.
Result<void> Stream(const std::string& source,
                    const std::function<Result<void>(std::string_view)>& put) {
  Result<FileReader> reader = FileReader::Open(source);
  if (!reader) return Failure{reader.error()};
  std::vector<char> buffer(kFilePiece);
  for (;;) {
    Result<size_t> got = reader->Read(buffer.data(), buffer.size());
    if (!got) return Failure{got.error()};
    if (*got == 0) return {};
    if (auto done = put({buffer.data(), *got}); !done) return done;
  }
}

// Runs `fill` with a writer to a scratch file beside the target, then renames it into place.
Result<void> WriteThrough(const std::string& target,
                          const std::function<Result<void>(FileWriter&)>& fill) {
  const std::string scratch = target + ".part";
  Result<FileWriter> writer = FileWriter::Create(scratch);
  if (!writer) return Failure{writer.error()};
  Result<void> filled = fill(*writer);
  // Each step runs only if the one before succeeded. Closing comes before the rename so that a
  // failure to close leaves the old target untouched, and any failure removes the scratch file.
  if (filled) filled = writer->Close();
  if (filled) filled = RenameFile(scratch, target);
  if (!filled) (void)RemoveFile(scratch);
  return filled;
}

}  // namespace

// A failure comes back as an empty string, which a success cannot be: even empty input yields a
// GZip header and trailer.
std::string GZipCompress(std::string_view bytes) {
  std::string out;
  Deflater deflater;
  Result<void> done = deflater.Put(bytes, true, [&out](std::string_view made) -> Result<void> {
    out.append(made);
    return {};
  });
  return done ? out : std::string();
}

Result<std::string> GZipDecompress(std::string_view gzip, size_t piece) {
  std::string out;
  Inflater inflater(piece);
  Result<void> done = inflater.Put(gzip, [&out](std::string_view made) -> Result<void> {
    out.append(made);
    return {};
  });
  if (!done) return Failure{done.error()};
  // Put also succeeds when the input simply stops early, so this test is what catches cut-off
  // data. Empty input fails here too, as no member ever ended.
  if (!inflater.Complete()) return Failure{"the GZip data is cut off"};
  return out;
}

Result<void> GZipCompressFile(const std::string& source, const std::string& target) {
  return WriteThrough(target, [&source](FileWriter& writer) -> Result<void> {
    Deflater deflater;
    const Sink sink = [&writer](std::string_view made) { return writer.Write(made); };
    if (auto read = Stream(
            source, [&](std::string_view bytes) { return deflater.Put(bytes, false, sink); });
        !read)
      return read;
    // The pieces went in without finish, so this empty last call brings out what zlib still holds
    // and writes the trailer. It also makes an empty source a valid GZip file.
    return deflater.Put({}, true, sink);
  });
}

Result<void> GZipDecompressFile(const std::string& source, const std::string& target,
                                size_t piece) {
  return WriteThrough(target, [&](FileWriter& writer) -> Result<void> {
    Inflater inflater(piece);
    const Sink sink = [&writer](std::string_view made) { return writer.Write(made); };
    if (auto read =
            Stream(source, [&](std::string_view bytes) { return inflater.Put(bytes, sink); });
        !read)
      return read;
    // By now the scratch file may hold part of the output; this failure makes WriteThrough remove
    // it instead of renaming it.
    if (!inflater.Complete()) return Failure{fmt::format("the GZip file {} is cut off", source)};
    return {};
  });
}

}  // namespace geo
