// The base of the apps list, the wizard's steps and the screen editors: a group with a few layers, and hooks
// that its driver calls as it comes and goes. The driver is a Kestrum_SceneManager or a level of the editor.
#pragma once

#include <optional>
#include <string>

#include "base/color.h"
#include "engine/group.h"
#include "frame/metrics.h"
#include "screens/stack/scene_transition.h"

namespace zelvo {

class Text;
class UserInputView;
struct Frame;
struct Services;

enum class SceneStyle {
  /// Lies under the builder's bars, with a title and a closed options bar.
  Wizard,
  /// Has a background and no title.
  Template,
  Plain,
};

struct SceneOptions {
  std::string id = "scene_id";
  /// A label key.
  std::string title;
  SceneStyle style = SceneStyle::Wizard;
  double width = contentWidth;
  /// The wizard style always takes TOTALBARH.
  double barHeight = TOPNAVBAR;
  std::optional<Color> backgroundColor;
  double titleLeft = 0;
  /// Clips the scene to its size, and makes its centre the point by which it is placed and scaled.
  bool useContainer = false;
  /// A wizard scene that brings its own options panel switches this off.
  bool dummyOptionsBar = true;

  /// Gives the scene a form, to which the other three apply.
  bool userInputLayer = false;
  bool scrollEnabled = false;
  bool dismissKeyboardOnTopHit = false;
  bool fieldReposition = true;
};

class Kestrum_Scene : public Group {
 public:
  using Options = SceneOptions;

  Kestrum_Scene(Services& services, const SceneOptions& options);

  const std::string& sceneID() const { return sceneID_; }
  double sceneWidth() const { return sceneWidth_; }
  double sceneHeight() const { return sceneHeight_; }
  double barHeight() const { return barHeight_; }

  /// What slides with the scene.
  Group& UILayer() const { return uiLayer_; }
  /// On a stack these three stay where they are while the scenes slide, so each scene shows and hides what
  /// it puts into the first two. The first lies under all scenes, the second over them.
  Group& UIBottomStaticLayer() const { return bottomStaticLayer_; }
  Group& UIStaticLayer() const { return staticLayer_; }
  Group& optionsBarLayer() const { return optionsBarLayer_; }
  /// Empty in the template style.
  Group& titleLayer() const { return titleLayer_; }
  /// Null unless the options asked for a form.
  UserInputView* userInputLayer() const { return userInputLayer_; }

  /// Shows the text as it is, untranslated.
  void setTitle(const std::string& text);

  // For the driver. Each runs the hook of its name, and then what every scene does at that moment.

  /// Enables the form and shows the options layer.
  void willEnter(const SceneTransition& transition);
  void didEnter(const SceneTransition& transition) { enterScene(transition); }
  /// Disables the form and hides the options layer.
  void willExit(const SceneTransition& transition);
  void didExit(const SceneTransition& transition) { didExitScene(transition); }
  /// Removes the scene with all its layers, wherever they have been moved.
  void destroy();

  /// The gates of a move forward and back: they call `proceed` only if the move may happen. These versions
  /// put the keyboard away first, so an override with a form ends by calling them.
  virtual void isSceneReady(Callback proceed) { hideKeyboard(std::move(proceed)); }
  virtual void canGoBack(Callback proceed) { hideKeyboard(std::move(proceed)); }
  /// The user turns away by Back, which commits nothing. A scene that writes as the user types puts back what
  /// its forward gate hasn't taken.
  virtual void discardEdits() {}
  /// How the stack makes a move that a gate has let happen.
  virtual SceneMove moveParams() const { return {}; }
  /// Calls back at once when the keyboard isn't up, and never when the scene has gone meanwhile.
  void hideKeyboard(Callback done);

 protected:
  Services& services() const { return services_; }
  Frame& frame() const;

  virtual void willEnterScene(const SceneTransition&) {}
  virtual void enterScene(const SceneTransition&) {}
  virtual void willExitScene(const SceneTransition&) {}
  virtual void didExitScene(const SceneTransition&) {}
  virtual void destroyScene() {}

 private:
  void addBackground(Color color);
  void addForm(const SceneOptions& options);
  void addDummyOptionsBar();
  void setActive(bool active);

  Services& services_;
  std::string sceneID_;
  double sceneWidth_;
  double barHeight_;
  double sceneHeight_;
  Group& bottomStaticLayer_ = add<Group>();
  Group& uiLayer_ = add<Group>();
  Group& staticLayer_ = add<Group>();
  Group& titleLayer_ = add<Group>();
  Group& optionsBarLayer_ = add<Group>();
  Text* title_ = nullptr;
  UserInputView* userInputLayer_ = nullptr;
};

}  // namespace zelvo
