// The fonts that are installed on the device.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zelvo {

std::vector<std::string> systemFontNames();

/// The installed fonts may still be being listed in the background while the program starts. Until the
/// first font is asked for, `untilListed` is kept, and then called once to wait for the listing.
void listFontsInBackground(std::function<void()> untilListed);
/// Comes before anything that asks for a font: it waits, the first time, for a listing in the background.
void awaitFonts();

}  // namespace zelvo
