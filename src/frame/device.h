// What kind of device the app runs on, and the id by which the backend knows this installation.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace zelvo {

class FileService;
struct Folders;
struct Metrics;
struct SystemInfo;

constexpr bool isAppleModel(std::string_view model) {
  return model.starts_with("iP");
}

/// The major and minor numbers of a system's version. One that can't be read is 0.
using Release = std::pair<int, int>;
Release releaseOf(const SystemInfo& info);

struct Device {
  Device(const SystemInfo& info, const Metrics& metrics);

  bool isApple;
  bool is_iPad;
  bool isAndroid;
  bool isSimulator;
  bool isTall;
  bool isRetinaDisplay;
  /// How much of the screen the keyboard is taken to cover, in content units.
  double keyboardHeight;
};

/// The device id, made and stored the first time that it is asked for.
std::string udid(const Folders& folders, FileService& files);

}  // namespace zelvo
