#pragma once
// Small pieces that several popups show the same way: localised labels, the switch look of the
// settings, and the medium-rectangle banner beside a popup.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace oj {

// The text of `key` in the current language and its font; the key itself without a table.
void ShowLocalized(Text& text, const std::string& key, const std::string& bonus = {});

// A switch's handle: sprite 0 and x = +66.5 when on, sprite 1 and x = -66.5 when off.
void ShowSwitch(Image& handle, const std::vector<std::shared_ptr<Sprite>>& sprites, bool on);
inline constexpr float kSwitchHandleX = 66.5f;
inline constexpr float kSwitchHandleY = -3.5f;
// "music_on", "sound_off" ...
inline std::string SwitchShortcut(const char* prefix, bool on) { return std::string(prefix) + (on ? "on" : "off"); }

void ShowMediumBanner();
void HideMediumBanner();

}  // namespace oj
