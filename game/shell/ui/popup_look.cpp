/*
 * Sets labels, switch handles and the medium banner for popups, and copes with absent services:
 * without a localiser the raw key is shown, without an ads manager the banner calls do nothing.
 */
#include "game/shell/ui/popup_look.h"

#include "ads/ads_manager.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/localize_manager.h"
#include "kernel/kernel.h"

namespace oj {

void ShowLocalized(Text& text, const std::string& key, const std::string& bonus) {
  if (!LocalizeManager::Instance) {
    text.SetText(key + bonus);
    return;
  }
  std::shared_ptr<Font> font;
  text.SetText(LocalizeManager::Instance->GetTextByKey(key, &font) + bonus);
  // The text keeps its present font when the lookup supplies none.
  if (font) text.SetFont(font);
}

void ShowSwitch(Image& handle, const std::vector<std::shared_ptr<Sprite>>& sprites, bool on) {
  size_t pick = on ? 0 : 1;
  // With too few sprites the handle keeps its picture but still moves to its side.
  if (pick < sprites.size()) handle.SetSprite(sprites[pick]);
  if (auto* rect = handle.gameObject().GetComponent<RectTransform>())
    rect->SetAnchoredPosition({on ? kSwitchHandleX : -kSwitchHandleX, kSwitchHandleY});
}

void ShowMediumBanner() {
  if (auto* ads = Kernel::Resolve<AdsManager>()) ads->ShowMrecBanner();
}

void HideMediumBanner() {
  if (auto* ads = Kernel::Resolve<AdsManager>()) ads->HideMrecBanner();
}

}  // namespace oj
