// Linking this gives a test program an offscreen window system, and a way to keep screenshots.
#pragma once

#include <string>

#include "base/color.h"

namespace zelvo {

class Bitmap;
class Driver;

/// Saves the screen as `name`.png in the folder that ZELVO_SHOTS names, for a person to look at. Without
/// that variable it only paints.
void keepShot(Driver& driver, const std::string& name);
/// The same, under the test's name, if the test has failed.
void keepShotOfFailure(Driver& driver);

/// The strongest contrast that a pixel of `picture` makes with `backdrop`: in a capture of a text or a mark,
/// that of its own colour, which its smoothed edges only approach.
double strongestContrast(const Bitmap& picture, Color backdrop);

}  // namespace zelvo
