// The developer windows' drawing through Dear ImGui's OpenGL 3 renderer, on the game's
// OpenGL ES 3.0 context.
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "engine/core/log.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/render/gpu_context.h"

namespace oj {

namespace {
constexpr const char* kGlslVersion = "#version 300 es";
}

DebugGui::~DebugGui() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(context_);
  // GL objects belong to the context that made them; one that has gone took them along.
  if (rendererReady_ && gpu::HasContext() && rendererGeneration_ == gpu::Generation()) ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(context_);
  ImGui::SetCurrentContext(previous == context_ ? nullptr : previous);
}

void DebugGui::Render(int width, int height) {
  if (!drew_ || !gpu::HasContext()) return;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(context_);
  if (rendererReady_ && rendererGeneration_ != gpu::Generation()) rendererReady_ = false;  // a new context
  if (!rendererReady_) {
    if (!ImGui_ImplOpenGL3_Init(kGlslVersion)) {
      LogError("Developer windows: the GL renderer does not start");
      ImGui::SetCurrentContext(previous);
      return;
    }
    rendererReady_ = true;
    rendererGeneration_ = gpu::Generation();
  }
  ImGui_ImplOpenGL3_NewFrame();  // makes the shaders and the font texture on first use
  if (ImDrawData* data = ImGui::GetDrawData()) {
    // Passes run before the renderer has made the font texture (and without GL in tests), so
    // their commands may name no texture yet: the font's is meant.
    for (int i = 0; i < data->CmdListsCount; ++i)
      for (ImDrawCmd& cmd : data->CmdLists[i]->CmdBuffer)
        if (!cmd.TextureId) cmd.TextureId = ImGui::GetIO().Fonts->TexID;
    // A picture may be smaller than the screen the pass was laid out for; it is scaled to fit.
    data->FramebufferScale = ImVec2(data->DisplaySize.x > 0 ? width / data->DisplaySize.x : 1,
                                    data->DisplaySize.y > 0 ? height / data->DisplaySize.y : 1);
    ImGui_ImplOpenGL3_RenderDrawData(data);
  }
  ImGui::SetCurrentContext(previous);
}

}  // namespace oj
