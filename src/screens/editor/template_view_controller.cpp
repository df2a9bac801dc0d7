/*
 * Drives one editor through the states Away, Entering, Shown, Leaving and back to Away, calling
 * its hook at each step. showTemplate() and hideTemplate() start a motion, and the callback at its
 * end completes the state change. The editor belongs to parent_ and is held here weakly; a state
 * other than Away implies that it exists, which is why clearTemplate() finishes the exit before
 * destroying it. Each hook method checks state_ first, so late or repeated calls fall through.
 */
#include "screens/editor/template_view_controller.h"

#include "document/template_entry.h"
#include "engine/stage.h"
#include "frame/frame.h"

namespace zelvo {
namespace {

constexpr Duration zoomTime = 400ms;

using Direction = SceneTransition::Direction;
using Phase = SceneTransition::Phase;

}  // namespace

TemplateViewController::TemplateViewController(Frame& frame, Group& parent, EditorFactory makeEditor)
    : frame_(frame), parent_(parent), makeEditor_(std::move(makeEditor)) {}

void TemplateViewController::loadTemplate(const EditorContext& context) {
  if (editor_ && editor_->sceneID() == context.entry.id) return;
  clearTemplate();
  editor_ = parent_.adopt(makeEditor_(context));
  editor_->setId("editor");
  editor_->setVisible(false);
}

void TemplateViewController::clearTemplate() {
  didExitScene();
  if (editor_) editor_->destroy();
}

SceneTransition TemplateViewController::transition(Direction direction, Phase phase) const {
  return {direction, SceneTransition::Type::ShowTemplate, phase, editor_.get()};
}

Point TemplateViewController::home() const {
  return {Metrics::w, editor_->sceneHeight() / 2};
}

void TemplateViewController::showTemplate(EditorAnimation animation, Node* thumbnail, Callback done) {
  if (!editor_) return;
  // An editor that is shown, or still entering or leaving, first gets its exit hooks, so that
  // willEnter() follows a completed exit.
  didExitScene();
  editor_->cancelTransitions();
  // An earlier zoom out leaves the editor small and over its thumbnail, so its place and scale are
  // set anew.
  editor_->setPosition(home());
  editor_->setScale(1);
  editor_->setVisible(true);
  state_ = State::Entering;
  editor_->willEnter(transition(Direction::Forward, Phase::Began));

  const auto finish = [this, done = std::move(done)] {
    enterScene();
    callIfSet(done);
  };
  if (animation == EditorAnimation::ZoomTemplateIn && thumbnail) {
    zoomIn(*thumbnail, blockingUntil(finish));
  } else if (animation == EditorAnimation::FadeInAndFromTop) {
    dropFromTop(*editor_, frame_.metrics.H, blockingUntil(finish));
  } else if (animation != EditorAnimation::FromRight) {
    // A zoom without a thumbnail also lands here and enters at once. FromRight runs neither finish
    // nor done; the state stays Entering until enterScene() is called.
    finish();
  }
}

void TemplateViewController::hideTemplate(EditorAnimation animation, Node* thumbnail) {
  if (!editor_) return;
  exitScene();
  const auto finish = [this] {
    editor_->setVisible(false);
    didExitScene();
  };
  if (animation == EditorAnimation::ZoomTemplateOut && thumbnail) {
    zoomOut(*thumbnail, blockingUntil(finish));
  } else {
    finish();
  }
}

// A thumbnail of 320 by 480 under an editor of 640 by 960 gives a scale of 0.5 both ways. The
// centre is converted into the coordinates of parent_, where the editor is placed.
Step TemplateViewController::poseOver(const Node& thumbnail) const {
  const Rect box = thumbnail.contentBounds();
  const Point center = parent_.contentToLocal(box.center());
  return {.x = center.x,
          .y = center.y,
          .xScale = box.width / editor_->sceneWidth(),
          .yScale = box.height / editor_->sceneHeight()};
}

void TemplateViewController::zoomIn(Node& thumbnail, Callback done) {
  frame_.audioController.play(Sound::ShowOptionsPanel);
  // The thumbnail stays hidden after the zoom; zoomOut() shows its own again on landing.
  thumbnail.setVisible(false);
  const Step start = poseOver(thumbnail);
  editor_->setPosition({*start.x, *start.y});
  editor_->setScale(*start.xScale, *start.yScale);
  animate(*editor_, {.scale = 1, .time = zoomTime}, Easing::InQuad);
  animate(*editor_, {.x = home().x, .y = home().y, .time = zoomTime}, Easing::OutBack, std::move(done));
}

void TemplateViewController::zoomOut(Node& thumbnail, Callback done) {
  frame_.audioController.play(Sound::HideOptionsPanel);
  thumbnail.setVisible(false);
  const Step end = poseOver(thumbnail);
  animate(*editor_, {.xScale = end.xScale, .yScale = end.yScale, .time = zoomTime}, Easing::OutQuad);
  // The picker may drop the thumbnail during the zoom, so it is held weakly; done runs either way.
  animate(*editor_, {.x = end.x, .y = end.y, .time = zoomTime}, Easing::InBack,
          [thumbnail = Weak(thumbnail), done = std::move(done)] {
            if (thumbnail) thumbnail->setVisible(true);
            done();
          });
}

Callback TemplateViewController::blockingUntil(Callback done) {
  const auto unblock = blockInput(frame_, editor_->transitionLifetime());
  return [unblock, done = std::move(done)] {
    unblock();
    done();
  };
}

void TemplateViewController::enterScene() {
  if (state_ != State::Entering) return;
  // The state changes before the hook runs, here and in the two exits, so a hook that calls back
  // in finds the new state and isn't run twice.
  state_ = State::Shown;
  editor_->didEnter(transition(Direction::Forward, Phase::Ended));
}

void TemplateViewController::exitScene() {
  if (state_ != State::Entering && state_ != State::Shown) return;
  state_ = State::Leaving;
  // This also keeps the editor reference captured in isSceneReady() from being used after the
  // editor is destroyed, as destruction comes after the exit.
  asking_.end();
  editor_->willExit(transition(Direction::Back, Phase::Began));
}

void TemplateViewController::didExitScene() {
  exitScene();
  if (state_ != State::Leaving) return;
  state_ = State::Away;
  editor_->didExit(transition(Direction::Back, Phase::Ended));
}

void TemplateViewController::isSceneReady(Callback proceed, LeaveMode mode) {
  if (state_ != State::Shown) return proceed();
  // The back key may close the screen while Done waits for the keyboard, and the content is gone by then.
  editor_->hideKeyboard(asking_.restart().guard([&editor = *editor_, mode, proceed = std::move(proceed)] {
    mode == LeaveMode::Submit ? editor.isReadyToSubmit(proceed) : editor.isSceneReady(proceed);
  }));
}

void TemplateViewController::decreaseWebViewHeight() {
  if (state_ == State::Shown) editor_->decreaseHeight();
}

void TemplateViewController::resetWebView() {
  if (state_ == State::Shown) editor_->resetHeight();
}

}  // namespace zelvo
