// The document of one app: its general attributes and the 15 slots of its home menu, counted from 1.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/files.h"
#include "document/image_data.h"
#include "document/link.h"

namespace zelvo {

enum class MenuType { List, Grid, Tabs, LeftPanel };
/// Where the app colour goes.
enum class ColorSchemaOption { Bar, Icons };

/// The stored name: "list", "grid", "tabs" or "left_panel".
std::string_view nameOf(MenuType type);

class Manifest : public StoredObject {
 public:
  static constexpr int slotCount = 15;
  static constexpr const char* fileName = "manifest.json";
  static constexpr Color defaultColor = Color::hex(0xC0206E);

  enum class Attribute {
    IconName,
    CreatedBy,
    Description,
    Category,
    CategoryId,
    Language,
    LanguageId,
    HexColorSchema,
    ColorSchemaOption,
    Splash,
    BackgroundImage,
    BrandingLogo,
    MenuType,
  };
  enum class Defaults { WhereAbsent, Everywhere };

  /// Vacant slots and the default attributes.
  Manifest();
  explicit Manifest(const Json& stored);

  /// Nothing when the file is missing or can't be read, which comes to the same.
  static std::optional<Manifest> load(const Path& file);
  [[nodiscard]] WriteResult save(const Path& file) const;

  /// Nothing, or a value beyond the attribute's limits, removes the attribute and answers false.
  bool putAttribute(Attribute attribute, const FieldValue& value);
  FieldValue getAttribute(Attribute attribute) const;
  void clearAttribute(Attribute attribute) { putAttribute(attribute, {}); }
  /// Puts back what `getAttribute` answered earlier, as it was, even where that breaks the limits.
  void restoreAttribute(Attribute attribute, FieldValue earlier);
  void setDefaults(Defaults where = Defaults::WhereAbsent);

  /// These three answer the default when the attribute is absent or makes no sense.
  Color appColor() const;
  MenuType menuType() const;
  ColorSchemaOption colorSchemaOption() const;
  void setAppColor(Color color) { putAttribute(Attribute::HexColorSchema, toHex(color)); }
  void setMenuType(MenuType type);
  void setColorSchemaOption(ColorSchemaOption option);

  std::optional<ImageData> backgroundImage() const;
  /// The picture must have been uploaded.
  void setBackgroundImage(const std::optional<ImageData>& image);

  /// Null for a vacant slot.
  Link* getLink(int slot);
  const Link* getLink(int slot) const;
  /// The filled slots, in order: `for (const auto& [slot, link] : manifest.getLinks())`.
  std::map<int, Link*> getLinks();
  std::map<int, const Link*> getLinks() const;
  const Link* getFirstDefinedLink() const;
  void setLink(Link link, int slot) { slots_.at(slot - 1) = {std::move(link)}; }
  void clearLink(int slot) { slots_.at(slot - 1) = {}; }
  /// Takes the entry out of one slot and inserts it at the other; the entries between move up or down.
  void moveLink(int from, int to);

  bool linksEmpty() const { return getNumLinks() == 0; }
  int getNumLinks() const { return static_cast<int>(getLinks().size()); }
  /// The slots whose content has a web address.
  int getWebNumLinks() const;
  /// The ordered pairs of slots that have the same glyph.
  int getSameIconNum() const;

  Json toJson() const override;
  bool matches(const Json& stored) const override;

 private:
  /// Vacant, a link, or what another writer put there that isn't a link. That stays as it came, and moves
  /// with its slot, until the user fills or clears the slot.
  struct Slot {
    std::optional<Link> link;
    std::optional<FieldValue> unread;
  };

  /// The end of the slots that are stored.
  std::vector<Slot>::const_iterator storedEnd() const;

  /// Entries beyond the last slot, which a document from elsewhere may have, are only carried along.
  std::vector<Slot> slots_;
  /// How many entries "links" had as it was read. Another writer may have stored fewer than the slots.
  std::size_t storedLength_ = slotCount;
};

}  // namespace zelvo
