#pragma once
// One typed parameter of an analytics event: a key, a value as text, integer, float or flag, and
// an order number.
#include <cstdint>
#include <string>

namespace oj {

struct LogParameter {
  enum class Kind { Text, Integer, Float, Boolean };

  LogParameter() = default;
  LogParameter(std::string key, std::string value, int order = 0)
      : stringKey(std::move(key)), stringValue(std::move(value)), kind(Kind::Text), order(order) {}
  LogParameter(std::string key, const char* value, int order = 0)
      : LogParameter(std::move(key), std::string(value), order) {}
  LogParameter(std::string key, std::int64_t value, int order = 0)
      : stringKey(std::move(key)), intValue(value), kind(Kind::Integer), order(order) {}
  LogParameter(std::string key, int value, int order = 0) : LogParameter(std::move(key), std::int64_t{value}, order) {}
  static LogParameter Float(std::string key, double value, int order = 0) {
    LogParameter p;
    p.stringKey = std::move(key);
    p.floatValue = value;
    p.kind = Kind::Float;
    p.order = order;
    return p;
  }
  static LogParameter Boolean(std::string key, bool value, int order = 0) {
    LogParameter p;
    p.stringKey = std::move(key);
    p.boolValue = value;
    p.kind = Kind::Boolean;
    p.order = order;
    return p;
  }

  // The value as text: the text itself, or a number's decimal text ("true"/"false" for a flag).
  std::string ValueText() const;

  std::string stringKey;
  std::string stringValue;  // set for text parameters only
  std::int64_t intValue = 0;
  double floatValue = 0;
  bool boolValue = false;
  Kind kind = Kind::Text;
  int order = 0;
};

}  // namespace oj
