/*
 * Turns a parsed YAML node into an AnimationClip and rejects bad content at load time, naming the
 * node at fault. Read walks the curves and events, hands each curve to ReadClipCurve and each
 * event argument to ReadEventArg, and derives the length from the latest time it meets. A curve
 * fills one of three stores, chosen by its property: numbers, on/off steps or sprite steps. The
 * lambda at the end makes Read the loader for clip files, passing the file's folder and stem as
 * sprite folder and default name.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "engine/animation/data_reading.h"
#include "engine/render/graphic_access.h"

namespace oj {

namespace {

// A new ClipProperty needs an entry here too; without one, content that names it is rejected as
// unknown.
const std::map<std::string, ClipProperty>& PropertyNames() {
  static const std::map<std::string, ClipProperty> names{
      {"position", ClipProperty::Position},    {"position.x", ClipProperty::PositionX},
      {"position.y", ClipProperty::PositionY}, {"position.z", ClipProperty::PositionZ},
      {"rotation", ClipProperty::Rotation},    {"scale", ClipProperty::Scale},
      {"scale.x", ClipProperty::ScaleX},       {"scale.y", ClipProperty::ScaleY},
      {"active", ClipProperty::Active},        {"sprite", ClipProperty::Sprite},
      {"color", ClipProperty::Color},          {"alpha", ClipProperty::Alpha}};
  return names;
}

using data_reading::CheckKeys;

// Catches a misspelt method name when the clip loads. It proves only that some component type has
// the method; whether the animated object carries such a component is found out when
// Animator::FireEvents runs.
bool AnyTypeHasMethod(const std::string& method) {
  for (const TypeInfo* t : types::All())
    if (t->FindMethod(method)) return true;
  return false;
}

ClipCurve ReadClipCurve(const DataNode& n, const std::filesystem::path& folder) {
  CheckKeys(n, {"path", "property", "keys", "interpolation"}, "a curve");
  ClipCurve c;
  c.where = n.Where();
  if (const DataNode* p = n.Get("path")) {
    if (!p->IsScalar()) ThrowBadValue(*p, "a path");
    c.path = p->scalar;
  }
  const DataNode* prop = n.Get("property");
  if (!prop || !prop->IsScalar()) throw ContentError(n, "a curve needs 'property'");
  auto it = PropertyNames().find(prop->scalar);
  if (it == PropertyNames().end()) throw ContentError(*prop, "unknown property '" + prop->scalar + "'");
  c.property = it->second;
  const DataNode* keys = n.Get("keys");
  if (!keys || !keys->IsSequence() || keys->items.empty()) throw ContentError(n, "a curve needs 'keys'");
  switch (c.property) {
    case ClipProperty::Active: {
      float last = 0;
      for (const DataNode& k : keys->items) {
        last = ReadKeyTime(k, last);
        c.active.Add(last, ParseBool(k.items[1]));
      }
      break;
    }
    case ClipProperty::Sprite: {
      if (GraphicAccess::SpriteKind() == typeid(void))
        throw ContentError(*prop, "sprites cannot be animated: no sprite kind is registered");
      float last = 0;
      for (const DataNode& k : keys->items) {
        last = ReadKeyTime(k, last);
        const DataNode& v = k.items[1];
        std::shared_ptr<Asset> sprite;
        // A null key is kept as a null sprite from that time on, while a name that cannot be found
        // is an error.
        if (!v.IsNull()) {
          if (!v.IsScalar()) ThrowBadValue(v, "a sprite name");
          sprite = Resources::Load(GraphicAccess::SpriteKind(), v.scalar, AssetScope{folder});
          if (!sprite) throw ContentError(v, "unknown sprite '" + v.scalar + "'");
        }
        c.sprites.Add(last, std::move(sprite));
      }
      break;
    }
    case ClipProperty::Color: {
      c.values = Curve(4);
      float last = 0;
      for (const DataNode& k : keys->items) {
        last = ReadKeyTime(k, last);
        Color col = ReadColorValue(k.items[1]);
        c.values.Add(last, {col.r, col.g, col.b, col.a});
      }
      c.width = 4;
      break;
    }
    case ClipProperty::Position:
    case ClipProperty::Scale: {
      c.values = ReadCurve(*keys, 3);
      // The first key fixes the width of the whole curve. With [1, 1] it is 2, Animator::Sample
      // leaves z alone, and a later [1, 1, 1] is rejected. A single number gives width 1 and is
      // refused.
      const DataNode& first = keys->items.front().items[1];
      c.width = first.IsSequence() ? static_cast<int>(first.items.size()) : 1;
      if (c.width < 2) ThrowBadValue(first, "[x, y] or [x, y, z]");
      for (const DataNode& k : keys->items)
        if (!k.items[1].IsSequence() || static_cast<int>(k.items[1].items.size()) != c.width)
          ThrowBadValue(k.items[1], "the same number of values in every key");
      break;
    }
    default:
      c.values = ReadCurve(*keys, 1);
      break;
  }
  // Comes after the switch because cases there replace c.values whole, which would drop a mode set
  // earlier. Active and sprite keys live in other stores, so the mode does not affect them.
  if (const DataNode* i = n.Get("interpolation")) {
    if (!i->IsScalar() || !EnumFromName(i->scalar, &c.values.interpolation))
      throw ContentError(*i, "unknown interpolation (Linear, Step or Smooth)");
  }
  return c;
}

}  // namespace

// Tries the narrowest reading first: true or false, whole number, finite number, then text. "3"
// becomes an int, "1.5" a float, and "3x" stays text because parsing stops before its end.
CallArg ReadEventArg(const DataNode& n) {
  if (!n.IsScalar()) ThrowBadValue(n, "a number, true, false or text");
  const std::string& s = n.scalar;
  if (s == "true") return true;
  if (s == "false") return false;
  char* end = nullptr;
  errno = 0;
  long i = std::strtol(s.c_str(), &end, 10);
  if (!s.empty() && *end == 0) {
    // A whole number that does not fit is a mistake, not text.
    if (errno == ERANGE || i < INT32_MIN || i > INT32_MAX) ThrowBadValue(n, "a whole number that fits");
    return static_cast<int>(i);
  }
  errno = 0;
  float f = std::strtof(s.c_str(), &end);
  if (!s.empty() && *end == 0) {
    // strtof also reads words such as inf and nan, so they are refused here and do not pass as
    // text.
    if (errno == ERANGE || !std::isfinite(f)) ThrowBadValue(n, "a finite number");
    return f;
  }
  return s;
}

std::shared_ptr<AnimationClip> AnimationClip::Read(const DataNode& node, const std::filesystem::path& folder,
                                                   const std::string& defaultName) {
  CheckKeys(node, {"name", "length", "curves", "events"}, "a clip");
  auto clip = std::make_shared<AnimationClip>();
  clip->clipName = defaultName;
  if (const DataNode* n = node.Get("name")) {
    if (!n->IsScalar()) ThrowBadValue(*n, "a name");
    clip->clipName = n->scalar;
  }
  // Latest key or event time so far: keys up to 0.8 and an event at 1.2 give 1.2.
  float last = 0;
  if (const DataNode* curves = node.Get("curves")) {
    if (!curves->IsSequence()) ThrowBadValue(*curves, "a list of curves");
    for (const DataNode& c : curves->items) {
      clip->curves.push_back(ReadClipCurve(c, folder));
      const ClipCurve& cc = clip->curves.back();
      last = std::max({last, cc.values.lastTime(), cc.active.lastTime(), cc.sprites.lastTime()});
    }
  }
  if (const DataNode* events = node.Get("events")) {
    if (!events->IsSequence()) ThrowBadValue(*events, "a list of events");
    for (const DataNode& e : events->items) {
      CheckKeys(e, {"time", "call", "arg"}, "an event");
      ClipEvent ev;
      ev.where = e.Where();
      const DataNode* t = e.Get("time");
      const DataNode* call = e.Get("call");
      if (!t || !call) throw ContentError(e, "an event needs 'time' and 'call'");
      ev.time = ParseFloat(*t);
      if (ev.time < 0) throw ContentError(*t, "an event's time must not be negative");
      if (!call->IsScalar()) ThrowBadValue(*call, "a method name");
      ev.method = call->scalar;
      if (!AnyTypeHasMethod(ev.method)) throw ContentError(*call, "no component has a method " + ev.method);
      if (const DataNode* a = e.Get("arg")) ev.arg = ReadEventArg(*a);
      last = std::max(last, ev.time);
      clip->events.push_back(std::move(ev));
    }
    // The sort is stable, so events at the same time keep the file's order. eventTimes is filled
    // afterwards because its indices must match those of events: FireEvents uses one to look up
    // the other.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    for (auto& e : clip->events) clip->eventTimes.push_back(e.time);
  }
  clip->length = last;
  // A written length wins even when it differs from the last key, so a loop can rest before it
  // starts again.
  if (const DataNode* l = node.Get("length")) {
    clip->length = ParseFloat(*l);
    if (clip->length < 0) throw ContentError(*l, "a clip's length must not be negative");
  }
  return clip;
}

namespace {
const bool kRegistered = [] {
  RegisterYamlKind<AnimationClip>("clip", "animations", [](const DataNode& root, const std::filesystem::path& file) {
    return AnimationClip::Read(root, file.parent_path(), file.stem().string());
  });
  return true;
}();
}  // namespace

}  // namespace oj
