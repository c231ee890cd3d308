#pragma once
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// The checked reading of the game's data files (the scene, the content): JSON with comments, read
// whole, every fault listed at once as "file: path: what" so that one run names all of them.
namespace engine {

// One data file of a folder: its name ("100-screens.json") and its document.
struct DataFile {
  std::string name;
  nlohmann::json doc;
};

// Every *.json file of `dir`, in name order, parsed with comments allowed. A missing folder, an
// unreadable file and broken JSON are problems; `kind` names the folder in them ("scene" gives
// "DIR: the scene folder does not exist"). Files that do not parse are left out.
std::vector<DataFile> ReadDataFolder(const std::string& dir, const std::string& kind,
                                     std::vector<std::string>& problems);

// One document; `origin` names it in the problem when it does not parse.
std::optional<nlohmann::json> ParseData(const std::string& text, const std::string& origin,
                                        std::vector<std::string>& problems);

// "a" + "b" -> "a.b"; "" + "b" -> "b".
std::string FieldPath(const std::string& path, const std::string& key);
// "a" + 2 -> "a[2]".
std::string IndexPath(const std::string& path, std::size_t index);

// Checks the nodes of one document. Every check that fails adds "origin: path: what" and returns
// false (or nothing), so a reader goes on and the whole document is checked in one pass.
class DataReader {
 public:
  using json = nlohmann::json;

  DataReader(std::string origin, std::vector<std::string>& problems)
      : origin_(std::move(origin)), problems_(problems) {}

  void Problem(const std::string& path, const std::string& what);
  const std::string& origin() const { return origin_; }

  // Every field of the object `j` that is not in `allowed` is "unknown field 'x'".
  void CheckKeys(const json& j, const std::string& path, std::initializer_list<const char*> allowed);

  // Type checks of one node; on a mismatch each reports its own message and leaves `out` as it was.
  bool IsObject(const json& j, const std::string& path);                      // "expected an object"
  bool IsList(const json& j, const std::string& path);                        // "expected a list"
  bool ReadNumber(const json& j, const std::string& path, float& out);        // "expected a number"
  bool ReadString(const json& j, const std::string& path, std::string& out);  // "expected a string"
  bool ReadBool(const json& j, const std::string& path, bool& out);           // "expected true or false"
  // "expected a text that is not empty"
  bool ReadNonEmptyString(const json& j, const std::string& path, std::string& out);
  // "expected a whole number from lo to hi"
  bool ReadInt(const json& j, const std::string& path, std::int64_t lo, std::int64_t hi, std::int64_t& out);
  bool ReadInt(const json& j, const std::string& path, int lo, int hi, int& out);

  // A field that must be there: the node, or null after "missing field 'key'" at `path`.
  const json* Field(const json& object, const std::string& path, const char* key);

  // An object whose fields are all in `allowed`: false after "expected an object", else reports the
  // unknown fields and returns true.
  bool Record(const json& j, const std::string& path, std::initializer_list<const char*> allowed);

 private:
  std::string origin_;
  std::vector<std::string>& problems_;
};

}  // namespace engine
