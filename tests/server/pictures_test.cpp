/*
 * Checks how the server takes in, resizes, serves and removes pictures, and how it draws QR codes
 * and barcodes. The tests make pictures of a known size, upload them through the backend fixture,
 * fetch what the server gives back and decode it with Qt to compare sizes and pixels. Codes go
 * through an outside scanner, so the zbarimg command has to be installed. The count of files in
 * the folder of narrowed copies shows what the server keeps and when it lets go of it.
 */
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>

#include <fmt/format.h>

#include "base/text.h"
#include "server/backend_fixture.h"

namespace zelvo::server {
namespace {

// Only what the command prints is returned, not its exit status; a scanner that finds nothing
// shows up as an empty text. The byte is held as an int so that 0xFF isn't taken for the end.
std::string outputOf(const std::string& command) {
  const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  for (int byte = 0; (byte = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(byte);
  return output;
}

// With an error code passed, a folder that doesn't exist yields the end iterator instead of an
// exception, and so counts as 0.
int countFiles(const Path& folder) {
  std::error_code error;
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder, error), {}));
}

class ServerPictures : public BackendTest {
 protected:
  // Bytes that can't be decoded give a null image of 0 by 0, so a comparison of sizes fails on
  // them.
  static QImage pictureAt(const std::string& url, const char* format) {
    return QImage::fromData(QByteArray::fromStdString(fetch(url).body), format);
  }

  // The width is a text so that tests can send ones that are no number. A height of 0 leaves it to
  // follow from the width: 800 by 400 at a width of 160 becomes 160 by 80.
  Json resize(const std::string& url, const std::string& width) const {
    return onApp("ResizeImage", {{"ImageUrl", url}, {"Width", width}, {"Height", "0"}, {"FileType", "jpg"}});
  }

  // The scanner prints the kind of code, a colon and the content. A refused request has no
  // ImageURL, so at() throws. Each call overwrites the file of the one before.
  std::string scanned(const Json& reply) const {
    const Path file = folder / "code.png";
    EXPECT_TRUE(writeFile(file, fetch(reply.at("ImageURL")).body));
    return trim(outputOf("zbarimg --quiet --nodbus " + file.string()));
  }
};

TEST_F(ServerPictures, AnIconYieldsBothSizesUntilItIsReset) {
  const Json before = onApp("GetAppInfo");
  // The picture isn't square, yet both sizes made from it have to be: 158 for the thumbnail and
  // 512 for the full icon.
  const std::string thumbnail = maker.uploadPicture(app, pictureFile(700, 600), iconName);
  const Json info = onApp("GetAppInfo");
  const std::string fullSize = info["AssetsPathUrl"].get<std::string>() + "/" + iconName + "?v=2";
  EXPECT_EQ(pictureAt(thumbnail, "png").size(), QSize(158, 158));
  EXPECT_EQ(pictureAt(fullSize, "jpeg").size(), QSize(512, 512));
  EXPECT_EQ(info["AppIconUrl"], thumbnail);
  EXPECT_NE(info["Version"], before["Version"]);

  EXPECT_FALSE(onApp("reseticon").contains("AppIconUrl"));
  EXPECT_EQ(fetch(fullSize).status, 404);
}

TEST_F(ServerPictures, PicturesAreStoredAndResizedUnderNamesOfTheServersOwn) {
  // The bytes after the picture and the path in the file name both come from the client. Neither
  // may reach what is stored: the tail is gone from the served file, and the name is 32 hex
  // digits.
  const std::string url = maker.uploadPicture(app, pictureFile(800, 400) + "hidden tail", "../../escape.jpg");
  EXPECT_THAT(url, testing::MatchesRegex(".*/files/[0-9a-f]{32}\\.jpg"));
  EXPECT_FALSE(filePathExists(folder / "escape.jpg"));
  EXPECT_THAT(fetch(url).body, Not(HasSubstr("hidden tail")));
  EXPECT_EQ(pictureAt(url, "jpeg").size(), QSize(800, 400));

  const QImage thumbnail = pictureAt(resize(url, "160")["ImageURL"], "jpeg");
  EXPECT_EQ(thumbnail.size(), QSize(160, 80));
  // JPEG loses a little, so the colour only has to come within 3 of 0xC0.
  EXPECT_NEAR(thumbnail.pixelColor(80, 40).red(), 0xC0, 3);
}

TEST_F(ServerPictures, AnAccountsOwnPictureKeepsItsTransparencyOrGetsAWhiteGround) {
  const std::string url = maker.upload("UserImageUpload", {{"FileType", "png"}}, "Image",
                                       pictureFile(40, 20, "png", 0))["ImageURL"];
  EXPECT_EQ(pictureAt(url, "png").pixelColor(1, 1).alpha(), 0);
  // The account's picture belongs to no app, hence "nil". JPEG has no transparency, so the clear
  // pixels have to come out white.
  const Json small = maker.call("ResizeImage", {{"UserAppGuid", "nil"}, {"ImageUrl", url}, {"Width", "10"}});
  EXPECT_EQ(pictureAt(small.at("ImageURL"), "jpeg").pixelColor(1, 1), Qt::white);
}

TEST_F(ServerPictures, OnlyTheCallersOwnPicturesAreResizedAndOnlyWithinBounds) {
  const WireClient other = stranger();
  const std::string foreign = other.uploadPicture(other.createApp(), pictureFile(8, 8));
  for (const std::string& url :
       {foreign, backend.url() + "/files/../backend.sqlite", std::string("file:///etc/passwd")}) {
    // Another account's picture, a path out of the folder and a local file all get the same
    // refusal as a picture that doesn't exist.
    EXPECT_THAT(resize(url, "4"), isRefused(ErrorCode::UnknownPicture)) << url;
  }
  const std::string own = maker.uploadPicture(app, pictureFile(8, 8));
  // A width that is negative, no number or too long to be read is malformed. 16000 can be read but
  // is too large a picture to make, so it gets an error of its own.
  for (const char* width : {"-1", "wide", "99999999999"}) {
    EXPECT_THAT(resize(own, width), isRefused(ErrorCode::MalformedRequest));
  }
  EXPECT_THAT(resize(own, "16000"), isRefused(ErrorCode::InvalidPicture));
}

TEST_F(ServerPictures, APictureIsServedNarrowedToTheWidthThatFitsAndKeptSoUntilItsAppGoes) {
  const std::string url = maker.uploadPicture(app, pictureFile(3000, 2000));
  const std::string whole = fetch(url).body;
  // A width is taken up to the next one served; past the widest, or one that makes no sense, means the whole.
  const std::pair<const char*, QSize> cases[] = {
      {"960", {960, 640}},    {"500", {960, 640}}, {"1", {480, 320}},      {"2160", {2160, 1440}},
      {"2161", {3000, 2000}}, {"0", {3000, 2000}}, {"wide", {3000, 2000}}, {"-480", {3000, 2000}}};
  for (const auto& [width, size] : cases) {
    EXPECT_EQ(pictureAt(fmt::format("{}?width={}", url, width), "jpeg").size(), size) << width;
  }
  EXPECT_EQ(fetch(url + "?width=960").body, fetch(url + "?width=960").body);
  EXPECT_EQ(fetch(url).body, whole);
  // Eight widths were asked for, but only 480, 960 and 2160 leave a copy: 500 shares the one for
  // 960, and the whole picture needs none.
  EXPECT_EQ(countFiles(folder / "server" / "pictures" / "narrowed"), 3);

  // A picture narrower than asked for comes as it is, and no copy is kept of it.
  const std::string small = maker.uploadPicture(app, pictureFile(300, 600));
  EXPECT_EQ(fetch(small + "?width=480").body, fetch(small).body);
  EXPECT_EQ(countFiles(folder / "server" / "pictures" / "narrowed"), 3);

  // Deleting the app has to take the narrowed copies along with the picture itself.
  EXPECT_EQ(onApp("deleteuserapp").value("result", false), true);
  EXPECT_EQ(fetch(url + "?width=960").status, 404);
  EXPECT_EQ(countFiles(folder / "server" / "pictures" / "narrowed"), 0);
}

TEST_F(ServerPictures, WhatIsNoPictureIsRefusedAndTheEarlierIconKept) {
  const std::string url = maker.uploadPicture(app, pictureFile(8, 8), iconName);
  const std::string icon = fetch(url).body;
  const Json before = onApp("GetAppInfo");
  // No bytes at all, an SVG, a PNG or JPEG cut off after 40 bytes and a picture 20,000 pixels wide
  // are each refused.
  for (const std::string& file : {std::string(), std::string("<svg xmlns='http://www.w3.org/2000/svg'/>"),
                                  pictureFile(8, 8).substr(0, 40), pictureFile(20'000, 1, "png")}) {
    EXPECT_THAT(uploadToApp("ImageUpload", "Image", file, {{"FileName", iconName}}),
                isRefused(ErrorCode::InvalidPicture));
  }
  EXPECT_EQ(fetch(url).body, icon);
  EXPECT_EQ(onApp("GetAppInfo"), before);
}

TEST_F(ServerPictures, AScannerReadsEveryKindOfCodeBack) {
  const std::string address = "https://example.org/menu?day=1&dish=a+b";
  EXPECT_EQ(scanned(maker.call("getqrcode", {{"userappguid", app}, {"url", address}})), "QR-Code:" + address);

  // Short numbers are filled up with zeros and given a check digit: "1234" becomes 0001234 for
  // ean8. Weighted 3 and 1 in turn from the right, its digits add up to 12 + 3 + 6 + 1 = 22, and 8
  // more make 30, so the scanner reads 00012348. For itf the result has 14 digits.
  const std::array<std::string, 3> cases[] = {
      {"code128", "ABC-abc-1234", "CODE-128:ABC-abc-1234"},
      {"code39", "ABC-1234", "CODE-39:ABC-1234"},
      {"ean8", "90311017", "EAN-8:90311017"},
      {"ean8", "1234", "EAN-8:00012348"},
      {"itf", "97802013796243", "I2/5:97802013796243"},
      {"itf", "1234", "I2/5:00000000012348"},
  };
  for (const auto& [type, code, read] : cases) {
    EXPECT_EQ(scanned(onApp("getbarcode", {{"code", code}, {"barcodetype", type}})), read);
  }
}

TEST_F(ServerPictures, ACodeThatItsTypeCannotCarryIsRefused) {
  // The first differs from a valid code only in its check digit, which would be 7. The others have
  // characters or a length that the type can't hold, no content, or a type that isn't known.
  const Pairs cases = {{"ean8", "90311018"}, {"ean8", "123+12"}, {"ean8", "123456789012"}, {"itf", "12AB"},
                       {"code39", "a_b"},    {"code128", ""},    {"other", "1234"}};
  for (const auto& [type, code] : cases) {
    EXPECT_THAT(onApp("getbarcode", {{"code", code}, {"barcodetype", type}}),
                isRefused(ErrorCode::InvalidCode))
        << code;
  }
  // A QR code holds at most 2953 bytes of such text, so 3500 can't fit.
  EXPECT_THAT(onApp("getqrcode", {{"url", std::string(3500, 'x')}}), isRefused(ErrorCode::InvalidCode));
}

}  // namespace
}  // namespace zelvo::server
