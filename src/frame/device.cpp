#include "frame/device.h"

#include <algorithm>
#include <cstdio>

#include "base/data_table.h"
#include "base/folders.h"
#include "base/json.h"
#include "base/random.h"
#include "engine/platform.h"
#include "frame/metrics.h"

namespace zelvo {
namespace {

constexpr double tallRatio = 1.5;
constexpr double phoneKeyboardHeight = 548;
constexpr double iPadKeyboardHeight = 215;
constexpr std::string_view coarseScreens[] = {"iPad1", "iPad2",   "iPod1",  "iPod2",
                                              "iPod3", "iPhone1", "iPhone2"};

bool hasCoarseScreen(std::string_view hardwareId) {
  return std::ranges::any_of(coarseScreens, [&](auto start) { return hardwareId.starts_with(start); });
}

std::string makeId() {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string id = "xxxxxxxx-xxxx-yxxx-yxxx-xxxxxxxxxxxx";
  for (char& place : id) {
    if (place != '-') place = digits[place == 'x' ? randomInt(0, 15) : randomInt(8, 11)];
  }
  return id;
}

}  // namespace

Release releaseOf(const SystemInfo& info) {
  Release release;
  std::sscanf(info.platformVersion.c_str(), "%4d%*c%4d", &release.first, &release.second);
  return release;
}

Device::Device(const SystemInfo& info, const Metrics& metrics)
    : isApple(isAppleModel(info.model)),
      is_iPad(info.model.starts_with("iPad")),
      isAndroid(!isApple),
      isSimulator(info.environment == "simulator"),
      isTall(info.screenPixels.height > info.screenPixels.width * tallRatio),
      isRetinaDisplay(!isSimulator && !hasCoarseScreen(info.hardwareId)),
      keyboardHeight(is_iPad ? iPadKeyboardHeight : phoneKeyboardHeight + 2 * metrics.safeAreaHeightFactor) {}

std::string udid(const Folders& folders, FileService& files) {
  const DataTable store(folders.documents / "udid.txt", DataTable::Form::Scrambled, files);
  if (const auto stored = stringAt(store.load().value_or(Json()), "id")) return *stored;
  std::string id = makeId();
  store.save({{"id", id}});
  return id;
}

}  // namespace zelvo
