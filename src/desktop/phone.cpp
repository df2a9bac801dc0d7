/*
 * Puts the window, platform and engine together in dependency order, each built on earlier parts,
 * and takes them apart with the window let go of the engine's stage before the engine is
 * destroyed.
 */
#include "desktop/phone.h"

#include <QCoreApplication>

#include "desktop/qt/phone_window.h"
#include "desktop/qt/screen.h"
#include "desktop/stack_trace.h"

namespace zelvo {

Phone::Phone(const PhoneOptions& options)
    : loop_(options.user == DesktopPlatform::User::Script ? Loop::Clock::Virtual : Loop::Clock::Real,
            &stackOfLastThrow),
      window_(std::make_unique<PhoneWindow>(loop_, options.device, options.width)),
      platform_(loop_, window_->screen(), options.device, options.dataFolder, options.user),
      engine_(std::in_place, loop_, platform_, Folders::inside(options.dataFolder), options.reach) {
  window_->connectTo(engine_->stage, platform_);
  if (options.user == DesktopPlatform::User::Person) window_->runLoop();
  window_->show();
  window_->screen().prepareWindowPixels();
}

Phone::~Phone() {
  window_->disconnectFromStage();
  engine_.reset();
  // Deletes what deleteLater() has queued, such as a dialog's card, without waiting for an event
  // loop that may not run again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const Renderer& Phone::renderer() const {
  return window_->screen().renderer();
}

}  // namespace zelvo
