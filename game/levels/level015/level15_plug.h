#pragma once
// The blender's plug. Pushed into the socket it shows there plugged in and stays live: pulling
// it out again stops the blender.
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

// Defined in level15_blender_switch.h, which files including this one include as well.
class Level15_BlenderSwitch;

class Level15_Plug : public IDragDropItem {
 public:
  DESCRIBE(Level15_Plug, IDragDropItem, Required(trfPlug, blenderSwitch))

  // Whether the plug is in the socket.
  bool Get() const { return trfPlug && trfPlug->gameObject().activeSelf(); }

  void OnDown() override;
  void OnUpTrue() override;
  void OnUpFalse() override { RotateBack(); }

  Ref<Transform> trfPlug;  // the plug drawn in the socket, hidden while out
  Ref<Level15_BlenderSwitch> blenderSwitch;

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
