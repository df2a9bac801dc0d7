/*
 * Holds the attributes and menu slots of one document, and carries entries it can't read as links
 * from the stored JSON back into it. Attributes go by a table that gives each its key, default and
 * limits. Slots live in `slots_`, which the constructor pads to at least `slotCount`. `storedEnd`
 * decides how many of them are written. `toJson` and `matches` both depend on it and must treat a
 * slot alike, or a comparison would disagree with what is stored.
 */
#include "document/manifest.h"

#include <algorithm>
#include <utility>

#include "base/data_table.h"
#include "base/json.h"
#include "document/enum_names.h"
#include "document/positions.h"

namespace zelvo {
namespace {

struct AttributeRule {
  std::string_view key;
  const char* defaultValue = nullptr;
  Constraints constraints;
};

/// In the order of `Manifest::Attribute`.
constexpr AttributeRule attributeRules[] = {
    {.key = "icon_name", .constraints = {.minLength = 1, .maxLength = 13}},
    {.key = "created_by", .constraints = {.minLength = 1, .maxLength = 22}},
    {.key = "description", .constraints = {.minLength = 1, .maxLength = 400}},
    {"category"},
    {"category_id"},
    {"language"},
    {"language_id"},
    {"hex_color_schema", "C0206E"},
    {"color_schema_option", "bar"},
    {"splash", "default"},
    {"background_image", "default"},
    {"branding_logo", "default"},
    {"menu_type", "grid"},
};

// One name for each enumerator, in the order of the enum. Documents hold these names, so after a
// change here an older one would no longer be found, and `menuType` would answer Grid.
constexpr EnumNames<MenuType::LeftPanel> menuTypeNames{"list", "grid", "tabs", "left_panel"};
constexpr EnumNames<ColorSchemaOption::Icons> colorSchemaOptionNames{"bar", "icons"};

// The enumerator itself is the index: MenuType is 12 and finds the thirteenth row, "menu_type". An
// attribute added to the enum needs its row at the same place, or the ones after it get the wrong
// key.
const AttributeRule& ruleOf(Manifest::Attribute attribute) {
  return attributeRules[static_cast<std::size_t>(attribute)];
}

template <class Owner>
auto filledSlots(Owner& manifest) {
  std::map<int, decltype(manifest.getLink(1))> links;
  for (int slot = 1; slot <= Manifest::slotCount; ++slot) {
    if (auto* link = manifest.getLink(slot)) links.emplace(slot, link);
  }
  return links;
}

}  // namespace

std::string_view nameOf(MenuType type) {
  return menuTypeNames[type];
}

Manifest::Manifest() : Manifest(Json()) {}

Manifest::Manifest(const Json& stored) : StoredObject(stored, {"links"}) {
  if (tag().empty()) setTag("Manifest");
  setDefaults();
  for (const Json& entry : arrayAt(stored, "links")) {
    Slot slot{Link::read(entry)};
    if (!slot.link && entry != "empty") slot.unread = FieldValue::fromJson(entry);
    slots_.push_back(std::move(slot));
  }
  // Noted before the padding, so that a list of 4 entries is still known as 4 when `slots_` has
  // 15. A list of 20 keeps all 20, and where "links" isn't a list the length stays at 15.
  if (memberAt(stored, "links").is_array()) storedLength_ = slots_.size();
  if (std::ssize(slots_) < slotCount) slots_.resize(slotCount);
}

std::optional<Manifest> Manifest::load(const Path& file) {
  const auto stored = DataTable(file).load();
  return stored && stored->is_object() ? std::optional(Manifest(*stored)) : std::nullopt;
}

WriteResult Manifest::save(const Path& file) const {
  return DataTable(file).saveNow(toJson());
}

bool Manifest::putAttribute(Attribute attribute, const FieldValue& value) {
  const AttributeRule& rule = ruleOf(attribute);
  const bool accepted = value && !rule.constraints.firstFailureOfValue(value.json());
  // A refused value also removes the earlier one: an icon name of length 14 is beyond the limit of
  // 13 and leaves none. To be able to go back, take `getAttribute` first and hand its answer to
  // `restoreAttribute`.
  setMember(rule.key, accepted ? value : FieldValue());
  return accepted;
}

FieldValue Manifest::getAttribute(Attribute attribute) const {
  return member(ruleOf(attribute).key);
}

void Manifest::restoreAttribute(Attribute attribute, FieldValue earlier) {
  setMember(ruleOf(attribute).key, std::move(earlier));
}

void Manifest::setDefaults(Defaults where) {
  for (const AttributeRule& rule : attributeRules) {
    if (!rule.defaultValue) continue;
    if (where == Defaults::Everywhere || !hasMember(rule.key)) setMember(rule.key, rule.defaultValue);
  }
}

Color Manifest::appColor() const {
  // `defaultColor` is the same colour as the default in the table, so a value that can't be read
  // looks like a new document. Change the two together.
  return hex2rgb(getAttribute(Attribute::HexColorSchema).text()).value_or(defaultColor);
}

MenuType Manifest::menuType() const {
  return menuTypeNames.find(getAttribute(Attribute::MenuType).text()).value_or(MenuType::Grid);
}

void Manifest::setMenuType(MenuType type) {
  putAttribute(Attribute::MenuType, std::string(nameOf(type)));
}

ColorSchemaOption Manifest::colorSchemaOption() const {
  const std::string name = getAttribute(Attribute::ColorSchemaOption).text();
  return colorSchemaOptionNames.find(name).value_or(ColorSchemaOption::Bar);
}

void Manifest::setColorSchemaOption(ColorSchemaOption option) {
  putAttribute(Attribute::ColorSchemaOption, std::string(colorSchemaOptionNames[option]));
}

std::optional<ImageData> Manifest::backgroundImage() const {
  return ImageData::read(getAttribute(Attribute::BackgroundImage).json());
}

void Manifest::setBackgroundImage(const std::optional<ImageData>& image) {
  // No picture means no attribute, rather than "default". That comes back when the document is
  // next read and its absent defaults are set.
  putAttribute(Attribute::BackgroundImage, image ? FieldValue::fromJson(image->toJson()) : FieldValue());
}

const Link* Manifest::getLink(int slot) const {
  // The range is checked before the index, so slot 0 or 16 answers null, and entries beyond the
  // last slot can't be reached.
  return slot >= 1 && slot <= slotCount && slots_[slot - 1].link ? &*slots_[slot - 1].link : nullptr;
}

Link* Manifest::getLink(int slot) {
  return const_cast<Link*>(std::as_const(*this).getLink(slot));
}

std::map<int, Link*> Manifest::getLinks() {
  return filledSlots(*this);
}

std::map<int, const Link*> Manifest::getLinks() const {
  return filledSlots(*this);
}

const Link* Manifest::getFirstDefinedLink() const {
  const auto links = getLinks();
  return links.empty() ? nullptr : links.begin()->second;
}

void Manifest::moveLink(int from, int to) {
  positions::move(slots_, from, to);
}

int Manifest::getWebNumLinks() const {
  int count = 0;
  for (const auto& [slot, link] : getLinks()) {
    if (link->getValue() && link->getValue()->getAttribute(FieldKey::Url)) ++count;
  }
  return count;
}

int Manifest::getSameIconNum() const {
  std::map<std::string, int> earlierUses;
  int pairs = 0;
  for (const auto& [slot, link] : getLinks()) {
    // Each slot forms two ordered pairs with every earlier slot of the same icon, so three alike
    // add 0, 2 and 4, which makes 6.
    if (const auto icon = link->icon()) pairs += 2 * earlierUses[icon->value]++;
  }
  return pairs;
}

std::vector<Manifest::Slot>::const_iterator Manifest::storedEnd() const {
  // A shorter list from elsewhere stays as short, but for the slots that the user has filled since.
  const auto isVacant = [](const Slot& slot) { return !slot.link && !slot.unread; };
  // Points just past the last slot that isn't vacant. A list read with 4 entries is stored with 7
  // once slot 7 is filled, the vacant ones between as "empty", and with 4 again when that slot is
  // cleared.
  const auto filled = std::find_if_not(slots_.rbegin(), slots_.rend(), isVacant).base();
  return std::max(filled, slots_.begin() + static_cast<std::ptrdiff_t>(storedLength_));
}

Json Manifest::toJson() const {
  Json stored = StoredObject::toJson();
  const auto end = storedEnd();
  Json& links = stored["links"] = Json::array();
  for (auto slot = slots_.begin(); slot != end; ++slot) {
    // Not one conditional: with the unread entry's const JSON for a branch, it would copy the link's JSON,
    // which may hold thousands of rows, rather than move it.
    if (slot->link) {
      links.push_back(slot->link->toJson());
    } else {
      links.push_back(slot->unread ? slot->unread->json() : Json("empty"));
    }
  }
  return stored;
}

bool Manifest::matches(const Json& stored) const {
  static constexpr std::string_view written[] = {"links"};
  if (!membersMatch(stored, written)) return false;
  const Json& links = stored.at("links");
  const auto end = storedEnd();
  // The lengths are compared first, so that `entry` can't run past the end of `links` in the loop.
  if (!links.is_array() || std::cmp_not_equal(links.size(), end - slots_.begin())) return false;
  auto entry = links.begin();
  for (auto slot = slots_.begin(); slot != end; ++slot, ++entry) {
    // The same three cases, in the same order, as `toJson` writes.
    const bool same = slot->link     ? slot->link->matches(*entry)
                      : slot->unread ? slot->unread->json() == *entry
                                     : *entry == "empty";
    if (!same) return false;
  }
  return true;
}

}  // namespace zelvo
