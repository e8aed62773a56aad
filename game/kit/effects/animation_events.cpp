// Entry points for animation events and scene calls: replay a particle effect, switch the
// object off, fire a scene event, play a sound, return a pooled effect; and a text put on the
// layer above the level's items.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/kit/effects/animation_event_trigger.h"
#include "game/kit/item/level_link.h"
#include "game/shell/simple_pool.h"

namespace oj {

class PlayFX : public Behaviour {
 public:
  DESCRIBE(PlayFX, Behaviour, Required(vfx), Calls(ShowFX))

  // Stopped and played again from the start.
  void ShowFX() {
    vfx->Stop();
    vfx->Clear();
    vfx->Play();
  }

  Ref<ParticleSystem> vfx;
};

class DestroyFx : public Behaviour {
 public:
  DESCRIBE(DestroyFx, Behaviour, Optional(timer), Calls(CallStart, Destroy))

  // Plays its particles and goes back to the pool `timer` seconds later.
  void CallStart() {
    if (auto* ps = gameObject().GetComponent<ParticleSystem>()) ps->Play();
    Invoke("Destroy", timer);
  }
  void Destroy() { SimplePool::Despawn(&gameObject(), true, 0); }

  float timer = 1;  // game seconds
};

class UITextLayer : public Behaviour {
 public:
  DESCRIBE(UITextLayer, Behaviour)

 protected:
  void Start() override {
    if (auto* r = gameObject().GetComponent<Renderer>()) r->SetSortingLayerName("New Layer 4");
    SetEnabled(false);
  }
};

}  // namespace oj
