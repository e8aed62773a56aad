/*
 * Brings the game up in a fixed order: content root, save folder, window, engine with its systems,
 * first scene, frame loop. Each stage uses what earlier ones set up, so a failure prints its
 * reason to stderr and returns before the next stage begins. The exit code is 1 when the content,
 * the window or the loading of a scene fails, 2 when a scene asked for by name does not exist, and
 * 0 after a normal run.
 */
#include "app/game_app.h"

#include <cstdio>
#include <exception>

#include "app/content_root.h"
#include "app/game_loop.h"
#include "app/host.h"
#include "app/platform_log.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/scenes.h"
#include "engine/core/app_events.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "engine/render/gpu_context.h"
#include "engine/render/sprite_sheet.h"
#include "kernel/network.h"
#include "kernel/service_settings.h"
#include "platform/net/http_client.h"
#include "platform/window/window.h"

namespace oj {

int RunGame(const AppOptions& options, const char* executable) {
  ForwardPlatformLog();

  std::filesystem::path root = FindContentRoot(ExecutablePath(executable));
  if (root.empty()) {
    std::fprintf(stderr, "oddjobs: cannot find the game's content (assets/) near %s\n", executable);
    return 1;
  }
  Resources::SetRoot(root);
  Log("content from " + root.string());
  // An installed game keeps its built sounds beside the content.
  std::error_code ec;
  // The error_code overload reports a failed lookup as false instead of throwing, so a missing
  // folder just skips this step.
  if (std::filesystem::is_directory(root / "sound", ec)) AudioClip::SetBuiltFolder(root / "sound");
  // A source tree also holds the small scenes that show the engine's pieces (--scene Fixture);
  // an installed game has none.
  if (std::filesystem::is_directory(root / "tests" / "fixtures" / "scenes", ec))
    Scenes::AddSceneFolder(root / "tests" / "fixtures" / "scenes");

  // The publisher services keep their settings and caches in the data folder.
  const std::string dataFolder = OpenSaveFolder(options.dataDir);

  platform::WindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  std::string error;
  std::unique_ptr<platform::Window> window = platform::OpenWindow(windowOptions, &error);
  if (!window) {
    std::fprintf(stderr, "oddjobs: cannot open the game window: %s\n", error.empty() ? "no display" : error.c_str());
    return 1;
  }
  // Declared after the window, so it is destroyed first, while the window still exists.
  Engine engine;
  PrepareEngine(engine, *window, dataFolder);
  auto& scenes = engine.system<Scenes>();
  std::string first = options.scene.empty() ? kFirstScene : options.scene;
  // A missing scene ends the run only if the command line named it; without the default scene the
  // loop still runs.
  if (!Scenes::Exists(first)) {
    if (!options.scene.empty()) {
      std::fprintf(stderr, "oddjobs: there is no scene named %s\n", first.c_str());
      return 2;
    }
    LogWarning("the first scene " + first + " does not exist; starting with an empty scene");
  } else {
    try {
      scenes.LoadNow(first);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "oddjobs: cannot load scene %s: %s\n", first.c_str(), e.what());
      return 1;
    }
  }

  GameLoop loop(engine, *window);
  loop.beforeStep = [&] { HostStep(engine, *window); };
  loop.Run();
  ShutdownHost();
  return 0;
}

}  // namespace oj
