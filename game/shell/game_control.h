#pragma once
// The play state: whether a level is being played, and the two ways out of a level that
// several popups share (home, and the next playable level).
#include <memory>

#include "engine/render/render_texture.h"
#include "game/shell/singleton.h"

namespace oj {

class GameControl : public Singleton<GameControl> {
 public:
  DESCRIBE(GameControl, Behaviour, Optional(textureCapture), Calls(GoToHome, NextLevel, LevelNotOpened))

  // A level is being played: touch sources and scripts test it; the win and lose steps clear it.
  bool isGamePlay = false;
  // Target of CameraFit::CaptureScreenshotToSprite.
  std::shared_ptr<RenderTexture> textureCapture;

  // Leaves the level for the home screen; the level scene stays loaded, its root hidden.
  void GoToHome();
  // Loads the first never-opened level from this one on, else the first unfinished one, else
  // a random level.
  void NextLevel();
  // A level that could not be opened (damaged or missing content): the player goes home and is
  // told so; progress stays as it was, and whatever was built of the level sleeps behind the
  // home screen until the next level replaces it.
  void LevelNotOpened();

 protected:
  void Start() override;
};

}  // namespace oj
