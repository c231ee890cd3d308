/*
 * Turns a folder of JSON files into parsed documents and gives readers the checks to walk them.
 * ReadDataFolder passes each file's text to ParseData; a DataReader then tests the nodes one by
 * one, with paths built by FieldPath and IndexPath. Faults in the data are appended to the
 * caller's problem list instead of being thrown, so reading goes on after one.
 */
#include "engine/DataFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

using nlohmann::json;

std::optional<json> ParseData(const std::string& text, const std::string& origin, std::vector<std::string>& problems) {
  try {
    // The last two arguments turn exceptions on, which the catch below relies on, and let the
    // parser skip comments.
    return json::parse(text, nullptr, true, true);
  } catch (const json::parse_error& e) {
    problems.push_back(origin + ": " + e.what());
    return std::nullopt;
  }
}

std::vector<DataFile> ReadDataFolder(const std::string& dir, const std::string& kind,
                                     std::vector<std::string>& problems) {
  namespace fs = std::filesystem;
  std::vector<DataFile> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    problems.push_back(dir + ": the " + kind + " folder does not exist");
    return out;
  }
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // Directory order is unspecified, so sorting makes the result repeatable. Names compare as text:
  // "100-a.json" comes before "20-b.json".
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    const std::string name = f.filename().string();
    std::ifstream in(f);
    if (!in) {
      problems.push_back(name + ": cannot be read");
      continue;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The test asks whether parsing succeeded, not what was parsed: a file holding just null is
    // kept. A failed one has already noted its problem.
    if (auto doc = ParseData(ss.str(), name, problems)) out.push_back({name, std::move(*doc)});
  }
  return out;
}

std::string FieldPath(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string IndexPath(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

void DataReader::Problem(const std::string& path, const std::string& what) {
  // With origin "shop.json" and path "items[2].price" this gives "shop.json: items[2].price:
  // expected a number".
  problems_.push_back(origin_ + ": " + path + ": " + what);
}

void DataReader::CheckKeys(const json& j, const std::string& path, std::initializer_list<const char*> allowed) {
  // key() is valid only when iterating an object, so Record checks the type before it calls this.
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
      Problem(path, "unknown field '" + it.key() + "'");
  }
}

bool DataReader::Record(const json& j, const std::string& path, std::initializer_list<const char*> allowed) {
  if (!IsObject(j, path)) return false;
  CheckKeys(j, path, allowed);
  return true;
}

bool DataReader::IsObject(const json& j, const std::string& path) {
  if (j.is_object()) return true;
  Problem(path, "expected an object");
  return false;
}

bool DataReader::IsList(const json& j, const std::string& path) {
  if (j.is_array()) return true;
  Problem(path, "expected a list");
  return false;
}

// Whole numbers pass too, but a float holds them exactly only up to 16777216: 16777217 is read as
// 16777216.
bool DataReader::ReadNumber(const json& j, const std::string& path, float& out) {
  if (!j.is_number()) {
    Problem(path, "expected a number");
    return false;
  }
  out = j.get<float>();
  return true;
}

bool DataReader::ReadString(const json& j, const std::string& path, std::string& out) {
  if (!j.is_string()) {
    Problem(path, "expected a string");
    return false;
  }
  out = j.get<std::string>();
  return true;
}

bool DataReader::ReadNonEmptyString(const json& j, const std::string& path, std::string& out) {
  // get_ref needs a string node, so the type test has to come first. A text of one space counts as
  // not empty.
  if (!j.is_string() || j.get_ref<const std::string&>().empty()) {
    Problem(path, "expected a text that is not empty");
    return false;
  }
  out = j.get<std::string>();
  return true;
}

bool DataReader::ReadBool(const json& j, const std::string& path, bool& out) {
  if (!j.is_boolean()) {
    Problem(path, "expected true or false");
    return false;
  }
  out = j.get<bool>();
  return true;
}

bool DataReader::ReadInt(const json& j, const std::string& path, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  // Judged by how the number is written: 3 is whole, 3.0 is not. With the range 0 to 10, 11 fails
  // the range test and so does 9223372036854775808, which is caught while still unsigned.
  const bool whole = j.is_number_integer();
  // An unsigned value above the signed range is out of every range a reader asks for.
  const bool inRange = whole && !(j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) &&
                       j.get<std::int64_t>() >= lo && j.get<std::int64_t>() <= hi;
  if (!inRange) {
    Problem(path, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return false;
  }
  out = j.get<std::int64_t>();
  return true;
}

bool DataReader::ReadInt(const json& j, const std::string& path, int lo, int hi, int& out) {
  std::int64_t v = 0;
  if (!ReadInt(j, path, std::int64_t{lo}, std::int64_t{hi}, v)) return false;
  // v lies between two ints here, so the cast loses nothing.
  out = static_cast<int>(v);
  return true;
}

// A node that is not an object is reported as lacking the field as well. The pointer leads into
// `object` and lasts only as long as that node does.
const json* DataReader::Field(const json& object, const std::string& path, const char* key) {
  if (object.is_object()) {
    const auto it = object.find(key);
    if (it != object.end()) return &*it;
  }
  Problem(path, std::string("missing field '") + key + "'");
  return nullptr;
}

}  // namespace engine
