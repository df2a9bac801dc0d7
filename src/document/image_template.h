// An ordered list of pictures: the content of a gallery, a slide show or a single picture. It uploads a
// picture as soon as it is added, and a picture whose upload fails drops out of every copy of the list.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "document/image_data.h"
#include "document/template_content.h"

namespace zelvo {

class ImageTemplate : public TemplateContent {
 public:
  static constexpr std::string_view classTag = "ImageTemplate";

  ImageTemplate();
  explicit ImageTemplate(const Json& stored);

  /// Inserts the picture, by default after the last, and answers `ready`. Positions count from 1.
  bool addImage(ImageBackend& backend, ImageData image, std::optional<int> index = {});
  /// Removes the picture at `index`, by default the first, and then adds `image` as `addImage` does.
  bool replaceImage(ImageBackend& backend, ImageData image, std::optional<int> index = {});
  /// Its upload is aborted, unless another copy of the list still holds the picture.
  void removeImage(const ImageBackend& backend, int index = 1);
  void updateImageIndex(int from, int to);

  std::optional<ImageData> getImage(int index = 1) const;
  std::vector<ImageData> getImageArray() const;

  bool ready() const override { return getImage().has_value(); }
  int getNumberOfPendingImages() const override;
  Json toJson() const override;
  std::unique_ptr<TemplateContent> clone() const override { return std::make_unique<ImageTemplate>(*this); }

 private:
  struct Entry {
    ImageData image;
    /// Shared by all lists that hold the picture, so that the last one to let go of it can tell.
    std::shared_ptr<void> claim;
  };

  static Entry entryFor(ImageData image);
  void dropFailedImages();

  std::vector<Entry> entries_;
  /// Entries of a document from elsewhere that aren't pictures. They are kept, but not shown or counted.
  SkippedEntries unreadImages_;
};

}  // namespace zelvo
