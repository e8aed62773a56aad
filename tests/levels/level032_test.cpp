// The record player's helper: its authoring fill finds every level item of the scene, hidden
// ones included, and taking an item off its list changes nothing.
#include <gtest/gtest.h>

#include "game/levels/level032/level32_controller.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

class Level032 : public KitTest {};

constexpr const char* kShelf = R"(
name: root
children:
  - {name: speaker, BoxCollider2D: {size: [1, 1]}, TouchSpriteRenderer: {}, TouchItem1: {touch: .}}
  - name: cupboard
    active: false
    children:
      - {name: record, BoxCollider2D: {size: [1, 1]}, TouchSpriteRenderer: {}, TouchItem1: {touch: .}}
  - {name: music, Level32_Controller: {listItemGames: [speaker], listRequireItems: [speaker]}}
)";

TEST_F(Level032, QuickFillFindsEveryItemAndRemovingOneChangesNothing) {
  GameObject& root = Load(kShelf);
  auto* music = Get<Level32_Controller>(root, "music");
  auto* speaker = Get<ItemGame>(root, "speaker");
  auto* record = Get<ItemGame>(root, "cupboard/record");
  music->RemoveRequireItem(speaker);
  EXPECT_EQ(music->listRequireItems.size(), 1u);
  music->QuickFillListItems();
  ASSERT_EQ(music->listItemGames.size(), 2u);
  EXPECT_EQ(music->listItemGames[0].get(), speaker);
  EXPECT_EQ(music->listItemGames[1].get(), record);
  music->QuickFillListItems();  // a second fill starts the list again
  EXPECT_EQ(music->listItemGames.size(), 2u);
  music->PlayFx();  // no sound manager, no clip: nothing happens
}

}  // namespace
}  // namespace oj::test
