/*
 * Turns a row of a constant table of devices into the SystemInfo that a simulated phone reports.
 * Both functions read the same table, so a name that deviceNames() lists is one that
 * deviceProfile() accepts. The model, versions, store and screen come from the row, while the
 * processor architecture and the language are those of the machine it runs on.
 */
#include "desktop/device_profile.h"

#include <QLocale>
#include <QSysInfo>
#include <algorithm>
#include <stdexcept>

namespace zelvo {
namespace {

struct Profile {
  const char* name;
  const char* model;
  const char* hardwareId;
  const char* platformName;
  const char* platformVersion;
  const char* store;
  Size pixels;
  double insetTop = 0;
  double insetBottom = 0;
};

constexpr Profile profiles[] = {
    {"android", "Android phone", "generic", "Android", "13", "google", {1080, 2160}},
    {"iphone", "iPhone", "iPhone13,2", "iPhone OS", "16.4", "apple", {1170, 2532}, 141, 102},
    {"ipad", "iPad", "iPad7,5", "iPhone OS", "16.4", "apple", {1536, 2048}},
};

}  // namespace

std::vector<std::string> deviceNames() {
  std::vector<std::string> names;
  for (const Profile& profile : profiles) names.emplace_back(profile.name);
  return names;
}

SystemInfo deviceProfile(const std::string& name) {
  // Name is projected as a const char*, and comparing that with a std::string compares the text,
  // not the addresses.
  const auto* profile = std::ranges::find(profiles, name, &Profile::name);
  if (profile == std::end(profiles)) throw std::invalid_argument("no device is named " + name);
  // The C locale names no language, so none is reported for it.
  const QLocale::Language language = QLocale::system().language();
  return {.model = profile->model,
          .hardwareId = profile->hardwareId,
          .architecture = QSysInfo::currentCpuArchitecture().toStdString(),
          .platformName = profile->platformName,
          .platformVersion = profile->platformVersion,
          .targetAppStore = profile->store,
          .language = language == QLocale::C ? "" : QLocale::languageToCode(language).toStdString(),
          .screenPixels = profile->pixels,
          .safeInsetTop = profile->insetTop,
          .safeInsetBottom = profile->insetBottom};
}

}  // namespace zelvo
