// The ways in which a level of the screen editor comes and goes, and what their animations share.
#pragma once

#include "base/lifetime.h"
#include "engine/loop.h"

namespace zelvo {

class Node;
struct Frame;

enum class EditorAnimation { None, FadeIn, FadeInAndFromTop, FromRight, ZoomTemplateIn, ZoomTemplateOut };

inline constexpr Duration levelFadeTime = 500ms;

/// Lifts the node by `distance`, and lets it down again once the bar has faded in.
void dropFromTop(Node& node, double distance, Callback done = {});

/// Holds back every touch and the back key until the lifetime ends, or the answer is called.
Callback blockInput(Frame& frame, const Lifetime& lifetime);

}  // namespace zelvo
