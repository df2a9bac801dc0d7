#include "account/sample_apps.h"

#include <map>

#include "account/account.h"
#include "account/apps_list.h"
#include "base/json.h"
#include "base/text.h"
#include "base/zip.h"
#include "document/manifest.h"
#include "frame/frame.h"
#include "frame/loading_gear.h"
#include "frame/settings.h"

namespace zelvo::SampleApps {
namespace {

constexpr const char* archiveName = "assets/samples.zip";

struct Sample {
  Json document;
  std::optional<std::string> icon;
};

/// By name.
using Samples = std::map<std::string, Sample>;

/// The archive is read in memory, so no name in it ever becomes a path.
Samples readSamples(const Folders& folders) {
  const Path updated = folders.documents / "package" / archiveName;
  const auto archive = readFile(filePathExists(updated) ? updated : builtResourceFolder() / archiveName);
  Samples samples;
  for (auto& [name, bytes] : zip::uncompress(archive.value_or("")).value_or(std::vector<zip::Entry>())) {
    const auto steps = split(name, '/');
    if (steps.size() != 3 || steps[0] != "samples" || steps[1].starts_with('.')) continue;
    if (steps[2] == Manifest::fileName) samples[steps[1]].document = parseJson(bytes).value_or(Json());
    if (steps[2] == App::thumbnailName) samples[steps[1]].icon = std::move(bytes);
  }
  std::erase_if(samples, [](const auto& sample) { return !sample.second.document.is_object(); });
  return samples;
}

void furnish(App& app, const Sample& sample, const Settings& settings) {
  if (!app.storeManifest(sample.document)) return;
  if (sample.icon && writeFile(app.getFolder() / App::thumbnailName, *sample.icon)) {
    app.setIconUrl(settings.sampleIconUrl());
  }
  app.setCategoryId(stringAt(sample.document, "category_id"));
}

void install(Account& account, Samples samples, Callback done) {
  if (samples.empty()) return done();
  const auto [name, sample] = *samples.begin();
  samples.erase(samples.begin());
  account.APPSLIST.registerApp({.name = name,
                                .category = stringAt(sample.document, "category_id"),
                                .language = stringAt(sample.document, "language_id"),
                                .quiet = true},
                               account, [&account, sample = sample, samples, done](App* app) {
                                 if (app) furnish(*app, sample, account.frame.settings);
                                 install(account, samples, done);
                               });
}

}  // namespace

void loadSamples(Account& account, Lifetime lifetime, Callback done) {
  const auto gear = showLoadingGear(account.frame, account);
  install(account, readSamples(account.frame.folders),
          [&account, gear, done = guarded(lifetime, std::move(done))] {
            account.APPSLIST.save();
            if (gear) gear->hide();
            done();
          });
}

}  // namespace zelvo::SampleApps
