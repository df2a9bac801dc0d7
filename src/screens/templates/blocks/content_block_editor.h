// The editor of a content block: a title and a text that are typed in place, under a header picture and above
// one or two buttons where the kind has them. Each button is a row, which the record editor fills.
#pragma once

#include <memory>
#include <vector>

#include "screens/editor/template_editor.h"

namespace zelvo {

class Button;
class ContentBlockTemplate;
class HeaderPicture;
class InputField;
struct FieldEvent;

class ContentBlockEditor : public TemplateEditor {
 public:
  explicit ContentBlockEditor(const EditorContext& context);

 private:
  void willEnterScene(const SceneTransition&) override;
  void enterScene(const SceneTransition&) override { reportReadiness(); }

  double buttonsTop() const;
  InputField& addTitle(double top);
  InputField& addDescription(double top);
  void addCard(double top);
  void addButtons();

  void store(const FieldEvent& event);
  bool isTitleRejected() const;
  void explainRejectedTitle();
  void reportReadiness() const;

  std::shared_ptr<ContentBlockTemplate> block_;
  /// Null in the kinds without one.
  HeaderPicture* header_;
  InputField& title_;
  InputField& description_;
  std::vector<Button*> buttons_;
  /// Whether the user has been told that the title on the screen is too long.
  bool toldOfRejectedTitle_ = false;
};

}  // namespace zelvo
