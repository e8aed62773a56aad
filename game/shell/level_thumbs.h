#pragma once
// A list of level pictures (the home list's thumbnails) that reads a picture only when
// something shows it, at the size it is shown at, and lets it go when nothing shows it any
// more. What the game keeps and what its start costs therefore do not grow with the number of
// levels: only the cards on screen hold a picture.
//
// Cards ask with Get, which answers at once with a picture that is already held, and otherwise
// puts the level in line; LoadNext reads the next one in line (one a frame, so that a screen of
// new cards never stalls a frame), and the cards ask again.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "game/shell/hint_model.h"

namespace oj {

class LevelThumbs {
 public:
  // `count` entries, entry i the `kind` picture of level i + 1 (a special level when `special`).
  void Reset(int count, LevelPicture kind, bool special);
  int size() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }

  // Entry `index`'s picture when one is held that shows `shown` screen pixels (the frame it
  // fills; zero: the whole picture at its own size) without enlarging; otherwise null, and the
  // picture is put in line for LoadNext. Null for an index out of range or a level without one.
  std::shared_ptr<Sprite> Get(int index, Vec2 shown = {});
  // Entry `index`'s picture at its own size, read now when none is held.
  std::shared_ptr<Sprite> Load(int index);
  // The picture that something holds for entry `index` now, if any; reads nothing.
  std::shared_ptr<Sprite> Held(int index) const;
  // Reads the next picture in line; false when none was waiting. The picture stays until the
  // next call for its card to take it.
  bool LoadNext();
  // A picture that entry `index` keeps whatever shows it (one the game made itself).
  void Set(int index, std::shared_ptr<Sprite> picture);

 private:
  struct Entry {
    std::weak_ptr<Sprite> held;
    int reduction = 0;              // the held picture's pixels are the file's divided by this
    int width = 0, height = 0;      // the file's pixels, once read
    bool queued = false;            // in line
    Vec2 wanted{0, 0};              // the largest frame asked for while in line
    bool missing = false;           // no picture file: never read again
    std::shared_ptr<Sprite> fixed;  // Set
  };
  // How far a picture of the entry's size may be reduced and still fill `shown` pixels.
  static int ReductionFor(const Entry& e, Vec2 shown);
  std::shared_ptr<Sprite> Read(int index, Vec2 shown);

  LevelPicture kind_ = LevelPicture::Thumbnail;
  bool special_ = false;
  std::vector<Entry> entries_;
  std::deque<int> line_;
  std::vector<std::shared_ptr<Sprite>> fresh_;  // read by the last LoadNext, for the cards to take
};

}  // namespace oj
