// The world-text half of TextRemoteConfig (text_remote_config.cpp).
#include <string>

#include "engine/render/text_mesh.h"

namespace oj {

Component* FindWorldText(GameObject& o) { return o.GetComponent<TextMesh>(); }

void SetWorldText(Component& text, const std::string& value) {
  if (auto* mesh = dynamic_cast<TextMesh*>(&text)) mesh->SetText(value);
}

}  // namespace oj
