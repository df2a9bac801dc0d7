// Linking this gives a test program an offscreen window system, and a way to keep screenshots.
#pragma once

#include <string>

namespace zelvo {

class Driver;

/// Saves the screen as `name`.png in the folder that ZELVO_SHOTS names, for a person to look at. Without
/// that variable it only paints.
void keepShot(Driver& driver, const std::string& name);
/// The same, under the test's name, if the test has failed.
void keepShotOfFailure(Driver& driver);

}  // namespace zelvo
