#pragma once
// A scene hook through which a game may rewrite the parameters of ad records.
#include <vector>

#include "analytics/analytic_enums.h"
#include "engine/core/behaviour.h"
#include "kernel/log_parameter.h"

namespace oj {

class CustomGetTrackingScript : public Behaviour {
 public:
  DESCRIBE(CustomGetTrackingScript, Behaviour)
  // The base hands the input back unchanged, in order.
  virtual std::vector<LogParameter> GetAdmobLog(int step, const std::vector<LogParameter>& input, AdTypeLog adType) {
    (void)step;
    (void)adType;
    return input;
  }
};

}  // namespace oj
