/*
 * Keeps the store address in one place, so that the settings and rating popups open the same page
 * through one call.
 */
#include "game/shell/ui/store_page.h"

#include "kernel/url_query.h"
#include "platform/device/device_info.h"
#include "platform/url_opener.h"

namespace oj {

namespace {
constexpr const char* kStoreDetails = "https://play.google.com/store/apps/details";
}

std::string StorePageUrl() { return WithQuery(kStoreDetails, {{"id", platform::kAppIdentifier}}); }

void OpenStorePage() { platform::OpenUrl(StorePageUrl()); }

}  // namespace oj
