// The parts of the engine that an app is handed when it starts.
#pragma once

#include "engine/background_files.h"
#include "engine/http.h"
#include "engine/loop.h"
#include "engine/platform.h"
#include "engine/retrying_files.h"
#include "engine/scene_manager.h"
#include "engine/stage.h"

namespace zelvo {

struct Engine {
  Engine(Loop& loop, Platform& platform, Folders folders, Reach reach)
      : loop(loop),
        platform(platform),
        files(loop),
        storage(loop, files, platform),
        http(loop, reach),
        stage(loop, platform, std::move(folders)),
        scenes(stage) {}

  Loop& loop;
  Platform& platform;
  /// Where the stored files are written.
  BackgroundFiles files;
  /// What the app saves through: the same, with what failed kept until there is room.
  RetryingFiles storage;
  Http http;
  Stage stage;
  SceneManager scenes;
};

}  // namespace zelvo
