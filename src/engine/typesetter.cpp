/*
 * Turns paragraphs into artwork and keeps the results, so that measuring a text and then drawing
 * it shapes it once. Everything goes through set, which looks in the cache, waits for the fonts,
 * finds the face and builds the artwork. The cache also keeps a QFont for each face, and both are
 * cleared together when a face is defined or further fonts come in.
 */
#include "engine/typesetter.h"

#include <QCache>
#include <QFontDatabase>
#include <map>

#include "engine/qt/conversions.h"
#include "engine/qt/text_artwork.h"
#include "engine/system_fonts.h"

namespace zelvo {
namespace {

constexpr int cachedParagraphs = 600;

}  // namespace

// Paragraphs that differ only in font, box or alignment hash alike and are told apart by ==.
static std::size_t qHash(const Paragraph& paragraph, std::size_t seed) {
  return qHashMulti(seed, std::hash<std::string>()(paragraph.text), paragraph.size);
}

struct Typesetter::Cache : QCache<Paragraph, std::shared_ptr<const Artwork>> {
  using QCache::QCache;

  // Keyed by the address of a face in `faces_`, which a std::map keeps through merges. Redefining
  // a face changes it at the same address, so define has to clear this too.
  std::map<const FontFace*, QFont> fonts;
};

Typesetter::Typesetter() : cache_(std::make_unique<Cache>(cachedParagraphs)) {
  define("", {.families = {"Sans Serif"}});
}

Typesetter::~Typesetter() = default;

void Typesetter::define(std::string name, FontFace face) {
  faces_.insert_or_assign(std::move(name), std::move(face));
  cache_->clear();
  cache_->fonts.clear();
}

void Typesetter::defineWhenRead(std::future<std::map<std::string, FontFace>> faces) {
  // An earlier batch is waited for and merged first, or assigning the new future would lose it.
  if (reading_.valid()) faces_.merge(reading_.get());
  reading_ = std::move(faces);
}

// Getting the result leaves `reading_` invalid, so the wait, or the fault, comes once.
void Typesetter::takeFacesRead(const std::string& name) const {
  if (!reading_.valid() || faces_.contains(name)) return;
  // The faces defined meanwhile stand; no text has been set in one that arrives, so no artwork is stale.
  faces_.merge(reading_.get());
}

const FontFace& Typesetter::face(const std::string& name) const {
  takeFacesRead(name);
  return faces_.at(faces_.contains(name) ? name : "");
}

bool Typesetter::isInstalled(const std::string& name) const {
  awaitFonts();
  takeFacesRead(name);
  // The name is checked first because face answers an unknown one with the system font.
  return faces_.contains(name) && QFontDatabase::hasFamily(toQt(face(name).families.front()));
}

Size Typesetter::measure(const Paragraph& paragraph) {
  return set(paragraph)->size();
}

std::vector<std::string> Typesetter::facesSetting(const Paragraph& paragraph) {
  return static_cast<const TextArtwork&>(*set(paragraph)).faces();
}

void Typesetter::prepareFor(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts) all += text;
  awaitFonts();
  if (holdsThai(all)) awaitThaiBreaks();
  if (!supplementFonts(all)) return;
  cache_->clear();
  cache_->fonts.clear();
}

std::shared_ptr<const Artwork> Typesetter::set(const Paragraph& paragraph) {
  if (const auto* cached = cache_->object(paragraph)) return *cached;
  awaitFonts();
  if (holdsThai(paragraph.text)) awaitThaiBreaks();
  const FontFace& fontFace = face(paragraph.font);
  auto font = cache_->fonts.find(&fontFace);
  if (font == cache_->fonts.end())
    font = cache_->fonts.emplace(&fontFace, TextArtwork::fontOf(fontFace)).first;
  auto artwork = std::make_shared<TextArtwork>(paragraph, fontFace, font->second);
  // The fonts of rarer scripts come when a text first needs them; what was set before them is set again.
  if (artwork->lacksGlyphs() && supplementFonts(paragraph.text)) {
    // Clearing the fonts invalidates `font`, so it is made anew. `fontFace` stays valid, as
    // `faces_` isn't touched.
    cache_->clear();
    cache_->fonts.clear();
    font = cache_->fonts.emplace(&fontFace, TextArtwork::fontOf(fontFace)).first;
    artwork = std::make_shared<TextArtwork>(paragraph, fontFace, font->second);
  }
  cache_->insert(paragraph, new std::shared_ptr<const Artwork>(artwork));
  // Emitted when a text is set anew, not when it comes from the cache.
  if (artwork->lacksGlyphs()) missingGlyph.emit(paragraph);
  return artwork;
}

}  // namespace zelvo
