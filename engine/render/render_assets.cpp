// The asset kinds of the drawing module: sprites (from sprite sheets or picture files) and
// textures (picture files, or one symbol of a sheet drawn on its own).
#include <filesystem>

#include "engine/core/asset.h"
#include "engine/core/data.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture.h"

namespace oj {

namespace {

// Names never climb out of the content tree.
bool SafeName(const std::string& name) {
  return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos;
}

// The sheet and symbol a name points to: "NAME" in the scope's art.svg, "SHEET/NAME" in
// assets/art/SHEET.svg. Null when the sheet does not exist or lacks the symbol.
std::shared_ptr<SpriteSheet> SheetFor(const std::string& name, const AssetScope& scope, std::string* symbol) {
  if (!SafeName(name)) return nullptr;
  std::error_code ec;
  size_t slash = name.find('/');
  if (slash == std::string::npos) {
    if (scope.folder.empty()) return nullptr;
    auto file = scope.folder / "art.svg";
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    auto sheet = SpriteSheet::Load(file);
    *symbol = name;
    return sheet->Has(name) ? sheet : nullptr;
  }
  if (name.find('/', slash + 1) != std::string::npos) return nullptr;
  auto file = Resources::AssetsDir() / "art" / (name.substr(0, slash) + ".svg");
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  auto sheet = SpriteSheet::Load(file);
  *symbol = name.substr(slash + 1);
  return sheet->Has(*symbol) ? sheet : nullptr;
}

std::shared_ptr<Texture> PictureTexture(const std::string& name, const AssetScope& scope, const std::string& sub) {
  auto file = FindAssetFile(name, scope, sub, {".png", ".jpg"});
  if (file.empty()) return nullptr;
  Picture image;
  std::string error;
  if (!ReadPicture(file.string(), &image, &error)) throw ContentError(file.string(), error);
  auto t = Texture::FromImage(image, true);
  t->SetName(name);
  return t;
}

const bool kRegistered = [] {
  Resources::RegisterKind<Sprite>("sprite",
                                  [](const std::string& name, const AssetScope& scope) -> std::shared_ptr<Asset> {
                                    std::string symbol;
                                    if (auto sheet = SheetFor(name, scope, &symbol)) return sheet->Find(symbol);
                                    if (auto t = PictureTexture(name, scope, "resources")) {
                                      auto s = Sprite::Create(t);
                                      s->SetName(name);
                                      return s;
                                    }
                                    return nullptr;
                                  });
  Resources::RegisterKind<Texture>("texture",
                                   [](const std::string& name, const AssetScope& scope) -> std::shared_ptr<Asset> {
                                     if (auto t = PictureTexture(name, scope, "textures")) return t;
                                     if (auto t = PictureTexture(name, {}, "resources")) return t;
                                     std::string symbol;
                                     if (auto sheet = SheetFor(name, scope, &symbol))
                                       return sheet->StandaloneTexture(symbol);
                                     return nullptr;
                                   });
  return true;
}();

}  // namespace
}  // namespace oj
