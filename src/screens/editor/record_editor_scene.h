// The record editor as the screen editor knows it: the overlay scene named `sceneNames::recordEditor`, in
// which a row of a list or a button of a content block is filled in.
#pragma once

#include "engine/scene.h"

namespace zelvo {

struct TemplateEntry;

struct RecordEditorParams {
  /// Of the list or the content block. Its `formFields()` are the inputs to show.
  const TemplateEntry* templateParams = nullptr;
  /// False on the way back from the row's own screen, when the panel stands in place at once.
  bool slidesIn = false;
  bool isNew = false;
  /// False for a button of a content block.
  bool isList = true;
};

class RecordEditorScene : public SceneWith<RecordEditorParams> {
 public:
  using SceneWith::SceneWith;

  /// Slides the panel out. The row has been submitted or dropped by now, and `done` removes the scene.
  virtual void hideOverlay(Callback done) = 0;
};

}  // namespace zelvo
