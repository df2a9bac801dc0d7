#include "screens/overlays/analytics.h"

#include "base/text.h"
#include "frame/frame.h"
#include "frame/settings.h"

namespace zelvo {

Analytics::Analytics(Frame& frame, const Options& options)
    : WebCard(frame, frame.settings.apiUrl + "/userchart?userappguid=" + urlEscape(options.userAppGuid),
              options.title, options.reference) {}

}  // namespace zelvo
