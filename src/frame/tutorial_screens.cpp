/*
 * Turns the tutorial's JSON into a TutorialTable. A screen is built in layers: the defaults of
 * TutorialScreen, then the shared record that its "like" names, then its own record, where a later
 * layer replaces just the fields it has. The steps are read after the screens, because each name
 * in them is checked against the screens already in the table. Faults come out as exceptions, so a
 * caller gets a whole table or none.
 */
#include "frame/tutorial_screens.h"

#include <stdexcept>

#include "base/json.h"
#include "frame/asset_table.h"

namespace zelvo {
namespace {

// Strict, unlike anchorNamed: a name outside these three throws instead of falling back to a
// default.
TutorialScreen::Place placeNamed(const std::string& name) {
  if (name == "Top") return TutorialScreen::Place::Top;
  if (name == "Bottom") return TutorialScreen::Place::Bottom;
  if (name == "Center") return TutorialScreen::Place::Center;
  throw std::runtime_error("no picture is placed by " + name);
}

/// A reference point: the middle of an edge, or of the whole for "Center" and anything else.
Anchor anchorNamed(const std::string& name) {
  if (name == "Left") return anchors::left;
  if (name == "Right") return anchors::right;
  if (name == "Top") return anchors::top;
  if (name == "Bottom") return anchors::bottom;
  return anchors::center;
}

Point pointOf(const Json& point) {
  return {point.at("x").get<double>(), point.at("y").get<double>()};
}

/// [x, y, width, height].
Rect rectOf(const Json& rect) {
  return {rect.at(0).get<double>(), rect.at(1).get<double>(), rect.at(2).get<double>(),
          rect.at(3).get<double>()};
}

/// Sets the fields that the record names over those the screen has.
void takeFields(TutorialScreen& screen, const Json& record) {
  // A key that is absent leaves the field as the earlier layer set it. One that is present with a
  // value other than a string throws.
  const auto text = [&](const char* key, std::string& field) {
    if (record.contains(key)) field = record.at(key).get<std::string>();
  };
  text("image", screen.image);
  text("label", screen.label);
  text("message", screen.message);
  text("control", screen.control);
  text("example", screen.example);
  if (record.contains("imageAlpha")) screen.imageAlpha = record.at("imageAlpha").get<double>();
  if (record.contains("imageReferencePoint")) {
    screen.imageReferencePoint = placeNamed(record.at("imageReferencePoint").get<std::string>());
  }
  if (record.contains("labelCoordinates")) screen.labelCoordinates = pointOf(record.at("labelCoordinates"));
  if (record.contains("messageCoordinates")) {
    screen.messageCoordinates = pointOf(record.at("messageCoordinates"));
  }
  if (record.contains("labelReferencePoint")) {
    screen.labelReferencePoint = anchorNamed(record.at("labelReferencePoint").get<std::string>());
  }
  if (record.contains("messageReferencePoint")) {
    screen.messageReferencePoint = anchorNamed(record.at("messageReferencePoint").get<std::string>());
  }
  if (record.contains("spotCoordinates")) screen.spotCoordinates = rectOf(record.at("spotCoordinates"));
  if (record.contains("spot")) {
    // Anything but "Round" gives a box. Writing "Box" still matters in a screen whose shared
    // record says "Round", as it sets the spot back.
    screen.spot = record.at("spot").get<std::string>() == "Round" ? TutorialScreen::Spot::Round
                                                                  : TutorialScreen::Spot::Box;
  }
  // Replaced as a whole: a record can't change the width alone and keep the other three numbers.
  if (record.contains("part")) screen.part = rectOf(record.at("part"));
}

TutorialTable tableOf(const Json& json) {
  TutorialTable table;
  const Json& shared = json.at("shared");
  for (const auto& [name, record] : json.at("screens").items()) {
    TutorialScreen screen;
    // One level deep: a "like" inside the shared record isn't followed. A name that "shared" lacks
    // makes at() throw.
    if (record.contains("like")) takeFields(screen, shared.at(record.at("like").get<std::string>()));
    takeFields(screen, record);
    // Done after both layers, so the screen's own name serves as the message key only when neither
    // of them gave one.
    if (screen.message.empty()) screen.message = name;
    table.screens.emplace(name, std::move(screen));
  }
  for (const auto& [step, names] : json.at("steps").items()) {
    for (const auto& name : names) {
      // Caught here, a misspelt name stops the reading instead of coming up when the step is
      // played.
      if (!table.screens.contains(name.get<std::string>())) {
        throw std::runtime_error("the step " + step + " names no screen " + name.get<std::string>());
      }
    }
    table.steps.emplace(step, names.get<std::vector<std::string>>());
  }
  return table;
}

}  // namespace

TutorialTable readTutorialTable(const Path& resourceFolder) {
  const Path file = resourceFolder / "assets/tutorial.json";
  try {
    return tableOf(readAssetTable(file));
  } catch (const Json::exception& fault) {
    // Adds the file's path, which the JSON library's message doesn't hold. The runtime errors
    // thrown above aren't JSON exceptions and pass through unchanged.
    throw std::runtime_error(file.string() + ": " + fault.what());
  }
}

}  // namespace zelvo
