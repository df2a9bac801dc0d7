/*
 * Spoils a string in one to four rounds, each of which looks at the text afresh and changes it as
 * JSON, as a form or as plain bytes. JSON changes work on a parsed tree and are written back as
 * text, while the other two edit the string in place. Every choice draws on random_, so the same
 * seed and the same calls in the same order give the same results.
 */
#include "fuzz/mutator.h"

#include "base/json.h"
#include "base/text.h"

namespace zelvo {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t mostChanges = 4;
/// One change in this many ignores the input's structure.
constexpr std::size_t rawChangeOdds = 8;
/// Lengths and offsets lie near the ends of a file.
constexpr std::size_t headLength = 256;

// None is a web address, so that no run can reach another machine.
constexpr std::string_view oddTexts[] = {"",
                                         " ",
                                         "nil",
                                         "-1",
                                         "0",
                                         "99999999999999999999",
                                         "2147483648",
                                         "1e999",
                                         ".",
                                         "..",
                                         "../../escaped",
                                         "/etc/passwd",
                                         "file:///etc/passwd",
                                         "a/manifest.json",
                                         "%",
                                         "%n{}",
                                         "\0"sv,
                                         "\r\n",
                                         "\xff\xc3",
                                         "\U0001F600",
                                         "' OR 1=1 --",
                                         "</script><script>"};
constexpr std::string_view oddValues[] = {"null",
                                          "true",
                                          "false",
                                          "0",
                                          "-1",
                                          "0.5",
                                          "16",
                                          "2147483647",
                                          "-2147483649",
                                          "9223372036854775807",
                                          "-9000000000000000000",
                                          "1e308",
                                          "[]",
                                          "{}",
                                          "[null]",
                                          "[[]]",
                                          "[{}]"};
// The literals that begin with a zero byte need the sv suffix: without it, the view would end at
// that byte and be empty.
constexpr std::string_view oddFields[] = {"\0\0\0\0"sv, "\xff\xff\xff\xff", "\xff\xff\xff\x7f", "\x7f\xff",
                                          "\0\1"sv};

// Lists the value itself and then everything inside it, so the list is never empty. The pointers
// lead into the tree and hold only until one of its containers is changed.
void collect(Json& value, std::vector<Json*>& values) {
  values.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& child : value) collect(child, values);
}

std::vector<Json*> valuesIn(Json& root) {
  std::vector<Json*> values;
  collect(root, values);
  return values;
}

}  // namespace

std::string Mutator::mutate(std::string bytes, const std::string& donor) {
  for (std::size_t left = 1 + below(mostChanges); left > 0; --left) {
    // Parsed again in each round, because the round before may have broken the JSON.
    auto json = parseJson(bytes);
    const bool raw = below(rawChangeOdds) == 0;
    if (!raw && json) {
      // A donor that isn't JSON is replaced by a null value, so there is always something to
      // graft.
      mutateJson(*json, parseJson(donor).value_or(Json()));
      bytes = toJsonText(*json);
    } else if (!raw && bytes.find('&') < headLength && bytes.find('=') < bytes.find('&') && below(2) == 0) {
      mutateForm(bytes);
    } else {
      mutateBytes(bytes, donor);
    }
  }
  return bytes;
}

std::string Mutator::oddText() {
  // One time in ten it is a row of nines, from 1 to 8192 of them, doubling in length at each step.
  return below(10) == 0 ? std::string(std::size_t{1} << below(14), '9') : std::string(pick(oddTexts));
}

Json Mutator::oddValue() {
  return below(2) == 0 ? Json(oddText()) : Json::parse(pick(oddValues));
}

// One change to one value, chosen evenly from the whole tree, root included. The donor is taken by
// value, so the grafts point into a copy that lasts as long as the call.
void Mutator::mutateJson(Json& root, Json donor) {
  const auto values = valuesIn(root), grafts = valuesIn(donor);
  Json& value = *pick(values);
  const Json& graft = *pick(grafts);
  switch (below(4)) {
    case 0: value = graft; break;
    case 1:
      if (value.is_array()) {
        // The element is copied before it is added, since growing the array may move the one it
        // came from.
        value.push_back(value.empty() ? graft : Json(pick(value)));
      } else if (value.is_object() && graft.is_object()) {
        value.update(graft);
      } else {
        value = Json::array({value});
      }
      break;
    case 2:
      // A plain value or an empty container has nothing to erase and gets an odd value instead.
      if (value.is_structured() && !value.empty()) {
        value.erase(std::next(value.begin(), static_cast<std::ptrdiff_t>(below(value.size()))));
        break;
      }
      [[fallthrough]];
    default: value = oddValue();
  }
}

void Mutator::mutateForm(std::string& bytes) {
  // Looks backwards from a random place for the start of a value. In "a=1&b=2" the place is 1 to
  // 6: from 1 to 4 it finds the first value, from 5 or 6 the second.
  const std::size_t equals =
      bytes.rfind('=', below(std::min(bytes.find_last_of('='), 2 * headLength) + 1) + 1);
  if (equals == std::string::npos) return;
  const std::size_t end = std::min(bytes.find_first_of("&\n", equals), bytes.size());
  bytes.replace(equals + 1, end - equals - 1, urlEscape(oddText()));
}

void Mutator::mutateBytes(std::string& bytes, const std::string& donor) {
  // The three places are at most 512 bytes from the start, equally far from the end, or anywhere.
  // None lies beyond the size, which erase, insert and replace would answer with an exception. At
  // exactly the size, replacing appends.
  const std::size_t near = below(std::min(bytes.size(), 2 * headLength) + 1);
  const std::size_t places[] = {near, bytes.size() - near, below(bytes.size() + 1)};
  const std::size_t at = pick(places), length = 1 + below(32);
  const std::string_view field = pick(oddFields);
  switch (below(8)) {
    // One time in four everything after the place goes, as in a file that was cut off.
    case 0: bytes.erase(at, below(4) == 0 ? std::string::npos : length); break;
    case 1: bytes.insert(at, oddText()); break;
    case 2: bytes.insert(at, donor.substr(below(donor.size() + 1), length)); break;
    case 3: bytes.replace(at, field.size(), field); break;
    default: bytes.replace(at, 1, 1, static_cast<char>(random_()));
  }
}

}  // namespace zelvo
