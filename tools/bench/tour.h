// The figures that are taken inside the running app, on one walk from the wizard to the editors. Nothing is
// warmed up beforehand: the first round of each gesture counts like the others.
#pragma once

#include <vector>

#include "bench/timing.h"

namespace zelvo::bench {

class Yardstick;

struct TourFigures {
  /// The 99th-percentile frame of each kind of motion.
  std::vector<Measurement> motions;
  /// For each slot, the median work from lifting the finger to the first painted frame of its editor or of
  /// the template picker. All the frames of the circle zoom lie in between, and are counted.
  std::vector<Measurement> editorOpenings;
  /// The median, over the rounds, of the longest frame from the tap on Done, after an edit of the label, to
  /// the end of the reveal of the home screen. Done saves the whole document, which holds 2,000 rows.
  Measurement doneFrame;
  /// The median frame of the same flicks on 2,000 rows and on 20.
  Measurement longList;
  /// All that the allocator has handed out in this process, on the home screen, after many visits to editors
  /// and after a few. One visit in ten saves the document and uploads it to the backend in this process.
  Measurement growth;
};

TourFigures measureTour(Yardstick& yardstick, const Effort& effort);

}  // namespace zelvo::bench
