// Takes the system's own bars out of the way, and gives a developer's Android simulator a back button.
#pragma once

namespace zelvo {

struct Frame;
struct SystemInfo;
enum class SystemBars;

SystemBars systemBarsFor(const SystemInfo& info);

void setUpSystemInterface(Frame& frame);

}  // namespace zelvo
