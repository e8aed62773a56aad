#pragma once
// Hint tables: one entry per level, a picture of the solved scene with a few short localised
// captions placed over it. A level keeps its entry in its own folder (hint.yaml, `type:
// HintData`) and its picture beside it (hint.png); the tables gather them in level order.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/reflect.h"
#include "engine/render/sprite.h"

namespace oj {

// One caption of a hint.
struct HintTextData {
  std::string Description;  // localisation key; empty leaves the slot blank
  Vec2 pos{0, 0};           // anchored position in the hint popup, canvas units
  Vec2 size{400, 100};      // size of the text box, canvas units
  int sizeFont = 40;        // font size, canvas units
};

template <>
struct Codec<HintTextData> {
  static void Load(HintTextData& f, const DataNode& n, LoadContext& ctx);
};

class HintData : public DataAsset {
 public:
  DESCRIBE(HintData, DataAsset, Optional(txtHints))

  std::shared_ptr<Sprite> sprBase;  // the level's hint picture, loaded at level start
  std::vector<HintTextData> txtHints;
};

class HintModel {
 public:
  // Entry i belongs to the level with index i (scene number i + 1); never null.
  std::vector<std::shared_ptr<HintData>> Hints;

  // "HintModel" gathers the normal levels, "HintSPCModel" the special ones; a level without a
  // hint file gets an empty entry, so indexes always match levels.
  static std::shared_ptr<HintModel> Load(const std::string& resourceName);
  // The entry of a level index, or null when the table has none.
  std::shared_ptr<HintData> At(int index) const;
};

// Where a level keeps its pictures: its own folder (thumbnail.png, hint.png, thumbnail-long.png),
// else the shared resources ("Thumbs/thumb_lv" + n and its kin).
enum class LevelPicture { Thumbnail, ThumbnailLong, Hint };
std::shared_ptr<Sprite> LoadLevelPicture(LevelPicture kind, int number, bool special);
// The file that picture is read from; empty when the level has none.
std::filesystem::path LevelPictureFile(LevelPicture kind, int number, bool special);

}  // namespace oj
