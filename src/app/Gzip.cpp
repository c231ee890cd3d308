/*
 * Compresses text to gzip with zlib, either whole in one call or as a stream whose opening is
 * compressed once and can begin many streams. The gzip header and trailer are written by hand
 * around raw deflate data, which lets a stream's own compressor carry on behind bytes that another
 * one made. A stream's bytes are the opening's, then what each Add returns, then what Finish
 * returns, in that order.
 */
#include "app/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace app {

namespace {

constexpr int kLevel = 6;
constexpr int kRawWindow = -15;  // raw deflate: the header and trailer are written here

// Deflates `text` into `out` with `flush`, growing the output until zlib is done with it.
void Deflate(z_stream& z, std::string_view text, int flush, std::string& out) {
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  char buf[16384];
  for (;;) {
    z.next_out = reinterpret_cast<Bytef*>(buf);
    z.avail_out = sizeof buf;
    const int rc = deflate(&z, flush);
    // Z_BUF_ERROR passes: it only means a further round had nothing left to write, as when the
    // last output exactly filled the buffer.
    if (rc == Z_STREAM_ERROR) throw std::runtime_error("deflate failed");
    out.append(buf, sizeof buf - z.avail_out);
    if (z.avail_out != 0 && z.avail_in == 0) break;
    if (rc == Z_STREAM_END) break;
  }
}

// Must stay at one address while in use, since zlib's internal state points back to z.
struct Deflater {
  z_stream z{};
  Deflater() {
    if (deflateInit2(&z, kLevel, Z_DEFLATED, kRawWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      throw std::runtime_error("deflateInit2 failed");
  }
  ~Deflater() { deflateEnd(&z); }
};

// Lowest byte first, as the gzip trailer needs: 0x01020304 goes out as 04 03 02 01.
void Append32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// Magic, deflate, no flags, no time, no extra flags, unknown system.
const std::string kHeader("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);

std::uint32_t Crc(std::uint32_t crc, std::string_view text) {
  return static_cast<std::uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

}  // namespace

// The first item naming gzip or * decides: "br, GZIP;q=0.5" gives true, "gzip;q=0.0" false, as its
// q holds only zeros and dots.
bool AcceptsGzip(std::string_view value) {
  std::size_t start = 0;
  while (start <= value.size()) {
    const std::size_t end = std::min(value.find(',', start), value.size());
    std::string item(value.substr(start, end - start));
    std::transform(item.begin(), item.end(), item.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    item.erase(std::remove_if(item.begin(), item.end(), [](unsigned char c) { return std::isspace(c); }), item.end());
    const std::size_t semi = item.find(';');
    const std::string coding = item.substr(0, semi);
    if (coding == "gzip" || coding == "*") {
      if (semi == std::string::npos) return true;
      const std::string params = item.substr(semi + 1);
      if (params.rfind("q=", 0) != 0) return true;
      const std::string q = params.substr(2);
      return q.find_first_not_of("0.") != std::string::npos;
    }
    // The last item ends at value.size(), so this steps past it and stops the loop.
    start = end + 1;
  }
  return false;
}

std::string Gzip(std::string_view data) {
  Deflater d;
  std::string out = kHeader;
  out.reserve(data.size() / 4 + 64);
  Deflate(d.z, data, Z_FINISH, out);
  Append32(out, Crc(0, data));
  Append32(out, static_cast<std::uint32_t>(data.size()));
  return out;
}

GzipOpening GzipOpen(std::string_view text) {
  Deflater d;
  GzipOpening o;
  o.bytes = kHeader;
  // A full flush: nothing after it refers back into this text, so another compressor may go on.
  Deflate(d.z, text, Z_FULL_FLUSH, o.bytes);
  o.crc = Crc(0, text);
  o.size = text.size();
  return o;
}

struct GzipStream::State {
  Deflater d;
  std::uint32_t openingCrc;
  std::uint64_t openingSize;
  std::uint32_t crc = 0;
  std::uint64_t size = 0;
};

GzipStream::GzipStream(const GzipOpening& opening) : state_(std::make_unique<State>()) {
  state_->openingCrc = opening.crc;
  state_->openingSize = opening.size;
}

GzipStream::~GzipStream() = default;

// The sync flush brings out all of `text` now, so a reader can unpack it before more comes.
std::string GzipStream::Add(std::string_view text) {
  std::string out;
  Deflate(state_->d.z, text, Z_SYNC_FLUSH, out);
  state_->crc = Crc(state_->crc, text);
  state_->size += text.size();
  return out;
}

std::string GzipStream::Finish() {
  std::string out;
  Deflate(state_->d.z, {}, Z_FINISH, out);
  // Joins the two checksums without the opening's text; the length is that of the second part
  // alone.
  Append32(out, static_cast<std::uint32_t>(crc32_combine(state_->openingCrc, state_->crc, static_cast<z_off_t>(state_->size))));
  // Modulo 2^32, as gzip defines it: an opening of 100 bytes and 20 added give 120.
  Append32(out, static_cast<std::uint32_t>(state_->openingSize + state_->size));
  return out;
}

}  // namespace app
