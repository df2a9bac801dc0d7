// The base of the stored objects whose fields obey rules: the content of a screen and the rows of a list.
#pragma once

#include <optional>
#include <vector>

#include "base/validators.h"
#include "document/field_key.h"
#include "document/stored_object.h"

namespace zelvo {

struct FieldRule;

enum class PutCode {
  /// The field is now absent.
  Rejected,
  /// Stored, but the object isn't complete yet.
  Incomplete,
  Complete,
  /// The field is now absent, but the row is complete without it.
  RejectedButComplete,
};

struct PutResult {
  PutCode code = PutCode::Rejected;
  /// The test that a rejected value failed.
  std::optional<Constraint> failed;

  /// Whether Done or Save may be offered.
  bool complete() const { return code >= PutCode::Complete; }
};

class RuledObject : public StoredObject {
 public:
  FieldValue getAttribute(FieldKey field) const { return member(keyOf(field)); }

  /// Whether the object is complete: unless a class asks for more, that every required field is present.
  virtual bool ready() const;
  /// The pictures that are still uploading, here and in every screen below.
  virtual int getNumberOfPendingImages() const { return 0; }

 protected:
  using StoredObject::StoredObject;

  virtual const std::vector<FieldRule>& rules() const;
  /// Stores the normalised value if the field's rule accepts it, and otherwise removes the field.
  PutResult put(FieldKey field, FieldValue value);
  static PutResult stored(bool complete) { return {complete ? PutCode::Complete : PutCode::Incomplete}; }
};

}  // namespace zelvo
