// The benches: small entry points that each build one screen, widget, overlay or data operation by itself, so
// that a developer can look at it. Nothing in the app reaches them.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace zelvo {

class Workbench;

struct Bench {
  /// What stands ready when a bench begins.
  enum class Needs {
    Nothing,
    /// Its prints are shown on the screen as well.
    Console,
    /// The first app of the list is selected, and its document open.
    App,
    AppAndConsole,
  };

  std::string_view name;
  std::string_view summary;
  void (*run)(Workbench&);
  Needs needs = Needs::Nothing;
};

// Each theme has its rows in a file of benches/.
std::span<const Bench> dataBenches();
std::span<const Bench> screenBenches();
std::span<const Bench> overlayBenches();
std::span<const Bench> inputBenches();
std::span<const Bench> widgetBenches();
std::span<const Bench> platformBenches();

inline constexpr std::array benchThemes{dataBenches,  screenBenches, overlayBenches,
                                        inputBenches, widgetBenches, platformBenches};

/// Theme after theme.
std::vector<Bench> allBenches();

}  // namespace zelvo
