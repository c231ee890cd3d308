#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace app {

// Whether an Accept-Encoding value lets gzip through (not with q=0).
bool AcceptsGzip(std::string_view acceptEncoding);

// One whole gzip member.
std::string Gzip(std::string_view data);

// The opening of a gzip stream whose compressor starts afresh after it, so the same opening can
// be shared by every stream that begins with the same text and each goes on with its own.
struct GzipOpening {
  std::string bytes;  // the gzip header and the text's blocks, ending on a byte boundary
  std::uint32_t crc = 0;
  std::uint64_t size = 0;  // of the text
};
GzipOpening GzipOpen(std::string_view text);

// The rest of a stream after a shared opening: each piece is flushed on its own, so a reader
// decodes every message as it arrives.
class GzipStream {
 public:
  explicit GzipStream(const GzipOpening& opening);
  ~GzipStream();
  GzipStream(const GzipStream&) = delete;
  GzipStream& operator=(const GzipStream&) = delete;
  std::string Add(std::string_view text);
  // The last block and the trailer.
  std::string Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace app
