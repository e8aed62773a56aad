/*
 * Renders a parameter's value as text according to its kind, for receivers that take only strings.
 */
#include "kernel/log_parameter.h"

#include <cstdio>

namespace oj {

std::string LogParameter::ValueText() const {
  switch (kind) {
    case Kind::Text:
      return stringValue;
    case Kind::Integer:
      return std::to_string(intValue);
    case Kind::Float: {
      char buf[32];
      // Keeps six significant digits, so 1234567.0 becomes "1.23457e+06".
      std::snprintf(buf, sizeof buf, "%g", floatValue);
      return buf;
    }
    case Kind::Boolean:
      return boolValue ? "true" : "false";
  }
  return {};
}

}  // namespace oj
