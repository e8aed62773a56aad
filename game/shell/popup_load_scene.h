#pragma once
// Loads one level scene in place of the current one behind a full-screen wipe: a brush-shaped
// mask closes over the screen, unused assets are released, the new scene loads with its
// activation held until the wipe has closed, and the wipe opens on the new level, whose
// countdown then waits for the first touch. It also records the level being loaded as the one
// to reopen at the next start. Requests made while a load runs are ignored.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace oj {

class Popup_LoadScene : public Behaviour {
 public:
  DESCRIBE(Popup_LoadScene, Behaviour, Optional(listTextures, mat, cols), Calls(CallStart, CallStartSPC, LoadLevelTest))

  static inline Ref<Popup_LoadScene> Instance;

  std::vector<std::shared_ptr<Texture>> listTextures;  // brush shapes, one drawn per load
  // The wipe material: "_MainTex" brush shape, "_ColorBg" cover colour, "_brushSize" 25 clear
  // to 0 covered.
  std::shared_ptr<Material> mat;
  std::vector<Color> cols;  // cover colours, one drawn per load

  static constexpr float kBrushOpen = 25;
  static constexpr float kWipeSeconds = 1;

  // Normal level index (wraps around the level count).
  void CallStart(int Level);
  // Special level index (wraps around the special count).
  void CallStartSPC(int Level);
  // The level-choosing tool's load of scene "Level" + Level, without wrap-around or "ChooseLevel".
  void LoadLevelTest(int Level);

  // A load is running (the loader's object is shown).
  bool Busy() const;
  // The scene a normal or special index loads, and the "ChooseLevel" it stores.
  static std::string SceneFor(int level, bool special, int* chooseLevel);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Routine Load(std::string scene);
  Routine LoadTest(std::string scene);
  void Begin();
  void Opened();
  float Brush() const;
  void SetBrush(float v);

  // After a level's scene is shown: whether its controller has come up (it registers when it
  // starts); a scene without one is a level that could not be opened.
  Routine AwaitController(std::string scene, bool* opened);
  // Going home in place of a level that could not be opened, with the level to reopen at the
  // next start put back to what it was.
  void NotOpened();

  bool running_ = false;
  std::optional<int> chosenBefore_;  // "ChooseLevel" before this load wrote it
  float brush_ = kBrushOpen;         // the wipe when there is no material
};

}  // namespace oj
