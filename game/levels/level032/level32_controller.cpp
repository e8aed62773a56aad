/*
 * Plays the tune through level_link and rebuilds the item list from the active scene.
 */
#include "game/levels/level032/level32_controller.h"

#include "engine/core/engine.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level32_Controller::PlayFx() { level_link::PlayClip(clip); }

void Level32_Controller::QuickFillListItems() {
  // Emptied first, so running it again does not list an item twice.
  listItemGames.clear();
  for (Transform* root : engine().activeScene().roots())
    for (ItemGame* item : root->gameObject().GetComponentsInChildren<ItemGame>(true)) listItemGames.push_back(item);
}

}  // namespace oj
