// What makes the web editor that of one web page, outside service or feed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/field_key.h"
#include "engine/typesetter.h"

namespace zelvo {

struct Frame;

struct WebEditorOptions {
  struct SignUp {
    /// A label key.
    std::string text;
    std::string address;
  };

  std::string addressHint = "https://";
  /// The label key of the tip that shows until there is a value.
  std::string defaultHtml;
  /// Editing an empty field starts from the hint.
  bool keepLabel = false;
  bool hideLabelOnClick = false;
  Align align = Align::Left;
  FieldKey dataType = FieldKey::Url;
  /// The address that previews a value. With none, the value is the address.
  std::function<std::string(const std::string& value)> buildAddress;
  bool removeSpecialCharacters = false;
  /// For a page of an outside service.
  std::optional<SignUp> signUp;
  /// Empty for none.
  std::string tutorialStep;
};

/// Each throws for a template of another family.
WebEditorOptions websiteOptions(const Frame& frame, std::string_view templateId);
WebEditorOptions feedOptions(const Frame& frame, std::string_view templateId);

// Each throws for a template that is no feed.

std::string_view feedDisplayName(std::string_view templateId);
/// The page of the account, profile or site that a feed's value names, on the service's own site.
std::string feedAddress(std::string_view templateId, const std::string& value);

}  // namespace zelvo
