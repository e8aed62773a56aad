#include "app/host.h"

#include "app/placeholder_ad_card.h"

#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_context.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_sheet.h"
#include "engine/ui/ui_system.h"
#include "game/shell/progress_values.h"
#include "kernel/network.h"
#include "kernel/service_settings.h"
#include "platform/data_folder.h"
#include "platform/net/http_client.h"
#include "platform/services/sdks.h"

namespace oj {

std::string OpenSaveFolder(const std::string& given) {
  platform::DataFolder data = platform::OpenDataFolder(given);
  if (data.writable) {
    Prefs::Open(data.path, true, ProgressValueUsable);
    return data.path;
  }
  LogWarning(data.error + "; progress is kept for this run only");
  Prefs::Open(data.path, false, ProgressValueUsable);
  return {};
}

void PrepareEngine(Engine& engine, platform::Window& window, const std::string& dataFolder) {
  // Drawing starts in this context; art is rasterised at the density the window shows it at.
  window.MakeCurrent();
  gpu::ContextCreated();
  SetArtDensity(ArtDensityFor(window.width(), window.height()));

  engine.system<PrefsSaver>();
  engine.system<Scenes>();
  engine.system<Input>();
  engine.system<RenderSystem>();
  engine.system<UiSystem>().SetScreen(window.width(), window.height());
  engine.system<PlaceholderAdCard>();  // over the UI, while the stand-in shows a full-screen ad
  engine.system<ServicePump>();

  // services.json in the data folder names hosts, keys and ids; it is optional.
  ServiceSettings::Load(dataFolder);
  Network::SetHttpClient(std::shared_ptr<platform::HttpClient>(platform::MakeCurlHttpClient()));
  platform::Sdks::Open(dataFolder, [](const std::string& line) { Log(line); });
}

void HostStep(Engine& engine, platform::Window& window) {
  platform::Sdks::Poll(kFixedStep);
  if (auto* card = engine.findSystem<PlaceholderAdCard>()) card->Poll();
  if (Camera* c = Camera::Main()) c->SetScreen(window.width(), window.height());
  // A resized window has the sheets loaded from then on drawn for its new size.
  SetArtDensity(ArtDensityFor(window.width(), window.height()));
  if (auto* ui = engine.findSystem<UiSystem>()) ui->SetScreen(window.width(), window.height());
}

void ShutdownHost() { Network::SetHttpClient(nullptr); }

}  // namespace oj
