// The editor of a gallery, a slide show or a single picture. A tap on a position offers to take, choose or
// remove a picture, and every new one starts to upload at once.
#pragma once

#include <optional>
#include <vector>

#include "document/image_data.h"
#include "screens/editor/template_editor.h"

namespace zelvo {

class ImagesView;
class OptionsPanelButtons;
struct ImageKind;

class ImagesEditor final : public TemplateEditor {
 public:
  explicit ImagesEditor(const EditorContext& context);

  /// Waits until one picture has reached the backend, and holds the level if none does.
  void isReadyToSubmit(Callback proceed) override;

 private:
  /// A picture as the view has it. The content drops one whose upload fails without a word, so only this
  /// list can say which position has gone.
  struct Shown {
    ImageData image;
    bool hasThumbnail = false;
  };

  void willEnterScene(const SceneTransition&) override;
  void enterScene(const SceneTransition&) override { reportCompleteness(); }
  void willExitScene(const SceneTransition&) override;

  ImageBackend& backend() const;
  int addPosition() const { return static_cast<int>(shown_.size()) + 1; }
  void show(int position, const ImageData& image, const std::optional<Filetable>& thumbnail);
  void loadNextThumbnail();
  void dropFailedImages();
  void forget(int position);
  bool isWaitingForFirstImage() const;

  void select(int position, bool hasImage);
  void answer(const std::string& button);
  void store(const Filetable& photo);
  void move(int from, int to);

  const ImageKind& kind_;
  OptionsPanelButtons& panel_;
  Weak<ImagesView> view_;
  std::vector<Shown> shown_;
  /// The picture that the panel is about; nothing for the add position.
  std::optional<int> selected_;
  Signal<> uploadEnded_;
  /// From one entry to the exit that follows.
  Scope visit_{lifetime()};
  Scope submitting_{lifetime()};
};

}  // namespace zelvo
