/*
 * Finds the hints and pictures that belong to a level, looking first in the folder of the level's
 * scene file. Hint tables are built for all levels of one kind at once, while pictures are looked
 * up singly and fall back to a shared resource named after the level number. Both paths turn a
 * number into a folder through the same helper, with level numbers from 1 and table indexes from
 * 0.
 */
#include "game/shell/hint_model.h"

#include <filesystem>

#include "engine/content/scenes.h"
#include "engine/core/log.h"

namespace oj {

void Codec<HintTextData>::Load(HintTextData& f, const DataNode& n, LoadContext& ctx) {
  if (!n.IsMap()) ThrowBadValue(n, "a caption {Description, pos, size, sizeFont}");
  // Keys may come in any order, and a missing one leaves its field as it was; an unknown key is an
  // error, so a misspelling is not silently dropped.
  for (auto& [key, value] : n.map) {
    if (key == "Description") {
      Codec<std::string>::Load(f.Description, value, ctx);
    } else if (key == "pos") {
      Codec<Vec2>::Load(f.pos, value, ctx);
    } else if (key == "size") {
      Codec<Vec2>::Load(f.size, value, ctx);
    } else if (key == "sizeFont") {
      Codec<int>::Load(f.sizeFont, value, ctx);
    } else {
      throw ContentError(value, "unknown caption field '" + key + "'");
    }
  }
}

namespace {

std::string SceneName(int number, bool special) { return (special ? "SPCLV" : "Level") + std::to_string(number); }

std::filesystem::path LevelFolder(int number, bool special) {
  auto file = Scenes::FileOf(SceneName(number, special));
  // Without a scene file the folder is empty, which callers test before joining a file name to it.
  return file.empty() ? std::filesystem::path() : file.parent_path();
}

}  // namespace

std::shared_ptr<HintModel> HintModel::Load(const std::string& resourceName) {
  const bool special = resourceName == "HintSPCModel";
  auto model = std::make_shared<HintModel>();
  const auto scenes = special ? Scenes::SpecialScenes() : Scenes::LevelScenes();
  for (size_t i = 0; i < scenes.size(); ++i) {
    auto folder = LevelFolder(static_cast<int>(i) + 1, special);
    std::shared_ptr<HintData> entry;
    std::error_code ec;
    if (!folder.empty() && std::filesystem::is_regular_file(folder / "hint.yaml", ec)) {
      // An unreadable hint costs only its own level; the rest of the table still loads.
      try {
        entry = Resources::Load<HintData>("hint", AssetScope{folder});
      } catch (const std::exception& e) {
        LogWarning(std::string("hint of ") + scenes[i] + " unreadable: " + e.what());
      }
    }
    // A level without a hint still gets an empty entry, so that indexes stay aligned: Hints[4] is
    // always that of level number 5.
    model->Hints.push_back(entry ? entry : std::make_shared<HintData>());
  }
  return model;
}

std::shared_ptr<HintData> HintModel::At(int index) const {
  if (index < 0 || index >= static_cast<int>(Hints.size())) return nullptr;
  return Hints[static_cast<size_t>(index)];
}

namespace {

// Indexed by the LevelPicture value, so the order here must match that enum.
const char* const kOwnPicture[] = {"thumbnail", "thumbnail-long", "hint"};

// The shared resource that stands in for a level picture its folder does not hold.
std::string SharedPictureName(LevelPicture kind, int number, bool special) {
  const std::string n = std::to_string(number);
  switch (kind) {
    case LevelPicture::Thumbnail:
      return (special ? "SPC/Thumbs/thumb_lv" : "Thumbs/thumb_lv") + n;
    case LevelPicture::ThumbnailLong:
      return "SPC/ThumbLongs/thumbspc_lv" + n;
    case LevelPicture::Hint:
      break;
  }
  // Reached for Hint only; special level 7 gives SPC/Hints/hint_lv7.
  return (special ? "SPC/Hints/hint_lv" : "Hints/hint_lv") + n;
}

}  // namespace

std::shared_ptr<Sprite> LoadLevelPicture(LevelPicture kind, int number, bool special) {
  auto folder = LevelFolder(number, special);
  std::error_code ec;
  const char* own = kOwnPicture[static_cast<int>(kind)];
  if (!folder.empty() && std::filesystem::is_regular_file(folder / (std::string(own) + ".png"), ec))
    if (auto s = Resources::Load<Sprite>(own, AssetScope{folder})) return s;
  return Resources::Load<Sprite>(SharedPictureName(kind, number, special));
}

std::filesystem::path LevelPictureFile(LevelPicture kind, int number, bool special) {
  auto folder = LevelFolder(number, special);
  std::error_code ec;
  auto own = folder / (std::string(kOwnPicture[static_cast<int>(kind)]) + ".png");
  // Same search order as LoadLevelPicture, but it yields the path without loading a sprite.
  if (!folder.empty() && std::filesystem::is_regular_file(own, ec)) return own;
  return FindAssetFile(SharedPictureName(kind, number, special), {}, "resources", {".png", ".jpg"});
}

}  // namespace oj
