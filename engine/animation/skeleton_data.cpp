/*
 * Turns a parsed skeleton document into shared runtime data and poses a live skeleton from its
 * animations. Read goes through bones, slots, skins and animations in that order, because each
 * later section names entries of earlier ones and those names are turned into list indexes on the
 * spot. A name that cannot be resolved throws a ContentError that carries the offending node.
 * Apply later uses the stored indexes directly on a Skeleton's bones and slots. The registration
 * at the end makes Read the loader for skeleton files.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>

#include "engine/animation/data_reading.h"
#include "engine/animation/skeleton.h"
#include "engine/render/graphic_access.h"

namespace oj {

// Replaces what the skin already held for the same slot and name, which is what lets a later skin
// override an earlier one.
void Skin::SetAttachment(int slot, const std::string& name, Attachment attachment) {
  attachments_[{slot, name}] = std::move(attachment);
}

const Attachment* Skin::GetAttachment(int slot, std::string_view name) const {
  // The map's keys own their strings, so the view is copied into a key for the lookup. The
  // returned pointer refers to the entry inside the map and lasts as long as that entry does.
  auto it = attachments_.find(std::make_pair(slot, std::string(name)));
  return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin& other) {
  // The copied attachments share their sprites with the other skin through the shared pointers.
  // Later changes to the other skin do not reach this one.
  for (auto& [key, a] : other.attachments_) attachments_[key] = a;
  added_.push_back(other.name());
}

int SkeletonData::FindBone(std::string_view name) const {
  // A linear search that returns the first match; Read refuses duplicate names, so for data it has
  // built the index is unique. Callers test for -1 before using the result as an index.
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<Skin> SkeletonData::FindSkin(std::string_view name) const {
  for (auto& s : skins)
    if (s->name() == name) return s;
  return nullptr;
}

// The temporary shared pointer is gone when this returns, but the skins list still holds the skin.
// The result is null when no skin has that name.
const Skin* SkeletonData::DefaultSkin() const { return FindSkin("default").get(); }

const SkeletalAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  // The result points into the animations vector, so adding to or clearing that vector invalidates
  // it.
  for (auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

void SkeletalAnimation::Apply(Skeleton& skeleton, float time) const {
  // A channel without keys is skipped rather than reset, so it keeps whatever the skeleton held
  // before the call. The indexes were resolved against this animation's own SkeletonData, and the
  // skeleton must have the same bone and slot order.
  for (const BoneTimeline& t : bones) {
    Bone& b = skeleton.bones()[static_cast<size_t>(t.bone)];
    const BoneData& setup = *b.data;
    // With a setup rotation of 30 and a curve value of 20 the bone ends at 50. Starting from the
    // setup value rather than the current one keeps repeated calls from adding up.
    if (!t.rotate.empty()) b.rotation = setup.rotation + t.rotate.Evaluate(time)[0];
    if (!t.translate.empty()) {
      auto v = t.translate.Evaluate(time);
      b.x = setup.x + v[0];
      b.y = setup.y + v[1];
    }
    if (!t.scale.empty()) {
      auto v = t.scale.Evaluate(time);
      // A setup scale of 2 and a key of 1.5 give 3, and a key of 1 leaves the setup scale as it
      // is.
      b.scaleX = setup.scaleX * v[0];
      b.scaleY = setup.scaleY * v[1];
    }
  }
  for (const SlotTimeline& t : slots) {
    Slot& s = skeleton.slots()[static_cast<size_t>(t.slot)];
    // Slot values replace the current ones outright; unlike bone keys they are not combined with
    // the setup pose.
    if (!t.attachment.empty()) s.attachmentName = t.attachment.Evaluate(time);
    if (!t.color.empty()) {
      auto v = t.color.Evaluate(time);
      s.color = {v[0], v[1], v[2], v[3]};
    }
  }
}

namespace {

using data_reading::CheckKeys;
using data_reading::Text;

Vec2 ReadVec2(const DataNode& n) {
  // One number fills both components, so "scale: 2" reads as (2, 2).
  if (n.IsScalar()) return Vec2(ParseFloat(n));
  if (!n.IsSequence() || n.items.size() != 2) ThrowBadValue(n, "[x, y]");
  return {ParseFloat(n.items[0]), ParseFloat(n.items[1])};
}

Attachment ReadAttachment(const DataNode& n, const std::filesystem::path& folder) {
  Attachment a;
  // An attachment is written either as a bare sprite name or as a map with a 'sprite' entry.
  // Starting from the node itself covers the short form, which keeps the default offset, turn and
  // scale.
  const DataNode* sprite = &n;
  if (n.IsMap()) {
    CheckKeys(n, {"sprite", "at", "turn", "scale"}, "an attachment");
    sprite = n.Get("sprite");
    if (!sprite) throw ContentError(n, "an attachment needs 'sprite'");
    if (const DataNode* v = n.Get("at")) a.offset = ReadVec2(*v);
    if (const DataNode* v = n.Get("turn")) a.rotation = ParseFloat(*v);
    if (const DataNode* v = n.Get("scale")) a.scale = ReadVec2(*v);
  }
  a.spriteName = Text(*sprite, "a sprite name");
  // Sprites are checked once the drawing module has registered their kind.
  if (GraphicAccess::SpriteKind() != typeid(void)) {
    // The lookup is scoped to the skeleton file's folder. The error points at the sprite node,
    // which in the long form is the entry inside the map.
    a.sprite = Resources::Load(GraphicAccess::SpriteKind(), a.spriteName, AssetScope{folder});
    if (!a.sprite) throw ContentError(*sprite, "unknown sprite '" + a.spriteName + "'");
  }
  return a;
}

SkeletalAnimation ReadAnimation(const std::string& name, const DataNode& n, const SkeletonData& data) {
  CheckKeys(n, {"duration", "bones", "slots", "events"}, "an animation");
  SkeletalAnimation anim;
  anim.name = name;
  // Collects the latest key or event time over all timelines. With a last bone key at 1 and an
  // event at 1.2, the duration becomes 1.2 unless the content gives its own.
  float last = 0;
  if (const DataNode* bones = n.Get("bones")) {
    if (!bones->IsMap()) ThrowBadValue(*bones, "bone names and their timelines");
    for (auto& [boneName, t] : bones->map) {
      SkeletalAnimation::BoneTimeline tl;
      tl.bone = data.FindBone(boneName);
      if (tl.bone < 0) throw ContentError(t, "unknown bone '" + boneName + "'");
      CheckKeys(t, {"rotate", "translate", "scale"}, "a bone timeline");
      if (const DataNode* k = t.Get("rotate")) tl.rotate = ReadCurve(*k, 1);
      if (const DataNode* k = t.Get("translate")) tl.translate = ReadCurve(*k, 2);
      if (const DataNode* k = t.Get("scale")) tl.scale = ReadCurve(*k, 2);
      last = std::max({last, tl.rotate.lastTime(), tl.translate.lastTime(), tl.scale.lastTime()});
      anim.bones.push_back(std::move(tl));
    }
  }
  if (const DataNode* slots = n.Get("slots")) {
    if (!slots->IsMap()) ThrowBadValue(*slots, "slot names and their timelines");
    for (auto& [slotName, t] : slots->map) {
      SkeletalAnimation::SlotTimeline tl;
      tl.slot = data.FindSlot(slotName);
      if (tl.slot < 0) throw ContentError(t, "unknown slot '" + slotName + "'");
      CheckKeys(t, {"attachment", "color"}, "a slot timeline");
      if (const DataNode* keys = t.Get("attachment")) {
        if (!keys->IsSequence() || keys->items.empty()) ThrowBadValue(*keys, "a list of keys [time, attachment]");
        float at = 0;
        for (const DataNode& k : keys->items) {
          // Each key's time is read with the previous key's time at hand, starting from 0.
          at = ReadKeyTime(k, at);
          // A null key is stored as an empty name, so [0.8, null] hides the slot from 0.8 on
          // instead of leaving the earlier attachment showing.
          tl.attachment.Add(at, k.items[1].IsNull() ? std::string() : Text(k.items[1], "an attachment name"));
        }
      }
      if (const DataNode* keys = t.Get("color")) {
        if (!keys->IsSequence() || keys->items.empty()) ThrowBadValue(*keys, "a list of keys [time, colour]");
        float at = 0;
        for (const DataNode& k : keys->items) {
          at = ReadKeyTime(k, at);
          Color c = ReadColorValue(k.items[1]);
          tl.color.Add(at, {c.r, c.g, c.b, c.a});
        }
      }
      last = std::max({last, tl.attachment.lastTime(), tl.color.lastTime()});
      anim.slots.push_back(std::move(tl));
    }
  }
  if (const DataNode* events = n.Get("events")) {
    if (!events->IsSequence()) ThrowBadValue(*events, "a list of events");
    for (const DataNode& e : events->items) {
      CheckKeys(e, {"time", "name", "int", "float", "string"}, "an event");
      SkeletonEventData ev;
      const DataNode* t = e.Get("time");
      const DataNode* nm = e.Get("name");
      if (!t || !nm) throw ContentError(e, "an event needs 'time' and 'name'");
      ev.time = ParseFloat(*t);
      ev.name = Text(*nm, "an event name");
      if (const DataNode* v = e.Get("int")) ev.intValue = ParseInt(*v);
      if (const DataNode* v = e.Get("float")) ev.floatValue = ParseFloat(*v);
      if (const DataNode* v = e.Get("string")) ev.stringValue = Text(*v, "text");
      last = std::max(last, ev.time);
      anim.events.push_back(std::move(ev));
    }
    // Events may be written in any order. The stable sort puts them in time order and keeps events
    // with equal times in the order they were written.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const SkeletonEventData& a, const SkeletonEventData& b) { return a.time < b.time; });
    // Filled after the sort, so that eventTimes[i] is the time of events[i].
    for (auto& e : anim.events) anim.eventTimes.push_back(e.time);
  }
  anim.duration = last;
  // A written duration wins even when it is shorter than the last key: keys up to 1.5 with
  // "duration: 1" give 1. Zero is accepted.
  if (const DataNode* d = n.Get("duration")) {
    anim.duration = ParseFloat(*d);
    if (anim.duration < 0) throw ContentError(*d, "a duration must not be negative");
  }
  return anim;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Read(const DataNode& node, const std::filesystem::path& folder) {
  CheckKeys(node, {"bones", "slots", "skins", "animations"}, "a skeleton");
  auto data = std::make_shared<SkeletonData>();
  const DataNode* bones = node.Get("bones");
  if (!bones || !bones->IsSequence() || bones->items.empty()) throw ContentError(node, "a skeleton needs 'bones'");
  for (const DataNode& b : bones->items) {
    CheckKeys(b, {"name", "parent", "at", "turn", "scale"}, "a bone");
    BoneData bd;
    const DataNode* name = b.Get("name");
    if (!name) throw ContentError(b, "a bone needs 'name'");
    bd.name = Text(*name, "a bone name");
    // Everything else refers to bones by name, so a second bone of the same name could never be
    // reached.
    if (data->FindBone(bd.name) >= 0) throw ContentError(*name, "a second bone named '" + bd.name + "'");
    // The bone being read is not in the list yet, so naming itself or a later bone as parent fails
    // as unknown.
    if (const DataNode* p = b.Get("parent")) {
      // Parents come first, so the bones can be posed in list order.
      bd.parent = data->FindBone(Text(*p, "a bone name"));
      if (bd.parent < 0) throw ContentError(*p, "unknown parent bone '" + p->scalar + "' (parents come first)");
    } else if (!data->bones.empty()) {
      // Together with the parent lookup this leaves one root, at index 0, and gives every other
      // bone a parent index smaller than its own.
      throw ContentError(b, "only the first bone may have no parent");
    }
    if (const DataNode* v = b.Get("at")) {
      Vec2 at = ReadVec2(*v);
      bd.x = at.x;
      bd.y = at.y;
    }
    if (const DataNode* v = b.Get("turn")) bd.rotation = ParseFloat(*v);
    if (const DataNode* v = b.Get("scale")) {
      Vec2 s = ReadVec2(*v);
      bd.scaleX = s.x;
      bd.scaleY = s.y;
    }
    data->bones.push_back(std::move(bd));
  }
  if (const DataNode* slots = node.Get("slots")) {
    if (!slots->IsSequence()) ThrowBadValue(*slots, "a list of slots");
    for (const DataNode& s : slots->items) {
      CheckKeys(s, {"name", "bone", "attachment", "color"}, "a slot");
      SlotData sd;
      const DataNode* name = s.Get("name");
      const DataNode* bone = s.Get("bone");
      if (!name || !bone) throw ContentError(s, "a slot needs 'name' and 'bone'");
      sd.name = Text(*name, "a slot name");
      if (data->FindSlot(sd.name) >= 0) throw ContentError(*name, "a second slot named '" + sd.name + "'");
      sd.bone = data->FindBone(Text(*bone, "a bone name"));
      if (sd.bone < 0) throw ContentError(*bone, "unknown bone '" + bone->scalar + "'");
      // The name is stored as written and is not compared with the skins, so a skin may leave a
      // slot's attachment undefined.
      if (const DataNode* a = s.Get("attachment")) sd.attachment = Text(*a, "an attachment name");
      if (const DataNode* c = s.Get("color")) sd.color = ReadColorValue(*c);
      data->slots.push_back(std::move(sd));
    }
  }
  if (const DataNode* skins = node.Get("skins")) {
    if (!skins->IsMap()) ThrowBadValue(*skins, "skin names and their attachments");
    for (auto& [skinName, entries] : skins->map) {
      auto skin = std::make_shared<Skin>(skinName);
      if (!entries.IsMap()) ThrowBadValue(entries, "slot names and their attachments");
      for (auto& [slotName, attachments] : entries.map) {
        // Skins are keyed by slot index, so they fit skeletons that use this slot list.
        int slot = data->FindSlot(slotName);
        if (slot < 0) throw ContentError(attachments, "unknown slot '" + slotName + "'");
        if (!attachments.IsMap()) ThrowBadValue(attachments, "attachment names and their sprites");
        for (auto& [attName, a] : attachments.map) skin->SetAttachment(slot, attName, ReadAttachment(a, folder));
      }
      data->skins.push_back(std::move(skin));
    }
  }
  if (const DataNode* anims = node.Get("animations")) {
    if (!anims->IsMap()) ThrowBadValue(*anims, "animation names and their timelines");
    // Bones and slots are complete by now, which ReadAnimation needs to resolve its timeline
    // names.
    for (auto& [name, a] : anims->map) data->animations.push_back(ReadAnimation(name, a, *data));
  }
  return data;
}

namespace {
// The constant exists for its initializer, which registers the loader during static
// initialization. Passing the file's parent folder lets a skeleton find sprites that lie beside
// it.
const bool kRegistered = [] {
  RegisterYamlKind<SkeletonData>("skeleton", "skeletons", [](const DataNode& root, const std::filesystem::path& file) {
    return SkeletonData::Read(root, file.parent_path());
  });
  return true;
}();
}  // namespace

}  // namespace oj
