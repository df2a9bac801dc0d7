#include "desktop/toolkit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <cstdint>
#include <fstream>
#include <latch>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include "base/folders.h"
#include "base/module.h"
#include "base/text.h"
#include "engine/http_network.h"
#include "engine/system_fonts.h"
#include "frame/fonts.h"

namespace zelvo {
namespace {

/// Any host but the loopback's fails at once as a name that can't be found, an address too, and no name
/// server is asked.
constexpr const char* loopbackOnlyFlags =
    R"( --host-resolver-rules="MAP * ~NOTFOUND, EXCLUDE localhost, EXCLUDE 127.0.0.1")";

void prepareForWebViews(Toolkit::Display display, Reach reach) {
  // The web engine is loaded much later, but crashes unless this was set before the application was made.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-logging";
  if (display == Toolkit::Display::Offscreen || !std::filesystem::exists("/dev/dri")) {
    flags += " --disable-gpu";
    qputenv("QT_QUICK_BACKEND", "software");
  }
  if (reach == Reach::Loopback) flags += loopbackOnlyFlags;
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

/// A fontconfig setting that takes in only the fonts of those families, so that Qt lists no more faces than
/// the app's own. The others would cost a start several milliseconds.
std::string onlyFamilies(const std::vector<std::string>& families) {
  std::string setting = "<fontconfig><selectfont><acceptfont>";
  for (const std::string& family : families) {
    QString name = QString::fromStdString(family).toHtmlEscaped();
    setting +=
        "<pattern><patelt name=\"family\"><string>" + name.toStdString() + "</string></patelt></pattern>";
  }
  // An empty pattern stands for every font. A web font's file is rejected by its name before any pattern is
  // asked: its package installs the same face as a plain file too, and a compressed one would be inflated
  // whole each time that it is opened, as the icons' face is in every start.
  return setting +
         "</acceptfont><rejectfont><glob>*.woff</glob><glob>*.woff2</glob><pattern/></rejectfont>"
         "</selectfont></fontconfig>";
}

/// Thai words run together, and Qt finds where a Thai line may break in the dictionary of a library that it
/// loads when a Thai text is first laid out, which would cost the loop several milliseconds. Breaking a line
/// once on another thread loads them for every thread. Qt loads them without a lock, so no text that may
/// hold Thai is laid out until that is done (awaitThaiBreaks).
void loadThaiBreaks() {
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, QString::fromUtf8("ร้านขนมปังและกาแฟ"));
  while (breaks.toNextBoundary() >= 0) {
  }
}

/// The tables of one face in a font file: where each of them starts, by its tag.
class FontTables {
 public:
  FontTables(const char* file, int index) : font_(file, std::ios::binary) {
    constexpr std::uint32_t collection = 0x74746366;  // "ttcf"
    face_ = readAt(0, 4) == collection ? readAt(12 + 4 * static_cast<std::streamoff>(index), 4) : 0;
  }

  /// Where the table starts, or 0 for a table that the face lacks.
  std::streamoff find(std::uint32_t wanted) {
    const std::uint32_t tables = readAt(face_ + 4, 2);
    for (std::uint32_t table = 0; table < tables && font_; ++table) {
      if (readAt(face_ + 12 + 16 * static_cast<std::streamoff>(table), 4) == wanted) {
        return readAt(face_ + 12 + 16 * static_cast<std::streamoff>(table) + 8, 4);
      }
    }
    return 0;
  }

  std::uint32_t readAt(std::streamoff at, int bytes) {
    std::uint32_t value = 0;
    font_.seekg(at);
    for (int byte = 0; byte < bytes; ++byte) value = (value << 8) | static_cast<unsigned char>(font_.get());
    return font_ ? value : 0;
  }

 private:
  std::ifstream font_;
  std::streamoff face_ = 0;
};

/// Whether the face at `index` in the font file has Apple's layout tables, with which Qt takes it for a run
/// of any script.
bool hasAppleLayout(const char* file, int index) {
  FontTables tables(file, index);
  return tables.find(0x6d6f7274) != 0 || tables.find(0x6d6f7278) != 0;  // "mort", "morx"
}

/// The scripts that the face's substitution rules name, by their OpenType tags.
std::set<std::uint32_t> scriptsWithRules(const char* file, int index) {
  FontTables tables(file, index);
  std::set<std::uint32_t> scripts;
  const std::streamoff substitutions = tables.find(0x47535542);  // "GSUB"
  if (substitutions == 0) return scripts;
  const std::streamoff list = substitutions + tables.readAt(substitutions + 4, 2);
  const std::uint32_t count = tables.readAt(list, 2);
  for (std::uint32_t script = 0; script < count; ++script) {
    if (const std::uint32_t tag = tables.readAt(list + 2 + 6 * static_cast<std::streamoff>(script), 4)) {
      scripts.insert(tag);
    }
  }
  return scripts;
}

constexpr std::uint32_t tagOf(const char (&name)[5]) {
  return static_cast<std::uint32_t>(name[0]) << 24 | static_cast<std::uint32_t>(name[1]) << 16 |
         static_cast<std::uint32_t>(name[2]) << 8 | static_cast<std::uint32_t>(name[3]);
}

/// The OpenType tags of a script whose runs Qt sets only in a face with rules for it: the older and the
/// newer.
std::pair<std::uint32_t, std::uint32_t> tagsOf(int script) {
  switch (script) {
    case QChar::Script_Syriac: return {tagOf("syrc"), tagOf("syrc")};
    case QChar::Script_Thaana: return {tagOf("thaa"), tagOf("thaa")};
    case QChar::Script_Devanagari: return {tagOf("deva"), tagOf("dev2")};
    case QChar::Script_Bengali: return {tagOf("beng"), tagOf("bng2")};
    case QChar::Script_Gurmukhi: return {tagOf("guru"), tagOf("gur2")};
    case QChar::Script_Gujarati: return {tagOf("gujr"), tagOf("gjr2")};
    case QChar::Script_Oriya: return {tagOf("orya"), tagOf("ory2")};
    case QChar::Script_Tamil: return {tagOf("taml"), tagOf("tml2")};
    case QChar::Script_Telugu: return {tagOf("telu"), tagOf("tel2")};
    case QChar::Script_Kannada: return {tagOf("knda"), tagOf("knd2")};
    case QChar::Script_Malayalam: return {tagOf("mlym"), tagOf("mlm2")};
    case QChar::Script_Sinhala: return {tagOf("sinh"), tagOf("sinh")};
    case QChar::Script_Khmer: return {tagOf("khmr"), tagOf("khmr")};
    case QChar::Script_Nko: return {tagOf("nko "), tagOf("nko ")};
    default: return {0, 0};
  }
}

/// The fonts of the system's configuration, all of them, and which of their files Qt has been given.
class ScriptFonts {
 public:
  explicit ScriptFonts(std::vector<std::string> families) {
    for (std::size_t index = 0; index < families.size(); ++index) families_.emplace(families[index], index);
  }
  ScriptFonts(const ScriptFonts&) = delete;
  ScriptFonts& operator=(const ScriptFonts&) = delete;
  ~ScriptFonts() {
    if (everything_) FcConfigDestroy(everything_);
    if (ownCharacters_) FcCharSetDestroy(ownCharacters_);
  }

  /// Reads the configuration of all the fonts, which the faces of other scripts are found in. It takes about
  /// as long as that of the app's own, so a start reads it on a thread of its own from the first, and the
  /// first of its names that needs them needn't wait for it. It is a configuration apart from the current
  /// one, which the other threads read meanwhile.
  void loadEverything() {
    everything_ = FcInitLoadConfigAndFonts();
    everythingLoaded_.count_down();
  }

  /// Reads the tables of the app's own faces, once the current configuration has them.
  void findAppleLayout() {
    FcPattern* every = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, every, wanted);
    for (int index = 0; fonts && index < fonts->nfont; ++index) {
      FcChar8* family = nullptr;
      FcChar8* file = nullptr;
      int face = 0;
      if (FcPatternGetString(fonts->fonts[index], FC_FAMILY, 0, &family) == FcResultMatch &&
          FcPatternGetString(fonts->fonts[index], FC_FILE, 0, &file) == FcResultMatch &&
          FcPatternGetInteger(fonts->fonts[index], FC_INDEX, 0, &face) == FcResultMatch &&
          hasAppleLayout(reinterpret_cast<const char*>(file), face)) {
        appleLayout_.insert(reinterpret_cast<const char*>(family));
      }
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(every);
    appleLayoutFound_.count_down();
  }

  /// Gives Qt the faces of the script families that have the text's characters.
  bool addFor(const std::string& text) {
    bool added = false;
    for (const char32_t character : toCodePoints(text)) {
      if (character < firstOfOtherScripts || !asked_.insert(character).second) continue;
      // Most characters that are typed, such as Chinese ones, the app's own faces have.
      if (FcCharSetHasChar(ownCharacters(), character)) continue;
      added = addFacesWith(character) || added;
    }
    return added;
  }

  /// Whether Qt takes one of the app's own families for any script. Known once the listing is done.
  bool takesEveryScript(const std::string& family) {
    appleLayoutFound_.wait();
    return appleLayout_.contains(family);
  }

  /// Whether the family has the OpenType rules of a script that Qt sets only in a face with them, so that Qt
  /// takes it for that script's run. Known for the families that sets characters which addFor() was given.
  bool hasRulesFor(const std::string& family, int script) const {
    const auto found = rules_.find(family);
    if (found == rules_.end()) return false;
    const auto [older, newer] = tagsOf(script);
    return older != 0 && (found->second.contains(older) || found->second.contains(newer));
  }

  /// The family that sets a character which addFor() was given.
  std::string familyOf(char32_t character) const {
    const auto found = familyOf_.find(character);
    return found == familyOf_.end() ? std::string() : found->second;
  }

 private:
  using ListedFamily = std::pair<const std::string, std::size_t>;

  /// Gives Qt the faces of the script families that have a character which the app's own faces lack.
  bool addFacesWith(char32_t character) {
    everythingLoaded_.wait();
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, character);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddCharSet(pattern, FC_CHARSET, characters);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_CHARSET, nullptr);
    FcFontSet* fonts = FcFontList(everything_, pattern, wanted);
    bool added = false;
    // The faces' lists name the script families in the table's order, so the first of them that has the
    // character is the one that sets it.
    const ListedFamily* first = nullptr;
    for (int index = 0; fonts && index < fonts->nfont; ++index) {
      const ListedFamily* listed = addFace(*fonts->fonts[index], added);
      if (listed && (!first || listed->second < first->second)) first = listed;
    }
    if (first) familyOf_.emplace(character, first->first);
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(characters);
    return added;
  }

  /// Gives Qt the font's file, once, if its family is one of the script families, and answers that family.
  const ListedFamily* addFace(FcPattern& font, bool& added) {
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    if (FcPatternGetString(&font, FC_FAMILY, 0, &family) != FcResultMatch ||
        FcPatternGetString(&font, FC_FILE, 0, &file) != FcResultMatch) {
      return nullptr;
    }
    const auto listed = families_.find(reinterpret_cast<const char*>(family));
    if (listed == families_.end()) return nullptr;
    if (files_.insert(reinterpret_cast<const char*>(file)).second &&
        QFontDatabase::addApplicationFont(QString::fromUtf8(reinterpret_cast<const char*>(file))) >= 0) {
      added = true;
      int face = 0;
      FcPatternGetInteger(&font, FC_INDEX, 0, &face);
      rules_[listed->first].merge(scriptsWithRules(reinterpret_cast<const char*>(file), face));
      if (FcCharSet* its = nullptr; FcPatternGetCharSet(&font, FC_CHARSET, 0, &its) == FcResultMatch) {
        FcCharSetMerge(ownCharacters_, its, nullptr);
      }
    }
    return &*listed;
  }

  /// The characters of the app's own faces, and of those that have been added since. Asking fontconfig for
  /// the faces that have a character would go through all of them again for each character.
  FcCharSet* ownCharacters() {
    if (ownCharacters_) return ownCharacters_;
    ownCharacters_ = FcCharSetCreate();
    FcPattern* every = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_CHARSET, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, every, wanted);
    for (int index = 0; fonts && index < fonts->nfont; ++index) {
      if (FcCharSet* its = nullptr;
          FcPatternGetCharSet(fonts->fonts[index], FC_CHARSET, 0, &its) == FcResultMatch) {
        FcCharSetMerge(ownCharacters_, its, nullptr);
      }
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(every);
    return ownCharacters_;
  }

  /// Latin, Greek and Cyrillic come before it, and the app's own faces have those.
  static constexpr char32_t firstOfOtherScripts = 0x530;

  /// Each script family, with its place in the table.
  std::map<std::string, std::size_t, std::less<>> families_;
  FcConfig* everything_ = nullptr;
  std::latch everythingLoaded_{1};
  std::latch appleLayoutFound_{1};
  std::set<char32_t> asked_;
  std::set<std::string> files_;
  std::map<char32_t, std::string> familyOf_;
  std::set<std::string, std::less<>> appleLayout_;
  std::map<std::string, std::set<std::uint32_t>, std::less<>> rules_;
  FcCharSet* ownCharacters_ = nullptr;
};

/// Qt warns at length about what an offscreen window can't do. Only real trouble is worth showing there.
void reportOnlyErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

/// The app's first requests are made while it is made, before its first frame, and they wait for the HTTP
/// client's module. Loading it from the application's making on leaves them less of it to wait for, or none.
/// A client that is made later finds it loaded; one that can't load it says so itself.
void loadHttpModule() {
  try {
    moduleEntry("libzelvo_http.so", makeHttpNetworkName);
  } catch (const std::exception&) {
    // The client reports it when it is first used.
  }
}

/// Gives the application its icon once a window has painted: the icon loads Qt's plugins for drawings and
/// looks through those for pictures, on the loop's thread, and no frame shows it.
class IconAfterFirstPaint final : public QObject {
 public:
  explicit IconAfterFirstPaint(QApplication& application) : QObject(&application) {
    application.installEventFilter(this);
  }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      qApp->removeEventFilter(this);
      // Queued, so that the frame is on the screen first.
      QMetaObject::invokeMethod(
          this,
          [this] {
            QApplication::setWindowIcon(
                QIcon(QString::fromStdString(resourceFolder() / "assets/images/logo.svg")));
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

/// Nothing can be typeset before the installed fonts have been listed, which takes several milliseconds:
/// fontconfig reads its settings and caches, accepting only the app's own families, and then Qt takes in
/// their faces; a script's faces are added when a text first needs them. Both are done on a thread of
/// their own while the application and then the app are made, and the first font that the app asks for
/// waits only for what is left. The environment is set before the thread starts, since fontconfig reads it.
/// fontconfig doesn't make a caller wait for a configuration that another thread is still reading: it reads
/// one of its own and throws one away. So the first font isn't asked for before the thread's configuration
/// is in place; Qt's own font database is guarded, and the rest of the listing can go on meanwhile. The
/// configuration of all the fonts, where a script's faces are found, is read on a third thread from the
/// first, into a configuration apart that is never made the current one.
struct Toolkit::Application {
  explicit Application(FontFamilies families)
      : families(std::move(families)), scriptFonts(this->families.scripts) {
    try {
      application.emplace(argumentCount, arguments);
    } catch (...) {
      made.count_down();
      throw;
    }
    made.count_down();
    // Qt takes the thread that first asks anything of it for the main one.
    thaiBreaks = std::jthread(loadThaiBreaks);
    httpModule = std::jthread(loadHttpModule);
  }

  ~Application() {
    // The listing needs the application, which goes with the members.
    fontList.join();
  }

  void listFonts() {
    FcConfig* configuration = FcInitLoadConfig();
    FcConfigParseAndLoadFromMemory(
        configuration, reinterpret_cast<const FcChar8*>(onlyFamilies(families.own).c_str()), FcTrue);
    FcConfigSetCurrent(configuration);
    FcConfigDestroy(configuration);
    configured.count_down();
    made.wait();
    if (application) QFontDatabase::families();
    scriptFonts.findAppleLayout();
  }

  int argumentCount = 1;
  char name[6] = "zelvo";
  char* arguments[2] = {name, nullptr};
  FontFamilies families;
  ScriptFonts scriptFonts;
  std::latch made{1};
  std::latch configured{1};
  std::optional<QApplication> application;
  std::jthread thaiBreaks;
  std::jthread httpModule;
  std::jthread allFonts{[this] { scriptFonts.loadEverything(); }};
  std::jthread fontList{[this] { listFonts(); }};
};

Toolkit::Toolkit(Display display, Reach reach) {
  if (display == Display::Offscreen) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(reportOnlyErrors);
  }
  prepareForWebViews(display, reach);
  application_ = std::make_unique<Application>(fontFamilies(resourceFolder()));
  QApplication::setApplicationDisplayName("Zelvo");
  if (display == Display::Desktop) new IconAfterFirstPaint(*application_->application);
  listFontsInBackground([&application = *application_] { application.configured.wait(); });
  loadThaiBreaksInBackground([&application = *application_] {
    if (application.thaiBreaks.joinable()) application.thaiBreaks.join();
  });
  supplementFontsWith(
      [&fonts = application_->scriptFonts](const std::string& text) { return fonts.addFor(text); });
  ScriptFonts& fonts = application_->scriptFonts;
  scriptFamiliesFrom(
      {.familyOf = [&fonts](char32_t character) { return fonts.familyOf(character); },
       .takesEveryScript = [&fonts](const std::string& family) { return fonts.takesEveryScript(family); },
       .hasRulesFor = [&fonts](const std::string& family,
                               int script) { return fonts.hasRulesFor(family, script); }});
}

Toolkit::~Toolkit() {
  listFontsInBackground({});
  loadThaiBreaksInBackground({});
  supplementFontsWith({});
  scriptFamiliesFrom({});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Toolkit::hasDesktop() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

Path Toolkit::userDataFolder() {
  return Path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) / "zelvo";
}

int Toolkit::run() {
  return application_->application->exec();
}

}  // namespace zelvo
