#pragma once
// A level's committed pictures, rewritten from its walkthrough's `picture` steps: the thumbnail
// that the home list and the end popups show, and the hint's picture of the solved scene.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "tools/playtest/commands.h"

namespace oj::playtest {

// Pictures are taken at the design screen's half size, whatever --size says.
constexpr int kPictureWidth = 540;
constexpr int kPictureHeight = 960;

struct PictureFile {
  std::string file;  // name in the level's folder
  oj::Picture image;
};

// What a `picture: NAME` step keeps, cut from what the cameras draw at the picture size:
// "thumbnail" is the whole screen (a special level also keeps a square and a wide cut of the
// playable part, for its end popups and its home card), "hint" is the whole screen. Nothing,
// and the reason in `error`, for a name that no level keeps.
std::vector<PictureFile> PictureFilesFor(const std::string& name, const oj::Picture& screen, bool special,
                                         std::string* error);
// The share of `p`'s pixels (0 to 1) that are the picture's most common colour, give or take a
// little shading: 1 for a screen of one colour, well under a half for a drawn scene.
float DominantColourShare(const oj::Picture& p);
// Why `p` cannot stand for a level (nothing drawn, or one colour over nearly all of it), or
// nothing when it can. Level pictures are a furnished scene, never a bare screen.
std::string BlankPictureProblem(const oj::Picture& p);
// The same for each picture file a level folder keeps (a special level also keeps its wide card);
// a missing or unreadable file is a problem too.
std::string LevelPicturesProblem(const std::filesystem::path& folder, bool special);

// The part of `p` inside `r` (rows from the top), clamped to the picture.
oj::Picture Crop(const oj::Picture& p, RectInt r);

// Plays each walkthrough to its win and only then writes the pictures of its `picture` steps
// into the level's folder; a level without both steps fails.
int Pictures(const Options& o);

}  // namespace oj::playtest
