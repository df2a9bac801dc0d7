// The wizard's first step: a form for the app's names, category, author, language and description. Every
// change goes into the open document at once. Going on registers a new app with the backend, or renames it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/manifest.h"
#include "screens/wizard/step_scene.h"

namespace zelvo {

class InputField;
class TextField;
struct AppCategoryEntry;
struct AppLanguageEntry;
struct FieldEvent;
struct FieldOptions;

class GeneralInfoStep : public StepScene {
 public:
  GeneralInfoStep(Services& services, const WizardStep& row);

  void isSceneReady(Callback proceed) override;
  void discardEdits() override;

 private:
  void willEnterScene(const SceneTransition& transition) override;
  void enterScene(const SceneTransition& transition) override;
  void willExitScene(const SceneTransition& transition) override;

  UserInputView& form() const { return *userInputLayer(); }
  double nextRowTop() const;
  TextField& addRow(const char* label, const char* hint, FieldOptions options);
  InputField& addDescription();

  void fill();
  void fillFromDocument();
  void prepareNewApp();
  void onEdit(const FieldEvent& event);
  void followName(const std::string& oldName);
  void store(Manifest::Attribute attribute, const std::string& value);
  void reportReadiness();

  void chooseCategory();
  void applyCategory(const AppCategoryEntry& category);
  void chooseLanguage();
  void applyLanguage(const AppLanguageEntry& language);
  const AppLanguageEntry& interfaceLanguage() const;

  TextField& appName_;
  InputField& iconName_;
  InputField& category_;
  InputField& createdBy_;
  InputField& language_;
  InputField& description_;
  std::optional<std::string> categoryId_;
  /// Null while the document names a language that the table lacks.
  const AppLanguageEntry* chosenLanguage_ = nullptr;
  bool needsDefaultCategory_ = false;
  /// What an existing app's document held of the step's attributes as the step was entered; empty for a new
  /// app. The app's name changes only at Next, so an edit that Next hasn't taken goes whole.
  std::vector<std::pair<Manifest::Attribute, FieldValue>> committed_;
};

}  // namespace zelvo
