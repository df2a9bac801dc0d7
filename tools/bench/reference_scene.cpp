/*
 * Paints one scene in two ways, with the engine and with QGraphicsScene, so that the time of one
 * can be set against the other. Both take their layout, colours and wobble from the same constants
 * and helpers, and load the same photo file. The engine's scene is laid out in content units, and
 * Qt's in pixels, by multiplying with the density. A change to one scene has to be made in the
 * other too, or the two times no longer compare like with like.
 */
#include "bench/reference_scene.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <cmath>

#include "base/text.h"
#include "desktop/device_profile.h"
#include "desktop/phone.h"
#include "engine/image.h"
#include "engine/renderer.h"
#include "engine/shapes.h"
#include "engine/text.h"

namespace zelvo::bench {
namespace {

// Frame pixels for each content unit: the content is 640 units wide, so a frame of 1280 pixels
// would give 2.
constexpr double density = framePixels.width / 640;
constexpr Size content = framePixels * (1 / density);
constexpr int slotCount = 12;
constexpr double veilOpacity = 0.9;
constexpr double glyphSize = 110;
constexpr double labelSize = 28;
constexpr double labelDrop = 85;
constexpr double wobbleDegrees = 2;
constexpr char32_t firstGlyph = 0xF100;
constexpr const char* iconFamily = "Material Design Icons";
constexpr const char* textFamily = "Roboto";
constexpr Color ink = Color::hex(0xC0206E);

// Three columns, with rows 270 units apart. Slot 4 is in the second column and second row, at 320
// across and 530 down.
Point centerOf(int slot) {
  return {content.width * (slot % 3 + 0.5) / 3, 260 + 270 * std::floor(slot / 3.0)};
}

std::string labelOf(int slot) {
  return "Screen " + std::to_string(slot + 1);
}

// Depends on nothing but its arguments, so the same frame number gives both scenes the same pose.
// The slot shifts the phase, which keeps the buttons out of step.
double wobble(int frame, int slot) {
  return wobbleDegrees * std::sin(frame * 0.4 + slot);
}

Path writePhoto(const Path& folder) {
  QImage photo(framePixels.width, framePixels.height, QImage::Format_RGB32);
  QLinearGradient sky(0, 0, photo.width(), photo.height());
  sky.setStops({{0, Qt::darkCyan}, {1, Qt::yellow}});
  // The painter is a temporary that ends with this statement, so the drawing is finished before
  // the image is saved.
  QPainter(&photo).fillRect(photo.rect(), sky);
  Path file = folder / "photo.jpg";
  photo.save(QString::fromStdString(file));
  return file;
}

class EngineScene {
 public:
  EngineScene(const Path& folder, const Path& photo)
      : phone_(
            {.dataFolder = folder, .device = deviceProfile("iphone"), .user = DesktopPlatform::User::Script}),
        renderer_(phone_.engine().stage) {
    Stage& stage = phone_.engine().stage;
    stage.setContentSize(content);
    stage.typesetter().define("icons", {.families = {iconFamily}});
    stage.typesetter().define("text", {.families = {textFamily}});
    stage.add<Image>({.bitmap = Bitmap::load(photo), .size = content, .anchor = anchors::topLeft});
    stage.add<Rectangle>(
        {.size = content, .anchor = anchors::topLeft, .fill = colors::white.withAlpha(veilOpacity)});
    for (int slot = 0; slot < slotCount; ++slot) {
      auto& button = stage.add<Group>(centerOf(slot));
      button.add<Text>({.text = toUtf8(firstGlyph + slot), .font = "icons", .size = glyphSize, .fill = ink});
      button.add<Text>(
          {.text = labelOf(slot), .font = "text", .size = labelSize, .at = {0, labelDrop}, .fill = ink});
      // Borrowed pointers: the stage's nodes are kept by the phone's stage, which lives as long as
      // this scene.
      buttons_.push_back(&button);
    }
    renderer_.resize(framePixels.width, framePixels.height);
  }

  void paint(int frame) {
    for (int slot = 0; slot < slotCount; ++slot) buttons_[slot]->setRotation(wobble(frame, slot));
    renderer_.render();
  }

 private:
  // Stays ahead of the renderer, which is built on this phone's stage and must be destroyed first.
  Phone phone_;
  Renderer renderer_;
  std::vector<Node*> buttons_;
};

}  // namespace

/// Built in pixels, so that Qt has no photo to scale.
class Yardstick::QtScene {
 public:
  explicit QtScene(const Path& photo) : frame_(framePixels.width, framePixels.height, QImage::Format_RGB32) {
    scene_.setSceneRect(frame_.rect());
    scene_.addPixmap(QPixmap(QString::fromStdString(photo)));
    scene_.addRect(frame_.rect(), Qt::NoPen, QColor::fromRgbF(1, 1, 1, veilOpacity));
    for (int slot = 0; slot < slotCount; ++slot) {
      QGraphicsItem* button = scene_.createItemGroup({});
      button->setPos(centerOf(slot).x * density, centerOf(slot).y * density);
      addText(*button, toUtf8(firstGlyph + slot), iconFamily, glyphSize, 0);
      addText(*button, labelOf(slot), textFamily, labelSize, labelDrop);
      buttons_.push_back(button);
    }
  }

  void paint(int frame) {
    for (int slot = 0; slot < slotCount; ++slot) buttons_[slot]->setRotation(wobble(frame, slot));
    QPainter painter(&frame_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    scene_.render(&painter);
  }

 private:
  static void addText(QGraphicsItem& parent, const std::string& text, const char* family, double size,
                      double y) {
    QFont font(family);
    font.setPixelSize(qRound(size * density));
    auto* item = new QGraphicsSimpleTextItem(QString::fromStdString(text), &parent);
    item->setFont(font);
    item->setBrush(QColor::fromRgbF(ink.red, ink.green, ink.blue));
    // Qt places a text by its top left corner, but turns the button about its origin. Subtracting
    // the centre puts the glyph's middle on that origin, and the label's middle straight below it.
    item->setPos(QPointF(0, y * density) - item->boundingRect().center());
  }

  QImage frame_;
  QGraphicsScene scene_;
  std::vector<QGraphicsItem*> buttons_;
};

Yardstick::Yardstick() : photo_(writePhoto(folder_.path())), scene_(std::make_unique<QtScene>(photo_)) {}

// Defined here because the unique_ptr needs the complete QtScene to delete it, and the header only
// declares that class.
Yardstick::~Yardstick() = default;

double Yardstick::timeFrame() {
  // The count runs on between calls, so each timed frame has a new pose.
  return timeOf([this] { scene_->paint(frame_++); });
}

Measurement Yardstick::referenceFrame(const Effort& effort) {
  // Built before the timing starts, so loading the photo and the fonts' definitions don't count.
  EngineScene ours(folder_.path(), photo_);

  // In turns, so that whatever else the machine is doing weighs on both alike.
  std::vector<double> ourTimes;
  std::vector<double> theirTimes;
  for (int frame = 0; frame < effort.referenceFrames; ++frame) {
    ourTimes.push_back(timeOf([&] { ours.paint(frame); }));
    theirTimes.push_back(timeFrame());
  }
  // Medians, so that a few slow frames hardly move the result.
  return {median(ourTimes), median(theirTimes)};
}

}  // namespace zelvo::bench
