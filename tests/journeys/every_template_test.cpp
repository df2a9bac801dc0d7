// Takes every template through its editor, Done, a restart and reopening: by way of the picker where that
// offers it.
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "document/template_parameters.h"
#include "editor_rig.h"

namespace zelvo {
namespace {

/// So that no test takes long under the sanitizers. A web view runs in real time, and costs the most.
constexpr int shardBudget = 6;

int costOf(const TemplateEntry& entry) {
  if (entry.module == EditorModule::Map) return 3;
  return entry.module == EditorModule::Feed || entry.module == EditorModule::Website ? 2 : 1;
}

struct Recipe {
  /// Script lines that make an empty editor complete.
  std::string fill;
  /// A part of the stored content's JSON that only those lines can have put there.
  std::string stored;
  /// A target that the editor shows when it opens on that content.
  std::string shown;
};

std::string typing(std::string_view field, std::string_view text) {
  return fmt::format("tap #{}\ntype \"{}\"\nenter\n", field, text);
}

/// For an editor that shows and stores a text as it was typed.
Recipe keeping(const std::string& text, std::string fill) {
  return {std::move(fill), text, "~\"" + text + "\""};
}

Recipe listRecipe(const TemplateEntry& entry) {
  std::string fill = "tap #new_record\n";
  for (const FieldRule& rule : entry.formFields()) {
    const std::string id(keyOf(rule.key));
    if (rule.key == FieldKey::Image) {
      fill += "tap #image\ninclude steps/crop_a_photo.txt\n";
    } else if (rule.key == FieldKey::Icon) {
      fill += "tap #icon\ntap #icon_2\n";
    } else if (rule.picker) {
      fill += "tap #" + id + "\ntap #picker_outside\n";
    } else if (rule.key != FieldKey::LinkTo) {
      fill += typing(id, rule.fillingPosition == 1 ? "Rye loaf" : "Fresh");
    }
  }
  return keeping("Rye loaf", fill + "tap #save\nexpect-no #save");
}

Recipe blockRecipe(const TemplateEntry& entry) {
  std::string fill = entry.header ? "tap #header_image\ninclude steps/crop_a_photo.txt\n" : "";
  fill += typing("title", "Our story") + "type \"Since 1990\"\n";
  for (int button = 1; button <= entry.numberOfButtons; ++button) {
    fill +=
        "tap @action_button\n" + typing("title", "Call") + "include steps/link_to_a_call.txt\ntap #save\n";
  }
  return keeping("Since 1990", fill);
}

Recipe addressRecipe(const std::string& text) {
  return keeping(text, "tap #address\nclear\ntype \"" + text + "\"\nenter");
}

Recipe recipeFor(const TemplateEntry& entry) {
  // No page is fetched from outside: nothing listens on that port.
  const std::string page = "http://127.0.0.1:9/menu";
  switch (entry.module) {
    case EditorModule::ActionDial: return keeping("442", "tap #key_4\ntap #key_4\ntap #key_2");
    case EditorModule::ActionSms: return keeping("5550100", "type \"5550100\"");
    case EditorModule::ActionEmail: return keeping("ada@example.com", typing("to", "ada@example.com"));
    case EditorModule::ActionPaypal:
      return keeping("Rye loaf", typing("to", "till@example.com") +
                                     "type \"Rye loaf\"\nenter\ntype \"4\"\nenter\n" +
                                     typing("description", "Fresh"));
    case EditorModule::Website: return addressRecipe(page);
    case EditorModule::Feed: {
      const bool takesAnAddress = entry.makeContent()->tag() == "Url_Feed_Template_Data";
      return addressRecipe(takesAnAddress ? page : "bakery");
    }
    case EditorModule::Media: return addressRecipe("1234567");
    case EditorModule::Map: return {"expect #editor_page", "\"lat\"", "#editor_page"};
    case EditorModule::Images:
      return {"photo photos/cup.svg\ntap #add_picture\ntap #choose", "\"source\"", "#picture"};
    case EditorModule::QrCode: return keeping("example.com", typing("code", "example.com"));
    case EditorModule::BarCode: return keeping("12345", typing("code", "12345"));
    case EditorModule::List: return listRecipe(entry);
    case EditorModule::ContentBlock: return blockRecipe(entry);
  }
  return {};
}

using Shard = std::vector<std::string>;

/// Only a document from elsewhere holds these.
const Shard unoffered{"Smart_Contact_List", "Smart_Project_List", "Feed_GooglePlus", "Feed_Blogger"};

std::vector<Shard> shards() {
  using enum TemplateCategory;
  std::vector<Shard> all;
  for (const TemplateCategory category : {Feeds, Images, Lists, Maps, Media, Others, Actions}) {
    int left = 0;
    for (const TemplateEntry* entry : TemplateParameters::order(category)) {
      if (left < costOf(*entry)) {
        all.emplace_back();
        left = shardBudget;
      }
      left -= costOf(*entry);
      all.back().push_back(entry->id);
    }
  }
  all.push_back(unoffered);
  return all;
}

class EveryTemplate : public EditorRig, public testing::WithParamInterface<Shard> {
 protected:
  /// The page runs in real time and a route needs two places, so this goes on until the map has its fill.
  void tapPlaces() {
    for (double y = 400; y < 1000; y += 100) {
      driver().tap(Point{y / 2, y});
      if (driver().waitUntil([this] { return document().getTemplateData()->ready(); })) return;
    }
  }
};

TEST_P(EveryTemplate, KeepsItsContentThroughARestart) {
  std::map<int, Json> submitted;
  for (int slot = 1; const std::string& id : GetParam()) {
    SCOPED_TRACE(id);
    const TemplateEntry& entry = *TemplateParameters::entry(id);
    const Recipe recipe = recipeFor(entry);
    GetParam() == unoffered ? openStored(entry, entry.makeContent(), slot) : open(id, slot);
    run("expect-no #done\n" + recipe.fill);
    if (entry.module == EditorModule::Map) tapPlaces();
    submitAs("Screen");
    const Json link = submitted[slot] = storedLink(slot);
    EXPECT_EQ(link.at("template"), id);
    EXPECT_THAT(link.at("value").dump(), testing::HasSubstr(recipe.stored));
    ++slot;
  }

  run("restart\ntap \"Bakery\"\ntap @screens_&_actions");
  for (const auto& [slot, link] : submitted) {
    const std::string id = link["template"];
    SCOPED_TRACE(id);
    run(fmt::format("tap #slot_{}\nexpect {}\nexpect #done", slot,
                    recipeFor(*TemplateParameters::entry(id)).shown));
    EXPECT_EQ(document().getLink()->toJson(), link);
    run("tap #done\nexpect #home_screen");
    EXPECT_EQ(storedLink(slot), link);
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryTemplate, testing::ValuesIn(shards()),
                         [](const auto& info) { return "From_" + info.param.front(); });

}  // namespace
}  // namespace zelvo
