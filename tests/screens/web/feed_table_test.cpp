// What the feed table says of each feed: how its editor is set up, and where its service shows it.
#include <gmock/gmock.h>

#include "document/template_parameters.h"
#include "screens/templates/web/web_editor_options.h"
#include "support/frame_rig.h"

namespace zelvo {
namespace {

using FeedTable = FrameRig;

// A value is escaped before it goes into the service's address, dots included: "../x?y=1" becomes
// "%2e%2e%2fx%3fy%3d1" and can neither climb the path nor begin a query. The LinkedIn and RSS
// values are whole addresses already and pass unchanged.
TEST_F(FeedTable, EachFeedPointsAtItsOwnServiceWithTheValueEscaped) {
  const struct {
    const char* feed;
    const char* value;
    const char* address;
  } cases[] = {
      {"Feed_Instagram", "a.b", "https://www.instagram.com/a%2eb/"},
      {"Feed_Twitter", "../x?y=1", "https://twitter.com/%2e%2e%2fx%3fy%3d1"},
      {"Feed_Flickr", "12345@N01", "https://www.flickr.com/photos/12345%40N01/"},
      {"Feed_FacebookProfile", "100004", "https://www.facebook.com/profile.php?id=100004"},
      {"Feed_Blogger", "0815", "https://www.blogger.com/profile/0815"},
      {"Feed_LinkedIn", "https://www.linkedin.com/company/x", "https://www.linkedin.com/company/x"},
      {"Feed_RSS", "https://news.invalid/feed.xml", "https://news.invalid/feed.xml"},
  };
  for (const auto& [feed, value, address] : cases) EXPECT_EQ(feedAddress(feed, value), address) << feed;
  EXPECT_EQ(feedDisplayName("Feed_Soundcloud"), "SoundCloud");
  EXPECT_EQ(feedDisplayName("Feed_LinkedIn"), "LinkedIn");
  // An id that is no feed throws instead of yielding an empty address.
  EXPECT_THROW(feedAddress("Action_Website", "x"), std::out_of_range);
}

TEST_F(FeedTable, EveryFeedHasANameAndATranslatedTipIncludingThoseThatNoTemplateOffers) {
  // These two are put in by hand, so they are checked even if the template table doesn't list
  // them.
  std::vector<std::string> feeds{"Feed_FacebookProfile", "Feed_LinkedIn"};
  for (const TemplateEntry& entry : TemplateParameters::all()) {
    if (entry.module == EditorModule::Feed) feeds.push_back(entry.id);
  }
  // Keeps the loop from passing on a nearly empty list: beside the two above, the table must
  // supply at least nine.
  ASSERT_GT(feeds.size(), 10u);
  for (const std::string& feed : feeds) {
    const WebEditorOptions options = feedOptions(frame, feed);
    EXPECT_FALSE(feedDisplayName(feed).empty()) << feed;
    // A tip whose translation equals its key counts as untranslated.
    EXPECT_NE(frame.trans(options.defaultHtml), options.defaultHtml) << feed;
    EXPECT_EQ(options.buildAddress("a b"), frame.settings.apiUrl + "/preview/feedtest/" + feed + "?" +
                                               std::string(keyOf(options.dataType)) + "=a%20b");
  }

  const WebEditorOptions profile = feedOptions(frame, "Feed_FacebookProfile");
  EXPECT_EQ(profile.dataType, FieldKey::Account);
  EXPECT_EQ(profile.addressHint, frame.trans("profile_id"));
  // The value is a whole address here, as in the address test above, so the field is a Url and its
  // hint shows how one begins.
  const WebEditorOptions linkedIn = feedOptions(frame, "Feed_LinkedIn");
  EXPECT_EQ(linkedIn.dataType, FieldKey::Url);
  EXPECT_TRUE(linkedIn.keepLabel);
  EXPECT_EQ(linkedIn.addressHint, "https://");
}

}  // namespace
}  // namespace zelvo
