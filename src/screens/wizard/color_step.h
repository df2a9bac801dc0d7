// The wizard's second step: the app's colour is picked on a wheel and tried out on a small top bar. It
// reaches the document only when the user goes on.
#pragma once

#include "document/manifest.h"
#include "screens/wizard/step_scene.h"

namespace zelvo {

class KSColorPicker;
class OptionsPanelButtons;
class Rectangle;
class Text;

class ColorStep : public StepScene {
 public:
  ColorStep(Services& services, const WizardStep& row);

  void isSceneReady(Callback proceed) override;
  void canGoBack(Callback proceed) override;

 private:
  void willEnterScene(const SceneTransition& transition) override;
  void enterScene(const SceneTransition& transition) override;
  void willExitScene(const SceneTransition& transition) override;

  KSColorPicker& addWheel();
  void showOnPreview(const std::string& hex);
  void selectPalette(int palette);
  void fadePreview(double alpha);
  void zoomIn(Callback done);
  void zoomOut(Callback done);
  Callback endOfZoom(Callback done);
  bool acceptsMove() const { return visit_.alive() && !zooming_; }

  Group& phone_;
  Group& preview_;
  Rectangle& bar_;
  Text& title_;
  Text& glyph_;
  Group& zoomer_;
  KSColorPicker& wheel_;
  OptionsPanelButtons& panel_;
  ColorSchemaOption option_ = ColorSchemaOption::Bar;
  bool zooming_ = false;
};

}  // namespace zelvo
