// The figures that need a process of their own, with a real clock: the app is started on a list of 20 apps
// with icons, named in Latin letters and then in seven other scripts, and so is a program that links only Qt
// Widgets and shows an empty window of the same size. The backend runs in this process, as a hosted one would
// run elsewhere.
#pragma once

#include "bench/timing.h"

namespace zelvo::bench {

struct LaunchFigures {
  /// The median time from spawning the process until its window holds the list's first frame: the one that
  /// begins the list's entrance, in which its rows have been made and are about to drop into view.
  Measurement start;
  /// The same on a list whose names are written in seven scripts, each of which needs faces of its own.
  Measurement startScripts;
  /// Peak resident memory up to the end of the idle time.
  Measurement memory;
  /// How often any part of the window is painted in the idle time, which begins when the list is at rest.
  Measurement idlePaints;
};

LaunchFigures measureLaunches(const Effort& effort);

}  // namespace zelvo::bench
