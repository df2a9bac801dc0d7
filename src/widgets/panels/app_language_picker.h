// The sheet on which the user chooses the language of the interface.
#pragma once

#include <functional>
#include <string>

#include "base/lifetime.h"
#include "frame/language.h"

namespace zelvo {

struct Frame;

namespace appLanguagePicker {

/// Opens on the language in use. The choice has been stored, and is in use, by the time of `onChosen`. A
/// build for the Chinese market chooses Chinese at once and opens nothing.
void create(Frame& frame, const Lifetime& lifetime, std::function<void(Language)> onChosen);

/// What a language calls itself.
std::string getLanguage(Language language);

}  // namespace appLanguagePicker
}  // namespace zelvo
