#pragma once
// The app's page in the store: its app-details address with the query key id set to the
// application identifier.
#include <string>

namespace oj {

std::string StorePageUrl();
// Opens it through the operating system's URL opener.
void OpenStorePage();

}  // namespace oj
