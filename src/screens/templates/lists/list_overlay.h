// The record editor: the panel that slides in over a list or a content block, in which one row or button is
// filled in. It edits a copy of the row, and is built afresh for every opening.
#pragma once

#include <memory>

#include "screens/editor/record_editor_scene.h"

namespace zelvo {

class Button;
class ListRecord;
class RecordForm;
class Rectangle;
class ScreenEditing;
struct Account;
struct FieldEvent;
struct Frame;

class ListOverlay : public RecordEditorScene {
 public:
  ListOverlay(Account& account, ScreenEditing& controller);

  /// Puts the keyboard away first.
  void isSceneReady(Callback proceed);
  void hideOverlay(Callback done) override;

 private:
  void create() override;
  void willShow() override;
  void didShow() override;

  void addBackground();
  void addBackButton();
  void addForm();
  void addSaveButton();

  void showSaveable();
  void followKeyboard(const FieldEvent& event);
  double raisedSaveButtonY() const;
  /// With the keyboard up, a tap beside the fields only puts it away.
  void unlessTyping(const Callback& action);
  void close();

  Account& account_;
  Frame& frame_;
  ScreenEditing& controller_;
  std::shared_ptr<const ListRecord> record_;
  bool hasNestedScreen_ = false;
  bool changed_ = false;

  Group& panel_ = add<Group>();
  RecordForm* form_ = nullptr;
  /// The save button with the strip beside it.
  Group* saveBar_ = nullptr;
  Button* saveButton_ = nullptr;
  Rectangle* saveStrip_ = nullptr;
  double startY_ = 0;
};

}  // namespace zelvo
