// The card with the statistics page that the backend draws for one app.
#pragma once

#include <string>

#include "screens/overlays/web_card.h"

namespace zelvo {

struct AnalyticsOptions {
  std::string title;
  std::string userAppGuid;
  std::optional<Point> reference;
};

class Analytics final : public WebCard {
 public:
  using Options = AnalyticsOptions;

  Analytics(Frame& frame, const Options& options);
};

namespace widgets {
/// The same card, under the name that it has among the overlays' widgets.
using Analytics = zelvo::Analytics;
}  // namespace widgets

}  // namespace zelvo
