/*
 * Creates interstitial and rewarded-video records already filled with the placement and the
 * player's level and mode. Level and mode are read from the kernel at the moment of creation, so a
 * record made early keeps the values of that time.
 */
#include "analytics/vessa_log_creator.h"

#include "kernel/kernel.h"

namespace oj {

std::shared_ptr<VessaLogShowInterstitial> VessaLogCreator::CreateDefaultLogInterstitial(const std::string& placement) {
  auto log = std::make_shared<VessaLogShowInterstitial>();
  log->placement = placement;
  log->level = Kernel::ParameterValueRetriever().LevelDisplay();
  log->mode = Kernel::ParameterValueRetriever().Mode();
  return log;
}

std::shared_ptr<VessaLogShowInterstitial> VessaLogCreator::CreateDefaultLogInterstitial(ParameterValue placement) {
  return CreateDefaultLogInterstitial(EnumName(placement));
}

std::shared_ptr<VessaLogVideoRewarded> VessaLogCreator::CreateDefaultLogRewarded(
    const std::string& placement, const std::string& itemType, const std::string& itemId,
    const std::vector<LogParameter>* extra) {
  auto log = std::make_shared<VessaLogVideoRewarded>();
  log->placement = placement;
  log->level = Kernel::ParameterValueRetriever().LevelDisplay();
  log->mode = Kernel::ParameterValueRetriever().Mode();
  log->item_type = itemType;
  log->item_id = itemId;
  // A null pointer means no extra parameters, and the record's own are then left untouched.
  if (extra) log->SetExtraParameter(Convert(*extra));
  return log;
}

// Gives one output for each input, in the same order.
Vessa::LogParameters VessaLogCreator::Convert(const std::vector<LogParameter>& input) {
  Vessa::LogParameters out;
  for (auto& p : input) {
    ParamType t = ParamType::StringType;
    switch (p.kind) {
      case LogParameter::Kind::Text:
        t = ParamType::StringType;
        break;
      case LogParameter::Kind::Integer:
        t = ParamType::IntType;
        break;
      case LogParameter::Kind::Float:
        t = ParamType::FloatType;
        break;
      case LogParameter::Kind::Boolean:
        t = ParamType::BooleanType;
        break;
    }
    // Every field is copied whatever the kind, and the type decides which one is sent: an Integer
    // holding 5 becomes an IntType whose Param is 5. The casts are there because the record kind
    // stores int and float.
    out.emplace_back(p.stringKey, p.boolValue, static_cast<int>(p.intValue), static_cast<float>(p.floatValue),
                     p.stringValue, t);
  }
  return out;
}

}  // namespace oj
