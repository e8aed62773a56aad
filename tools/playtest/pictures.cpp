#include "tools/playtest/pictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "tools/playtest/harness.h"
#include "tools/playtest/level_run.h"

namespace oj::playtest {

namespace {

constexpr float kDesignWidth = 10.8f;  // world units across the design view
constexpr float kWideAspect = 0.6f;    // height over width of the wide cut (home card 5:3)
constexpr int kShadeBits = 4;          // low bits of each channel that count as the same colour
constexpr int kLevels = 256 >> kShadeBits;
// A picture whose one colour covers this share or more is a bare screen, not a scene: the
// emptiest finished rooms keep about two thirds of their pixels in their main colour.
constexpr float kBlankShare = 0.9f;

// The playable part's centre, in pixels from the top: between the HUD strip and the banner.
int PlayableCentreY(const oj::Picture& screen) {
  float pixelsPerUnit = static_cast<float>(screen.width) / kDesignWidth;
  float offset = (Harness::kHudHeight - Harness::kBannerHeight) * 0.5f * pixelsPerUnit;
  return static_cast<int>(std::lround(screen.height * 0.5f + offset));
}

// A band of the screen's full width and `height` pixels around the playable centre.
RectInt Band(const oj::Picture& screen, int height) {
  int top = std::clamp(PlayableCentreY(screen) - height / 2, 0, std::max(0, screen.height - height));
  return {0, top, screen.width, std::min(height, screen.height)};
}

bool IsSpecial(const std::string& scene) { return scene.rfind("SPCLV", 0) == 0; }

}  // namespace

float DominantColourShare(const oj::Picture& p) {
  if (p.pixels.empty()) return 1.0f;
  std::vector<int> bins(static_cast<size_t>(kLevels * kLevels * kLevels), 0);
  auto bin = [](int r, int g, int b) { return (r * kLevels + g) * kLevels + b; };
  for (const oj::Rgba8& c : p.pixels)
    ++bins[static_cast<size_t>(bin(c.r >> kShadeBits, c.g >> kShadeBits, c.b >> kShadeBits))];
  const auto top = std::max_element(bins.begin(), bins.end()) - bins.begin();
  const int r = static_cast<int>(top) / (kLevels * kLevels), g = static_cast<int>(top) / kLevels % kLevels,
            b = static_cast<int>(top) % kLevels;
  // The bins next to the commonest one count with it, so a soft gradient of one colour is one colour.
  long near = 0;
  for (int dr = -1; dr <= 1; ++dr)
    for (int dg = -1; dg <= 1; ++dg)
      for (int db = -1; db <= 1; ++db) {
        const int rr = r + dr, gg = g + dg, bb = b + db;
        if (rr < 0 || gg < 0 || bb < 0 || rr >= kLevels || gg >= kLevels || bb >= kLevels) continue;
        near += bins[static_cast<size_t>(bin(rr, gg, bb))];
      }
  return static_cast<float>(near) / static_cast<float>(p.pixels.size());
}

std::string BlankPictureProblem(const oj::Picture& p) {
  if (p.width <= 0 || p.height <= 0 || p.pixels.empty()) return "it is empty";
  const float share = DominantColourShare(p);
  if (share >= kBlankShare)
    return "it is near-blank: one colour covers " + std::to_string(static_cast<int>(std::lround(share * 100))) +
           "% of it";
  return {};
}

std::string LevelPicturesProblem(const std::filesystem::path& folder, bool special) {
  std::vector<std::string> files{"thumbnail.png", "hint.png"};
  if (special) files.push_back("thumbnail-long.png");
  for (const std::string& file : files) {
    oj::Picture picture;
    std::string error;
    if (!ReadPicture((folder / file).string(), &picture, &error)) return file + " cannot be read: " + error;
    if (std::string problem = BlankPictureProblem(picture); !problem.empty()) return file + ": " + problem;
  }
  return {};
}

oj::Picture Crop(const oj::Picture& p, RectInt r) {
  r = r.Intersect({0, 0, p.width, p.height});
  oj::Picture out;
  if (r.empty()) return out;
  out.width = r.width;
  out.height = r.height;
  out.pixels.reserve(static_cast<size_t>(r.width) * static_cast<size_t>(r.height));
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) out.pixels.push_back(p.at(x, y));
  return out;
}

std::vector<PictureFile> PictureFilesFor(const std::string& name, const oj::Picture& screen, bool special,
                                         std::string* error) {
  if (screen.width <= 0 || screen.height <= 0) {
    *error = "nothing was drawn for picture '" + name + "'";
    return {};
  }
  if (name == "hint") return {{"hint.png", screen}};
  if (name != "thumbnail") {
    *error = "unknown picture '" + name + "' (a level keeps 'thumbnail' and 'hint')";
    return {};
  }
  std::vector<PictureFile> out{{"thumbnail.png", screen}};
  if (special) {
    // The end popups show the square one; the home screen's card shows the wide one.
    out[0].image = Crop(screen, Band(screen, screen.width));
    int wide = static_cast<int>(std::lround(screen.width * kWideAspect));
    out.push_back({"thumbnail-long.png", Crop(screen, Band(screen, wide))});
  }
  return out;
}

int Pictures(const Options& options) {
  Options o = options;
  o.width = kPictureWidth;
  o.height = kPictureHeight;
  return EachScene(o, [&o](const std::string& name) {
    auto steps = LoadSteps(WalkthroughOf(name));
    std::map<std::string, std::vector<PictureFile>> taken;
    Harness h(o, name, Harness::Start::ThroughTheGame);
    h.onPicture = [&](const std::string& picture) {
      std::string error;
      auto files = PictureFilesFor(picture, h.CaptureWorld(kPictureWidth, kPictureHeight), IsSpecial(name), &error);
      if (files.empty()) throw StepFailed(name + ": " + error);
      for (const PictureFile& f : files)
        if (std::string problem = BlankPictureProblem(f.image); !problem.empty())
          throw StepFailed(name + ": picture '" + picture + "' (" + f.file + "): " + problem);
      taken[picture] = std::move(files);
    };
    WaitForLevel(h, name);
    Player player(h, PlayerOptionsFor(o));
    PlayToWin(h, player, steps);
    for (const char* needed : {"thumbnail", "hint"})
      if (!taken.count(needed)) throw StepFailed(name + ": the walkthrough has no 'picture: " + needed + "' step");
    // Only a walkthrough that won rewrites anything.
    auto folder = Scenes::FileOf(name).parent_path();
    for (auto& [picture, files] : taken)
      for (auto& f : files) {
        std::string error;
        if (!WritePng((folder / f.file).string(), f.image, &error))
          throw StepFailed(name + ": cannot write " + f.file + ": " + error);
      }
  });
}

}  // namespace oj::playtest
