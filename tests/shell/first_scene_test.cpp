// The first scene and the level prefab load as the game has them.
#include "engine/content/scene_loader.h"
#include "engine/content/scenes.h"
#include "game/kit/effects/emoji_control.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/popup_load_scene.h"
#include "game/shell/popup_splash.h"
#include "game/shell/sound_manager.h"
#include "kernel/kernel.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {
namespace {

class FirstSceneTest : public EngineTest {};

TEST_F(FirstSceneTest, HoldsTheKernelThenTheGamesManagers) {
  auto scene = engine().NewDetachedScene("Start");
  GameObject& root = LoadObjectFile(*scene, Scenes::FileOf("Start"), nullptr, LoadOptions{true});
  ASSERT_GE(root.transform().childCount(), 2);
  EXPECT_NE(root.transform().GetChild(0)->gameObject().GetComponent<Kernel>(), nullptr) << "the kernel wakes first";
  GameObject* game = root.Find("game");
  ASSERT_NE(game, nullptr);
  EXPECT_NE(game->GetComponent<GameManager>(), nullptr);
  EXPECT_NE(game->GetComponent<LevelManager>(), nullptr);
  auto* sound = game->Find("sound")->GetComponent<SoundManager>();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->sourceClipSounds.size(), 11u);
  for (auto& clip : sound->sourceClipSounds) EXPECT_NE(clip, nullptr);
  EXPECT_EQ(sound->clipPickObjects.size(), 3u);
  EXPECT_EQ(sound->clipPutObjects.size(), 3u);
  auto* wipe = game->Find("wipe")->GetComponent<Popup_LoadScene>();
  ASSERT_NE(wipe, nullptr);
  EXPECT_TRUE(wipe->mat);
  EXPECT_EQ(wipe->listTextures.size(), 3u);
  EXPECT_FALSE(wipe->cols.empty());
  // The splash waits at most 6 s for an app-open ad, and its bar is wired.
  GameObject* splash = root.Find("screens/splash");
  ASSERT_NE(splash, nullptr);
  auto* popup = splash->GetComponent<Popup_Splash>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->maxLoadingTime, 6);
  EXPECT_TRUE(popup->imgProcess);
}

TEST_F(FirstSceneTest, TheLevelPrefabGivesCameraAndController) {
  auto scene = engine().NewDetachedScene("Level");
  // Held, so nothing wakes in a scene that is never activated.
  GameObject& root = LoadObjectFile(*scene, FindPrefab("level", {}), nullptr, LoadOptions{true});
  auto* level = root.GetComponent<LevelControl>();
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->cam);
}

// A level's `face` path reaches the reaction face the scene names: the prefab it starts from
// takes no object of that name for itself.
TEST_F(FirstSceneTest, ALevelsFacePathFindsItsReactionFace) {
  auto scene = engine().NewDetachedScene("Level67");
  GameObject& root = LoadObjectFile(*scene, Scenes::FileOf("Level67"), nullptr, LoadOptions{true});
  GameObject* face = root.Find("face");
  ASSERT_NE(face, nullptr);
  EXPECT_NE(face->GetComponent<EmojiControl>(), nullptr);
}

}  // namespace
}  // namespace oj::test
