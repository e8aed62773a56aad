// A scratch surface as it is drawn: the mask hides what is erased, restoring brings it back,
// and only the changed rectangle of the mask travels to the GPU.
#include "engine/render/material.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_pointer.h"
#include "tests/support/render_fixture.h"

namespace oj {
namespace {

class ScratchDrawTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    SetScratchPointerReader([this](Engine&) { return hand; });
    // Clean blue glass under red dirt of 4 x 4 units.
    Square("glass", {0, 0, 1, 1}, {0, 0, 0}, 5)->sortingOrder = 0;
    dirt = Square("dirt", {1, 0, 0, 1}, {0, 0, 0}, 4);
    dirt->sortingOrder = 1;
    layer = dirt->gameObject().AddComponent<ScratchLayer>();
    layer->brushSize = 1;
    Steps(1);
  }
  void TearDown() override {
    SetScratchPointerReader(nullptr);
    RenderTest::TearDown();
  }
  void Dab(Vec2 at) {
    hand = {true, at};
    Steps(1);
    hand = {};
    Steps(1);
  }
  static bool Red(Rgba8 p) { return p.r > 200 && p.b < 60; }
  static bool Blue(Rgba8 p) { return p.b > 200 && p.r < 60; }

  ScratchPointer hand;
  SpriteRenderer* dirt = nullptr;
  ScratchLayer* layer = nullptr;
};

TEST_F(ScratchDrawTest, ErasedPixelsShowWhatIsBehindAndRestoringBringsTheDirtBack) {
  Picture img = Shoot();
  EXPECT_TRUE(Red(At(img, 1, 1)));
  EXPECT_EQ(dirt->sharedMaterial->shaderName(), ScratchLayer::kShaderName);
  EXPECT_EQ(dirt->sharedMaterial->GetTexture(ScratchLayer::kMaskTextureName), layer->maskTexture());

  Dab({1, 1});
  img = Shoot();
  EXPECT_TRUE(Blue(At(img, 1, 1))) << "erased under the brush";
  EXPECT_TRUE(Red(At(img, -1, -1)));
  EXPECT_TRUE(Red(At(img, 1.8f, -1.5f)));

  layer->mode = ScratchMode::Restore;
  layer->FillInstantly();
  Steps(1);
  img = Shoot();
  EXPECT_TRUE(Blue(At(img, -1, -1))) << "filled: all of it erased";
  Dab({-1, -1});
  img = Shoot();
  EXPECT_TRUE(Red(At(img, -1, -1))) << "restored under the brush";
  EXPECT_TRUE(Blue(At(img, 1, 1)));
}

TEST_F(ScratchDrawTest, OnlyTheChangedRectangleIsUploaded) {
  Shoot();  // the whole mask goes up once
  const std::uint64_t before = Texture::UploadedPixels();
  Dab({0.5f, -0.5f});
  const PixelRect r = layer->lastUpload();
  Shoot();
  const std::uint64_t sent = Texture::UploadedPixels() - before;
  EXPECT_EQ(sent, static_cast<std::uint64_t>(r.width) * static_cast<std::uint64_t>(r.height));
  EXPECT_LT(sent * 8, static_cast<std::uint64_t>(layer->mask().width()) * layer->mask().height());
  // Nothing changed: nothing goes up.
  Steps(2);
  Shoot();
  EXPECT_EQ(Texture::UploadedPixels() - before, sent);
}

}  // namespace
}  // namespace oj
