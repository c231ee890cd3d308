/*
 * Turns the name and portrait documents into lists, adding faults to the caller's problems instead
 * of stopping at the first. Both readers go through ReadList, which holds names to the same rule
 * KeptName applies to typed ones.
 */
#include "crime/Characters.h"

namespace kolvrane {

namespace {

using engine::IndexPath;
using nlohmann::json;

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trimmed(const std::string& s) {
  std::size_t from = 0, to = s.size();
  while (from < to && Blank(s[from])) ++from;
  while (to > from && Blank(s[to - 1])) --to;
  // A text of blanks only ends with from equal to to and gives an empty string.
  return s.substr(from, to - from);
}

// The texts of one list, which must have `count` entries (or at least one where count is 0).
std::vector<std::string> ReadList(engine::DataReader& r, const json& doc, const char* key, std::size_t count,
                                  bool names) {
  std::vector<std::string> out;
  const json* list = r.Field(doc, "", key);
  if (!list || !r.IsList(*list, key)) return out;
  // A wrong count is reported but reading goes on, so faults in single entries surface in the same
  // pass.
  if (count > 0 && list->size() != count)
    r.Problem(key, "holds " + std::to_string(list->size()) + " entries, not " + std::to_string(count));
  if (count == 0 && list->empty()) r.Problem(key, "is empty");
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::string s;
    // A rejected entry is skipped, which shifts later ones down; positions match the document only
    // when there were no problems.
    if (!r.ReadNonEmptyString((*list)[i], IndexPath(key, i), s)) continue;
    if (names && KeptName(s) != s)
      r.Problem(IndexPath(key, i), "\"" + s + "\" is not a name as the game keeps one (no surrounding blanks, at most " +
                                       std::to_string(kMaxNameLength) + " characters)");
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace

std::string KeptName(const std::string& typed) {
  std::string s = Trimmed(typed);
  // Characters, not bytes: a cut never splits one.
  std::size_t characters = 0, at = 0;
  while (at < s.size()) {
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so only other bytes are counted.
    // The loop breaks at the start of the 21st character: 21 two-byte letters are cut to 40 bytes.
    if ((static_cast<unsigned char>(s[at]) & 0xC0) != 0x80 && characters++ == kMaxNameLength) break;
    ++at;
  }
  s.resize(at);
  // The cut can expose a blank: 19 letters, a space and more letters leave 20 characters, trimmed
  // here to 19.
  return Trimmed(s);
}

NameLists ReadNameLists(const engine::DataFile& file, std::vector<std::string>& problems) {
  engine::DataReader r(file.name, problems);
  NameLists lists;
  if (!r.Record(file.doc, "", {"firstNames", "lastNames"})) return lists;
  lists.first = ReadList(r, file.doc, "firstNames", kFirstNameCount, true);
  lists.last = ReadList(r, file.doc, "lastNames", kLastNameCount, true);
  return lists;
}

PortraitLists ReadPortraitLists(const engine::DataFile& file, std::vector<std::string>& problems) {
  engine::DataReader r(file.name, problems);
  PortraitLists lists;
  if (!r.Record(file.doc, "", {"normal", "special", "dice"})) return lists;
  // The expected sizes come from the set rows, 20 normal and 9 special, so a changed portrait
  // count needs a matching document.
  for (const CharacterSetRow& set : kCharacterSets)
    lists.sets[SetIndex(set.id)] =
        ReadList(r, file.doc, set.content, static_cast<std::size_t>(set.portraits), false);
  lists.dice = ReadList(r, file.doc, "dice", 0, false);
  return lists;
}

}  // namespace kolvrane
