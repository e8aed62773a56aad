/*
 * Holds the registration lists behind the header's templates, each a static local built on first
 * use. Registration may therefore run from another file's static initialisers without depending on
 * their order, and callers share one list per property.
 */
#include "engine/render/graphic_access.h"

namespace oj {

std::vector<GraphicAccess::Property<Color>>& GraphicAccess::Colors() {
  static std::vector<Property<Color>> list;
  return list;
}
std::vector<GraphicAccess::Property<std::shared_ptr<Asset>>>& GraphicAccess::Sprites() {
  static std::vector<Property<std::shared_ptr<Asset>>> list;
  return list;
}
std::vector<GraphicAccess::Property<float>>& GraphicAccess::Fills() {
  static std::vector<Property<float>> list;
  return list;
}
std::vector<GraphicAccess::Property<Vec2>>& GraphicAccess::Anchored() {
  static std::vector<Property<Vec2>> list;
  return list;
}
std::vector<GraphicAccess::MaterialProperty<float>>& GraphicAccess::MaterialFloats() {
  static std::vector<MaterialProperty<float>> list;
  return list;
}
std::vector<GraphicAccess::MaterialProperty<Color>>& GraphicAccess::MaterialColors() {
  static std::vector<MaterialProperty<Color>> list;
  return list;
}
std::type_index& GraphicAccess::SpriteKindRef() {
  // std::type_index has no default constructor, so typeid(void) serves as the starting value.
  static std::type_index kind = typeid(void);
  return kind;
}

}  // namespace oj
