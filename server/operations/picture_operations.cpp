// Pictures, icons and codes. "FileName" only tells an icon or a background from other pictures.
#include "base/json.h"
#include "base/text.h"
#include "server/operations/call.h"

namespace zelvo::server {
namespace {

constexpr std::string_view backgroundName = "background.jpg";
constexpr Conversion iconPicture{PictureFormat::Jpeg, 512, 512};
constexpr Conversion iconThumbnail{PictureFormat::Png, 158, 158};

// Only the exact text "png" gives PNG; "PNG" or an unknown type gives JPEG.
PictureFormat formatAskedFor(const Call& call) {
  return call["FileType"] == "png" ? PictureFormat::Png : PictureFormat::Jpeg;
}

/// 0 when the side isn't given; nothing when it makes no sense.
std::optional<int> sideAskedFor(const Call& call, std::string_view key) {
  if (call.optional(key).empty()) return 0;
  const auto side = parseInteger(call[key]);
  if (!side || *side < 0 || *side > pictureSideLimit) return std::nullopt;
  return static_cast<int>(*side);
}

std::string keep(Call& call, std::string_view file, PictureFormat format) {
  return call.store.pictures.add(call.account.guid, call.app.guid, file, format);
}

// A call without an app has an empty guid there and gets a bare success; otherwise the address is
// added to the app's usual reply.
Json pictureReply(Call& call, const std::string& address) {
  Json reply = call.app.guid.empty() ? success() : appReply(call);
  reply["ImageURL"] = address;
  return reply;
}

/// Whether a picture changes how the app looks on the phone, and so the app's date.
enum class Dating { Unchanged, Moved };

// Converts outside the store's turn, through `aside`, and changes the store only once there is a
// converted picture. `source` is a view that the conversion reads, so its bytes must live until
// this returns.
Json keepConverted(Call& call, std::string_view source, const Conversion& conversion,
                   Dating dating = Dating::Unchanged) {
  std::optional<std::string> file;
  if (const auto code = call.aside([&] { file = convertPicture(source, conversion); })) return refusal(*code);
  if (!file) return refusal(ErrorCode::InvalidPicture);
  if (dating == Dating::Moved) call.store.apps.touch(call.app);
  return pictureReply(call, call.store.addresses.picture(keep(call, *file, conversion.format)));
}

/// `draw` runs outside the store's turn.
template <class Draw>
Json keepCode(Call& call, Draw draw) {
  std::optional<std::string> file;
  if (const auto code = call.aside([&] { file = draw(); })) return refusal(*code);
  if (!file) return refusal(ErrorCode::InvalidCode);
  return pictureReply(call, call.store.addresses.picture(keep(call, *file, PictureFormat::Png)));
}

// Makes both sizes before either is kept, so a picture that fails one conversion leaves the old
// icon and the app's date as they were.
Json uploadIcon(Call& call) {
  std::optional<std::string> picture;
  std::optional<std::string> thumbnail;
  if (const auto code = call.aside([&] {
        picture = convertPicture(call.file("Image"), iconPicture);
        thumbnail = convertPicture(call.file("Image"), iconThumbnail);
      })) {
    return refusal(*code);
  }
  if (!picture || !thumbnail) return refusal(ErrorCode::InvalidPicture);
  call.store.apps.touch(call.app);
  call.store.apps.setIcon(
      call.app, {keep(call, *picture, iconPicture.format), keep(call, *thumbnail, iconThumbnail.format)});
  // The reply gives the thumbnail's address in the app's draft, not that of the picture just kept.
  return pictureReply(call, call.store.addresses.draftFile(call.app, paths::iconThumbnail));
}

}  // namespace

// An icon gets its fixed sizes and formats, so "FileType" counts only for the other names.
Json uploadAppPicture(Call& call) {
  const std::string name = call["FileName"];
  if (name == paths::icon) return uploadIcon(call);
  return keepConverted(call, call.file("Image"), {formatAskedFor(call)},
                       name == backgroundName ? Dating::Moved : Dating::Unchanged);
}

Json uploadPicture(Call& call) {
  return keepConverted(call, call.file("Image"), {formatAskedFor(call)});
}

// A side left out is passed on as 0, so a "Width" of 300 alone asks for 300 by 0, while -5 is
// refused as malformed. The result is kept as a new picture beside the source.
Json resizePicture(Call& call) {
  const auto width = sideAskedFor(call, "Width");
  const auto height = sideAskedFor(call, "Height");
  if (!width || !height) return refusal(ErrorCode::MalformedRequest);

  // The address is only looked up among the caller's own pictures, never fetched.
  const auto name = call.store.addresses.pictureNameIn(call["ImageUrl"]);
  // An address without a picture's name, another account's picture and one that can't be read all
  // end in the same refusal, so the reply doesn't tell which it was.
  const bool owned = name && call.store.pictures.belongsTo(*name, call.account.guid);
  const auto source = owned ? call.store.pictures.read(*name) : std::nullopt;
  if (!source) return refusal(ErrorCode::UnknownPicture);
  return keepConverted(call, *source, {formatAskedFor(call), *width, *height});
}

Json resetIcon(Call& call) {
  call.store.apps.setIcon(call.app, {});
  call.store.apps.touch(call.app);
  return appReply(call);
}

Json makeQrCode(Call& call) {
  return keepCode(call, [&call] { return drawQrCode(call["url"]); });
}

// A text or type that yields no drawing is answered with InvalidCode, and nothing is kept.
Json makeBarCode(Call& call) {
  return keepCode(call, [&call] { return drawBarCode(call["code"], call["barcodetype"]); });
}

}  // namespace zelvo::server
