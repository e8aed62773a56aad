/*
 * Feeds synthetic screens to the picture code and checks the file names, sizes and cut positions
 * that come back, then the checks that refuse blank or absent pictures. RowScreen writes row
 * numbers into the pixels and RowOf reads them back, so a cut can be located without stored
 * reference images. Screen instead controls how much of a picture is painted, which is what the
 * blank checks judge. The folder test writes real PNG files, so writing and reading are exercised
 * together.
 */
#include "tools/playtest/pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace oj::playtest {
namespace {

// A screen whose every pixel tells its own row, so a cut shows where it was taken.
oj::Picture RowScreen(int width, int height) {
  oj::Picture p;
  p.width = width;
  p.height = height;
  // Red holds the row modulo 256 and green the rest, since a byte stops at 255: row 330 is stored
  // as 74 and 1.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p.pixels.push_back({static_cast<std::uint8_t>(y % 256), static_cast<std::uint8_t>(y / 256),
                          static_cast<std::uint8_t>(x % 256), 255});
  return p;
}

// Undoes that split, 74 + 256 * 1 = 330. It reads column 0, so the picture must not be empty.
int RowOf(const oj::Picture& p, int y) { return p.at(0, y).r + 256 * p.at(0, y).g; }

TEST(PicturesTest, EachStepKeepsTheFilesTheShellReads) {
  const oj::Picture screen = RowScreen(kPictureWidth, kPictureHeight);
  struct Case {
    const char* step;
    bool special;
    std::vector<std::string> files;
    // Width and height, matched by index with files. Order counts: the square card comes before
    // the long one.
    std::vector<std::pair<int, int>> sizes;
  } cases[] = {
      {"thumbnail", false, {"thumbnail.png"}, {{540, 960}}},
      {"hint", false, {"hint.png"}, {{540, 960}}},
      {"hint", true, {"hint.png"}, {{540, 960}}},
      {"thumbnail", true, {"thumbnail.png", "thumbnail-long.png"}, {{540, 540}, {540, 324}}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto out = PictureFilesFor(c.step, screen, c.special, &error);
    // Stops here on a mismatch, because the loop below indexes the expected lists by the position
    // in out.
    ASSERT_EQ(out.size(), c.files.size()) << c.step << " " << error;
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].file, c.files[i]);
      EXPECT_EQ(out[i].image.width, c.sizes[i].first) << c.files[i];
      EXPECT_EQ(out[i].image.height, c.sizes[i].second) << c.files[i];
    }
  }
}

TEST(PicturesTest, SpecialCutsCentreOnThePlayablePartNotTheScreen) {
  // The HUD strip (2 units) is taller than the banner strip (1.5), so the playable part's centre
  // lies a quarter unit (12.5 px at 50 px a unit) below the screen's.
  std::string error;
  auto out = PictureFilesFor("thumbnail", RowScreen(kPictureWidth, kPictureHeight), true, &error);
  ASSERT_EQ(out.size(), 2u);
  const oj::Picture& square = out[0].image;
  const oj::Picture& wide = out[1].image;
  // 960 / 2 + 12.5 is 492.5, and the tolerance of 1 absorbs rounding. The 540-row square therefore
  // starts near row 222 and the 324-row card near row 330.
  EXPECT_NEAR(RowOf(square, 0) + square.height / 2, 492, 1);
  EXPECT_NEAR(RowOf(wide, 0) + wide.height / 2, 492, 1);
  EXPECT_EQ(square.at(539, 0).b, 539 % 256);  // the full width is kept
}

TEST(PicturesTest, UnknownNamesAndEmptyCapturesAreRefused) {
  std::string error;
  EXPECT_TRUE(PictureFilesFor("thumbnial", RowScreen(8, 8), false, &error).empty());
  EXPECT_NE(error.find("thumbnial"), std::string::npos);
  // Without this, the message left by the first refusal would satisfy the last check.
  error.clear();
  EXPECT_TRUE(PictureFilesFor("hint", oj::Picture{}, false, &error).empty());
  EXPECT_FALSE(error.empty());
}

TEST(PicturesTest, CropClampsToThePicture) {
  // From column 6 and row 8 of a 10 x 10 picture only 4 columns and 2 rows remain. A cut wholly
  // outside gives no pixels.
  oj::Picture p = Crop(RowScreen(10, 10), {6, 8, 10, 10});
  EXPECT_EQ(p.width, 4);
  EXPECT_EQ(p.height, 2);
  EXPECT_EQ(RowOf(p, 0), 8);
  EXPECT_TRUE(Crop(RowScreen(10, 10), {20, 20, 5, 5}).pixels.empty());
}

// A screen of one colour, with `painted` of its rows (from the top) in another and a faint
// speckle of shading everywhere.
oj::Picture Screen(int width, int height, int painted) {
  oj::Picture p;
  p.width = width;
  p.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Runs from 0 to 8, so red stays within 120 to 128 in painted rows and 200 to 208 below.
      // With no painted rows, this variation alone must not count as a drawing.
      const auto shade = static_cast<std::uint8_t>((x * 7 + y * 3) % 9);
      if (y < painted)
        p.pixels.push_back({static_cast<std::uint8_t>(120 + shade), 70, 40, 255});
      else
        p.pixels.push_back({static_cast<std::uint8_t>(200 + shade), static_cast<std::uint8_t>(236 - shade), 220, 255});
    }
  return p;
}

TEST(PicturesTest, BlankAndNearBlankPicturesAreRefused) {
  // The cases leave the exact limit open between 5 and 40 painted rows.
  struct Case {
    int paintedRows;  // of 100
    bool refused;
  } cases[] = {{0, true}, {5, true}, {40, false}, {60, false}};
  for (const Case& c : cases)
    EXPECT_EQ(!BlankPictureProblem(Screen(60, 100, c.paintedRows)).empty(), c.refused) << c.paintedRows << " rows";
  EXPECT_FALSE(BlankPictureProblem(oj::Picture{}).empty());
  EXPECT_TRUE(BlankPictureProblem(RowScreen(60, 100)).empty());
}

TEST(PicturesTest, ALevelFolderNeedsEachOfItsPicturesDrawn) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("oj-pictures-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto write = [&](const char* file, const oj::Picture& p) {
    ASSERT_TRUE(WritePng((folder / file).string(), p));
  };
  write("thumbnail.png", Screen(60, 100, 50));
  EXPECT_NE(LevelPicturesProblem(folder, false).find("hint.png"), std::string::npos) << "missing";
  // Overwritten below with 40 painted rows, so the same file goes from near-blank to accepted.
  write("hint.png", Screen(60, 100, 0));
  EXPECT_NE(LevelPicturesProblem(folder, false).find("hint.png: it is near-blank"), std::string::npos);
  write("hint.png", Screen(60, 100, 40));
  EXPECT_EQ(LevelPicturesProblem(folder, false), "");
  EXPECT_NE(LevelPicturesProblem(folder, true).find("thumbnail-long.png"), std::string::npos) << "a special's card";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace oj::playtest
