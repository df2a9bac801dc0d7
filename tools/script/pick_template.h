// Finds a template in the screen editor's picker, as a user would, and opens its editor.
#pragma once

#include <string>

namespace zelvo {

class Driver;

/// The picker may stand on its categories or on the templates of any of them. Throws DriverError.
void pickTemplate(Driver& driver, const std::string& templateId);

}  // namespace zelvo
