/*
 * Picks the scene class by the id of the row and hands it the services and the row. Of the four
 * steps, the menu style step alone receives moveForward; for the others the callback is dropped.
 */
#include "screens/wizard/step_factory.h"

#include <stdexcept>

#include "screens/stack/wizard_steps.h"
#include "screens/wizard/color_step.h"
#include "screens/wizard/general_info_step.h"
#include "screens/wizard/icon_and_background_step.h"
#include "screens/wizard/menu_style_step.h"

namespace zelvo {

std::unique_ptr<Kestrum_Scene> makeWizardStep(Services& services, const WizardStep& row,
                                              Callback moveForward) {
  // As a std::string the id is compared by its content and can be joined to the message of the
  // exception.
  const std::string id = row.id;
  if (id == stepIds::generalInfo) return std::make_unique<GeneralInfoStep>(services, row);
  if (id == stepIds::color) return std::make_unique<ColorStep>(services, row);
  if (id == stepIds::iconAndBackground) return std::make_unique<IconAndBackgroundStep>(services, row);
  if (id == stepIds::menuStyle) return std::make_unique<MenuStyleStep>(services, row, std::move(moveForward));
  throw std::invalid_argument("not a wizard step: " + id);
}

}  // namespace zelvo
