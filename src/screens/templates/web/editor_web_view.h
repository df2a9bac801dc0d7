// The web view of an editor. It reaches down to the editor's lower edge, except while it makes room for the
// bar's icon panel, which it would otherwise cover.
#pragma once

#include "engine/group.h"

namespace zelvo {

class WebView;

struct EditorWebViewOptions {
  double top = 0;
  double bottom = 0;
  /// How much of its height it gives up for the icon panel.
  double panelRoom = 0;
};

class EditorWebView : public Group {
 public:
  using Options = EditorWebViewOptions;

  EditorWebView(Stage& stage, const Options& options);

  WebView& page() const { return page_; }

  void moveTopTo(double top);
  void decreaseHeight() { makeRoom(true); }
  void resetHeight() { makeRoom(false); }

 private:
  void makeRoom(bool makesRoom);
  void resize(Duration time);

  Options options_;
  WebView& page_;
  bool makesRoom_ = false;
};

}  // namespace zelvo
