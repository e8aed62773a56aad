#pragma once
// How tweens, clips and skeletons reach the look of a drawn component without knowing its
// class. The drawing and UI modules register their classes here (sprite renderers, text, UI
// images, rect transforms):
//
//   GraphicAccess::RegisterColor<SpriteRenderer>(&SpriteRenderer::color, &SpriteRenderer::SetColor);
//   GraphicAccess::RegisterFill<Image>(&Image::fillAmount, &Image::SetFillAmount);
//
// Lookups go by dynamic type, so a class derived from a registered one is found too. A
// component of a class that nothing registered has no such property.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace oj {

class GraphicAccess {
 public:
  template <class V>
  struct Property {
    std::function<bool(const Component&)> matches;
    std::function<V(const Component&)> get;
    std::function<void(Component&, V)> set;
  };
  // A property by name on a component's material (floats and colours set by name).
  template <class V>
  struct MaterialProperty {
    std::function<bool(const Component&)> matches;
    std::function<V(const Component&, const std::string&)> get;
    std::function<void(Component&, const std::string&, V)> set;
  };

  // Each getter and setter is anything std::invoke can call on a T: a member function, a data
  // member or a lambda.

  // Tint of the drawn thing (alpha included).
  template <class T, class Get, class Set>
  static void RegisterColor(Get get, Set set) {
    Colors().push_back(Make<T, Color>(get, set));
  }
  // The drawn picture; S is the asset class of sprites, so content names can be resolved.
  template <class T, class S, class Get, class Set>
  static void RegisterSprite(Get get, Set set) {
    SetSpriteKind(typeid(S));
    Property<std::shared_ptr<Asset>> p;
    p.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    p.get = [get](const Component& c) {
      return std::static_pointer_cast<Asset>(std::shared_ptr<S>(std::invoke(get, static_cast<const T&>(c))));
    };
    p.set = [set](Component& c, std::shared_ptr<Asset> a) {
      std::invoke(set, static_cast<T&>(c), std::dynamic_pointer_cast<S>(std::move(a)));
    };
    Sprites().push_back(std::move(p));
  }
  // Fill amount of a filled UI image, 0..1.
  template <class T, class Get, class Set>
  static void RegisterFill(Get get, Set set) {
    Fills().push_back(Make<T, float>(get, set));
  }
  // Anchored position of a UI element, in canvas units.
  template <class T, class Get, class Set>
  static void RegisterAnchoredPosition(Get get, Set set) {
    Anchored().push_back(Make<T, Vec2>(get, set));
  }
  // The material of a renderer: floats and colours by name. Getters take (T&, name): a
  // renderer may make its own copy of the material when first asked.
  template <class T, class GetF, class SetF, class GetC, class SetC>
  static void RegisterMaterial(GetF getFloat, SetF setFloat, GetC getColor, SetC setColor) {
    auto matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    MaterialFloats().push_back(
        {matches,
         [getFloat](const Component& c, const std::string& n) -> float {
           return std::invoke(getFloat, const_cast<T&>(static_cast<const T&>(c)), n);
         },
         [setFloat](Component& c, const std::string& n, float v) { std::invoke(setFloat, static_cast<T&>(c), n, v); }});
    MaterialColors().push_back(
        {matches,
         [getColor](const Component& c, const std::string& n) -> Color {
           return std::invoke(getColor, const_cast<T&>(static_cast<const T&>(c)), n);
         },
         [setColor](Component& c, const std::string& n, Color v) { std::invoke(setColor, static_cast<T&>(c), n, v); }});
  }

  // The property for a component, or null when its class registered none.
  static const Property<Color>* ColorOf(const Component& c) { return Find(Colors(), c); }
  static const Property<std::shared_ptr<Asset>>* SpriteOf(const Component& c) { return Find(Sprites(), c); }
  static const Property<float>* FillOf(const Component& c) { return Find(Fills(), c); }
  static const Property<Vec2>* AnchoredPositionOf(const Component& c) { return Find(Anchored(), c); }
  static const MaterialProperty<float>* MaterialFloatOf(const Component& c) { return Find(MaterialFloats(), c); }
  static const MaterialProperty<Color>* MaterialColorOf(const Component& c) { return Find(MaterialColors(), c); }

  // The first component of an object that has a colour (or sprite ...), or null.
  static Component* FindColored(const GameObject& o) { return FindOn(Colors(), o); }
  static Component* FindSprited(const GameObject& o) { return FindOn(Sprites(), o); }

  // The asset kind of sprites (registered by the drawing module); void until then.
  static std::type_index SpriteKind() { return SpriteKindRef(); }
  static void SetSpriteKind(std::type_index kind) { SpriteKindRef() = kind; }

 private:
  template <class T, class V, class Get, class Set>
  static Property<V> Make(Get get, Set set) {
    Property<V> p;
    p.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    p.get = [get](const Component& c) { return V(std::invoke(get, static_cast<const T&>(c))); };
    p.set = [set](Component& c, V v) { std::invoke(set, static_cast<T&>(c), v); };
    return p;
  }
  template <class P>
  static const P* Find(const std::vector<P>& list, const Component& c) {
    // Later registrations win, so a derived class can refine what its base registered.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (it->matches(c)) return &*it;
    return nullptr;
  }
  template <class P>
  static Component* FindOn(const std::vector<P>& list, const GameObject& o) {
    for (auto& c : o.components())
      if (Find(list, *c)) return c.get();
    return nullptr;
  }

  static std::vector<Property<Color>>& Colors();
  static std::vector<Property<std::shared_ptr<Asset>>>& Sprites();
  static std::vector<Property<float>>& Fills();
  static std::vector<Property<Vec2>>& Anchored();
  static std::vector<MaterialProperty<float>>& MaterialFloats();
  static std::vector<MaterialProperty<Color>>& MaterialColors();
  static std::type_index& SpriteKindRef();
};

}  // namespace oj
