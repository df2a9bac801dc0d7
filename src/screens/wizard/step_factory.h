// Makes the scene of a wizard step from its row.
#pragma once

#include <memory>

#include "base/lifetime.h"

namespace zelvo {

class Kestrum_Scene;
struct Services;
struct WizardStep;

/// `moveForward` is the step's Next handler, which the last step, having no Next button, runs itself. Throws
/// for the row of the apps list.
std::unique_ptr<Kestrum_Scene> makeWizardStep(Services& services, const WizardStep& row,
                                              Callback moveForward);

}  // namespace zelvo
