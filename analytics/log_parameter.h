#pragma once
// One typed analytics parameter. Vessa::LogParameter is the record kind (a boolean goes out as
// "true"/"false"); records keep them in insertion order, which is the order sent.
#include <cstdint>
#include <string>
#include <vector>

#include "analytics/analytic_enums.h"
#include "platform/services/analytics_sdk.h"

namespace oj {

OJ_ENUM(ParamType, BooleanType, StringType, IntType, FloatType)

namespace Vessa {

class LogParameter {
 public:
  LogParameter(ParameterEnum name, const std::string& value, int order = 0);
  LogParameter(ParameterEnum name, const char* value, int order = 0) : LogParameter(name, std::string(value), order) {}
  LogParameter(ParameterEnum name, bool value, int order = 0);
  LogParameter(ParameterEnum name, int value, int order = 0);
  LogParameter(ParameterEnum name, float value, int order = 0);
  LogParameter(const std::string& name, const std::string& value, int order = 0);
  LogParameter(const std::string& name, const char* value, int order = 0)
      : LogParameter(name, std::string(value), order) {}
  LogParameter(const std::string& name, bool value, int order = 0);
  LogParameter(const std::string& name, int value, int order = 0);
  LogParameter(const std::string& name, float value, int order = 0);
  // Field by field, as a converted parameter of the other kind; order 0.
  LogParameter(const std::string& name, bool b, int i, float f, const std::string& s, ParamType type);

  int order = 0;
  std::string stringKey;
  ParamType type = ParamType::StringType;
  std::string stringValue;
  bool boolValue = false;
  int intValue = 0;
  float floatValue = 0;
  platform::AnalyticsParam Param;

  std::string GetDisplay() const;        // "level:String:4"
  std::string GetDisplayMinify() const;  // "level:4"
  std::string GetLog() const;            // "StringType:4"
  std::string GetValueAsString() const;  // "4"; booleans "true"/"false"

 private:
  void Build();
};

using LogParameters = std::vector<LogParameter>;

}  // namespace Vessa

// The text of a float as the invariant culture writes it (shortest round trip).
std::string FloatText(float f);
std::string BoolText(bool b);  // "True" / "False"

}  // namespace oj
