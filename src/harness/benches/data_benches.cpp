// The benches of the document and the backend. They have nothing to show but what they print.
#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "account/apps_list.h"
#include "base/json.h"
#include "base/random.h"
#include "base/text.h"
#include "base/zip.h"
#include "document/list_record.h"
#include "document/manifest_controller.h"
#include "document/template_parameters.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "harness/bench.h"
#include "harness/sample_data.h"
#include "harness/workbench.h"

namespace zelvo {
namespace {

constexpr std::time_t earlierDay = 1387278000;
// This is 86400 seconds after earlierDay, so the two dates in the sorting bench are exactly one
// day apart.
constexpr std::time_t laterDay = 1387364400;
constexpr std::time_t eventTime = 28800;
constexpr Size iconSize{400, 400};
constexpr Duration iconSaveDelay = 300ms;

/// Null when the object or the array has nothing under that key.
const Json* counterpart(const Json& table, const std::string& key) {
  // The key is looked for first because [] on a constant object must not be given a key that it
  // lacks.
  if (table.is_object()) return table.contains(key) ? &table[key] : nullptr;
  // items() names the elements of an array by their index as text, so "2" is turned back into 2
  // here. Text that is no number, or an index past the end, gives null: in an array of two, "2"
  // has no counterpart.
  const auto index = parseInteger(key);
  return index && *index >= 0 && *index < std::ssize(table) ? &table[*index] : nullptr;
}

std::string difference(const std::string& key, const Json& value, const Json* other) {
  if (!other) return key + " key is not found in obj2";
  return fmt::format("{} {} {}", key, toJsonText(value), toJsonText(*other));
}

/// Stops at the first difference. What only `second` holds isn't looked at.
bool compareDeeply(Workbench& bench, const Json& first, const Json& second) {
  for (const auto& [key, value] : first.items()) {
    const Json* other = counterpart(second, key);
    if (other && value.is_structured() && other->is_structured()) {
      if (!compareDeeply(bench, value, *other)) return false;
    } else if (!other || *other != value) {
      bench.print("Comparison failled, diferencen found in key=" + difference(key, value, other));
      return false;
    }
  }
  return true;
}

void testPreProcessing(Workbench& bench) {
  bench.print("Finding differences");
  // Taken before the pre-processing, so that both comparisons below measure against the document
  // as it stood at the start.
  const Json document = bench.document.getManifest().toJson();
  Manifest copy = bench.document.preProcessManifest();
  const Json processed = copy.toJson();
  for (const auto& [key, value] : document.items()) {
    const Json* other = counterpart(processed, key);
    if (other && value.is_structured() && other->is_structured()) {
      // The answer is dropped on purpose of the survey: this loop goes on to the next key, and so
      // prints up to one difference for each top-level key. The final comparison stops at its
      // first.
      compareDeeply(bench, value, *other);
    } else if (!other || *other != value) {
      bench.print("Diferencen found in key=" + difference(key, value, other));
    }
  }

  // Parses the copy in place. The round trip counts as successful when nothing of the original has
  // been lost or changed; keys that the copy has gained go unnoticed.
  ManifestController::parseManifest(copy);
  bench.print("comparing final result");
  const bool isSame = compareDeeply(bench, document, copy.toJson());
  bench.print(isSame ? "Encoding and parsing successful" : "Encoding and parsing failled");
}

void testManifestMoveAndDelete(Workbench& bench) {
  Manifest manifest;
  const auto put = [&](const char* label, int slot) {
    Link link;
    link.setLabel(label);
    manifest.setLink(std::move(link), slot);
  };
  // Expects null from the slot that was left and a link with the given label in the other. It
  // throws, so the links are printed at the end only if both checks have passed.
  const auto check = [&](int vacant, int filled, const char* label) {
    const Link* link = manifest.getLink(filled);
    if (manifest.getLink(vacant) || !link || link->label() != label) throw std::logic_error("WRONG");
  };

  put("link1", 1);
  manifest.moveLink(1, 3);
  check(1, 3, "link1");
  // Empties the slot that link1 was moved to, so the second check finds 3 vacant and link2 in 4.
  manifest.clearLink(3);
  put("link2", 4);
  check(3, 4, "link2");
  bench.print(toJsonText(manifest.toJson().at("links")));
}

void sorting(Workbench& bench) {
  const TemplateEntry& entry = *TemplateParameters::entry("List_Events");
  const auto event = [](const char* title, std::time_t date) {
    return ListRecord::read(
        {{"_class", "Record_List_Events"}, {"date", date}, {"time", eventTime}, {"title", title}});
  };
  // Starts out of order, with the later day first and the two events side by side, so that sorting
  // has to move rows.
  std::vector records{ListRecord::header(entry, laterDay), event("1", laterDay), event("2", earlierDay),
                      ListRecord::header(entry, earlierDay)};
  const auto printAll = [&](const char* heading) {
    bench.print(heading);
    for (const ListRecord& record : records) bench.print(toJsonText(record.toJson()));
  };

  printAll("Before:");
  std::ranges::sort(records, {}, [](const ListRecord& record) {
    // Orders by date and then by time. A field without a number counts as 0, so a row that has a
    // date but no time comes before the events of its day: (1387278000, 0) precedes (1387278000,
    // 28800). Rows with equal pairs may end up in either order, since this sort isn't stable.
    const auto number = [&](FieldKey key) { return record.getAttribute(key).asNumber().value_or(0); };
    return std::pair(number(FieldKey::Date), number(FieldKey::Time));
  });
  printAll("After:");
}

/// The new app is selected by the time of `then`.
void makeTestApp(Workbench& bench, Callback then) {
  const std::string name = fmt::format("testApp{}", randomInt(1, 1000));
  bench.apps.newApp();
  // The name and `then` are captured by value because the answer may come after this function has
  // returned. When the registration fails, `then` isn't called, so what a bench wants to do with
  // the new app doesn't happen.
  bench.apps.registerOrUpdateApp({.name = name}, bench, [&bench, name, then](bool registered) {
    bench.print(registered ? "Registered" : "Couldn't register", name);
    if (registered) callIfSet(then);
  });
}

void createApp(Workbench& bench) {
  makeTestApp(bench, {});
}

void testIconUpload(Workbench& bench) {
  makeTestApp(bench, [&bench] {
    const Filetable icon{Directory::Temporary, "icontoupload.png"};
    // A picture that already lies in the temporary directory is used as it is; the sample is
    // written only when there is none.
    if (!bench.frame.folders.fileExists(icon.filename, icon.baseDir)) {
      writeSampleIcon(bench.frame, icon.filename);
    }
    bench.apps.setIcon(icon, bench,
                       [&bench](bool done) { bench.print(fmt::format("Icon uploaded: {}", done)); });
  });
}

void testSynchLastUpdate(Workbench& bench) {
  makeTestApp(bench,
              [&bench] { bench.print("Last update:", bench.apps.getApp()->getDate("%Y-%m-%d %H:%M:%S")); });
}

void synchApps(Workbench& bench) {
  bench.apps.synchronise(bench,
                         [&bench] { bench.print("Apps synchronised:", std::to_string(bench.apps.size())); });
}

void getFullSizeIcon(Workbench& bench) {
  App& app = *bench.apps.getApp();
  // The address is read when the request is made and kept in the callback, so what is printed
  // belongs to this request.
  app.getFullSizeIcon(bench, [&bench, url = app.getFullSizeIconUrl()](const std::optional<Filetable>& file) {
    if (!file) return bench.print("The app has no icon of its own, or it couldn't be fetched.");
    bench.print("File:", file->filename);
    bench.print("Directory:", bench.frame.folders[file->baseDir].string());
    bench.print("Address:", url);
  });
}

void placeImageToTempDirectoryForIconTest(Workbench& bench) {
  auto& icon = bench.add<Image>({.file = App::defaultIcon, .size = iconSize, .anchor = anchors::topLeft});
  // Holds references to the bench and the picture, so it may run only while the picture exists.
  const auto save = [&bench, &icon](const char* name) {
    const Path file = bench.frame.folders.temporary / name;
    const bool saved = static_cast<bool>(bench.stage().capture(icon, icon.bounds(), 1).saveJpeg(file));
    bench.print(saved ? "Saved" : "Couldn't save", file.string());
  };
  // Each timer takes its own copy of `save`, as the local one is gone when they fire. The first
  // picture is saved after 300 ms and the second after 600 ms. The Image is removed in the second,
  // since both captures need it.
  bench.loop().after(icon, iconSaveDelay, [save] { save("icontoupload.jpg"); });
  bench.loop().after(icon, 2 * iconSaveDelay, [save, &icon] {
    save("source-icon.jpg");
    icon.remove();
  });
}

void testZip(Workbench& bench) {
  const Path folder = bench.apps.getApp()->getFolder();
  const auto document = readFile(folder / Manifest::fileName);
  // A document that can't be read yields no archive, so a failed reading, packing or writing all
  // end in the same "Error!".
  const auto archive = document ? zip::compress({{Manifest::fileName, *document}}) : std::nullopt;
  if (!archive || !writeFile(folder / "test.zip", *archive)) return bench.print("Error!");
  bench.print("zip compress", (folder / "test.zip").string());
}

void testUDID(Workbench& bench) {
  bench.print("udid:", udid(bench.frame.folders, bench.frame.engine.files));
}

using enum Bench::Needs;

// The benches that use the open document or the selected app from their first line ask for
// AppAndConsole; getFullSizeIcon and testZip dereference getApp() without a check.
// testSynchLastUpdate does so too, but gets by with Console because it registers an app of its own
// first.
constexpr Bench benches[] = {
    {"testPreProcessing", "Pre-processes the document and parses it back", testPreProcessing, AppAndConsole},
    {"testManifestMoveAndDelete", "Moves and clears a document's slots", testManifestMoveAndDelete, Console},
    {"sorting", "Sorts four rows of an events list", sorting, Console},
    {"createApp", "Registers a test app", createApp, Console},
    {"testIconUpload", "Uploads the icon of a test app", testIconUpload, Console},
    {"testSynchLastUpdate", "Prints the date of a test app", testSynchLastUpdate, Console},
    {"synchApps", "Synchronises the apps list", synchApps, Console},
    {"getFullSizeIcon", "Fetches the app's full-size icon", getFullSizeIcon, AppAndConsole},
    {"placeImageToTempDirectoryForIconTest", "Saves a picture in the temporary directory",
     placeImageToTempDirectoryForIconTest, Console},
    {"testZip", "Zips the app's document", testZip, AppAndConsole},
    {"testUDID", "Prints the device id", testUDID, Console},
};

}  // namespace

// The rows have static storage, so the span stays valid for the whole run.
std::span<const Bench> dataBenches() {
  return benches;
}

}  // namespace zelvo
