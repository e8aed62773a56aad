#pragma once
// Copies of described data assets, overwritten from JSON text (remote-overridable databases).
#include <memory>
#include <string>

#include "engine/core/asset.h"

namespace oj {

// A new asset of the same described type with every described field copied; null when the type
// cannot be made.
std::shared_ptr<DataAsset> CopyDataAsset(const DataAsset& origin);

// Overwrites the described fields named in a JSON object; fields absent from it keep their
// values. Throws on text that is not a JSON object or on a value of the wrong kind; the fields
// read before the fault keep their new values.
void OverwriteFromJson(Reflected& target, const std::string& json);

}  // namespace oj
