#pragma once
// The record player's helper: plays the record's tune when the scene calls for it. Its two
// lists are an authoring record of the level's items; nothing reads them in play.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/kit/item/item_game.h"

namespace oj {

class Level32_Controller : public Behaviour {
 public:
  DESCRIBE(Level32_Controller, Behaviour, Optional(listItemGames, listRequireItems, clip),
           Calls(PlayFx, RemoveRequireItem, QuickFillListItems))

  void PlayFx();
  // Kept for the scene's wiring; an item leaving the list changes nothing in play.
  void RemoveRequireItem(Ref<ItemGame> item) { (void)item; }
  // Authoring aid: every ItemGame of the loaded scene, hidden ones too, in search order.
  void QuickFillListItems();

  std::vector<Ref<ItemGame>> listItemGames;     // the level's counted items
  std::vector<Ref<ItemGame>> listRequireItems;  // those that wait on another
  std::shared_ptr<AudioClip> clip;              // the record's tune
};

}  // namespace oj
