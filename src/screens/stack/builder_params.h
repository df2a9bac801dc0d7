// The parameters of the builder scene, declared here so that the screens before it can go there by name:
// `scenes.goTo(sceneNames::builder, BuilderParams{.entry = BuilderEntry::Login})`.
#pragma once

#include "base/lifetime.h"

namespace zelvo {

class Node;

enum class BuilderEntry {
  Plain,
  /// The account is refreshed and its apps are fetched first.
  Login,
  /// The wizard opens by itself for a first app.
  Register,
  /// A screen editor has closed.
  BackFromTemplate,
};

struct BuilderParams {
  BuilderEntry entry = BuilderEntry::Plain;
  /// Back from an editor: the slot that was edited, and the HomeScreenMenu that the builder takes over.
  int index = 0;
  Weak<Node> homeScreen;
};

}  // namespace zelvo
