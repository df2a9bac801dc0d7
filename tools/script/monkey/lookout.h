// Looks the screen over for the monkey: what a finger could work, and which of the app's screens show.
#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"

namespace zelvo {

class Node;
class ScriptRunner;

struct LiveControl {
  /// Its own id, or else its class and the nearest id above it.
  std::string name;
  Rect bounds;
};

struct Sighting {
  /// From the top down. While a dialog shows, these are its buttons.
  std::vector<LiveControl> controls;
  /// The names of the screens and panels that hold them or a page, the innermost first.
  std::vector<std::string> screens;
  /// Touches that begin here belong to a web view.
  std::vector<Rect> pages;
  bool hasDialog = false;
  bool hasGear = false;

  bool shows(std::string_view screen) const;
  const LiveControl* find(std::string_view name) const;
};

class Lookout {
 public:
  explicit Lookout(ScriptRunner& runner) : runner_(runner) {}

  Sighting look();

 private:
  struct Kind {
    std::string name;
    bool isScreen = false;
    bool isText = false;
    bool isPage = false;
  };

  void visit(const Node& node, const Transform& parentToContent, Rect clip, const Node* listener);
  struct Seen {
    /// The node takes taps, or a text's.
    bool listens = false;
    /// How many sheets the nodes drawn above it had put down.
    std::ptrdiff_t sheetsAbove = 0;
  };
  /// Notes a node that shows in `box`: a page, a control unless a sheet above hides it, or a sheet itself.
  void see(const Node& node, const Rect& box, Seen seen);
  const Kind& kindOf(const Node& node);
  std::string controlName(const Node& node);
  void noteScreen(const Node& node);

  ScriptRunner& runner_;
  std::unordered_map<std::type_index, Kind> kinds_;
  Rect contentArea_;
  /// The large figures met so far that take touches, and whether one of them fills the screen.
  std::vector<Rect> sheets_;
  bool isCovered_ = false;
  Sighting sighting_;
};

}  // namespace zelvo
