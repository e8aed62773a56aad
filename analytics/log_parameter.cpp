/*
 * Builds typed analytics parameters and renders them as text. The constructors that take an enum
 * name forward to those that take a text name, and these finish in Build, which copies the field
 * selected by the type into the platform parameter. That copy is made once: changing a public
 * field afterwards alters what the text methods return but not Param.
 */
#include "analytics/log_parameter.h"

#include <charconv>
#include <stdexcept>

namespace oj {

std::string FloatText(float f) {
  // The shortest form of a float fits well within 32 characters, so the conversion cannot run out
  // of room. It writes no terminating zero, hence the string is cut at the returned pointer. 0.1f
  // gives "0.1" and 2.0f gives "2".
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, r.ptr);
}

// Capitalised for the display and log texts below; Build and GetValueAsString write booleans in
// lower case instead.
std::string BoolText(bool b) { return b ? "True" : "False"; }

// The star names are spelled out by hand because an enumerator cannot begin with a digit: star_5
// must become "5_star", which its own name would not give.
std::string ShowRateActionText(ShowRateAction a) {
  switch (a) {
    case ShowRateAction::open:
      return "open";
    case ShowRateAction::star_0:
      return "0_star";
    case ShowRateAction::rate_now:
      return "rate_now";
    case ShowRateAction::other_star:
      return "other_star";
    case ShowRateAction::star_5:
      return "5_star";
    case ShowRateAction::star_4:
      return "4_star";
    case ShowRateAction::close:
      return "close";
  }
  return "";
}

namespace Vessa {

LogParameter::LogParameter(ParameterEnum name, const std::string& value, int o)
    : LogParameter(EnumName(name), value, o) {}
LogParameter::LogParameter(ParameterEnum name, bool value, int o) : LogParameter(EnumName(name), value, o) {}
LogParameter::LogParameter(ParameterEnum name, int value, int o) : LogParameter(EnumName(name), value, o) {}
LogParameter::LogParameter(ParameterEnum name, float value, int o) : LogParameter(EnumName(name), value, o) {}

LogParameter::LogParameter(const std::string& name, const std::string& value, int o)
    : order(o), stringKey(name), type(ParamType::StringType), stringValue(value) {
  Build();
}
// A string literal converts to bool more readily than to std::string. The const char* overloads in
// the header keep such calls away from this constructor.
LogParameter::LogParameter(const std::string& name, bool value, int o)
    : order(o), stringKey(name), type(ParamType::BooleanType), boolValue(value) {
  Build();
}
LogParameter::LogParameter(const std::string& name, int value, int o)
    : order(o), stringKey(name), type(ParamType::IntType), intValue(value) {
  Build();
}
LogParameter::LogParameter(const std::string& name, float value, int o)
    : order(o), stringKey(name), type(ParamType::FloatType), floatValue(value) {
  Build();
}
// All four values are stored, but only the one that the type selects reaches Param.
LogParameter::LogParameter(const std::string& name, bool b, int i, float f, const std::string& s, ParamType t)
    : order(0), stringKey(name), type(t), stringValue(s), boolValue(b), intValue(i), floatValue(f) {
  Build();
}

void LogParameter::Build() {
  Param.name = stringKey;
  switch (type) {
    case ParamType::BooleanType:
      Param.value = std::string(boolValue ? "true" : "false");
      return;
    case ParamType::StringType:
      Param.value = stringValue;
      return;
    // Integers and floats are widened to the 64-bit kinds. A float keeps its exact binary value,
    // so 0.1f arrives as about 0.10000000149 and not as 0.1.
    case ParamType::IntType:
      Param.value = static_cast<std::int64_t>(intValue);
      return;
    case ParamType::FloatType:
      Param.value = static_cast<double>(floatValue);
      return;
  }
  // Reached only by a type outside the four cases. Build runs inside the constructors, so the
  // exception means no object is created.
  throw std::out_of_range("type");
}

std::string LogParameter::GetDisplay() const {
  switch (type) {
    case ParamType::BooleanType:
      return stringKey + ":Boolean:" + BoolText(boolValue);
    case ParamType::StringType:
      return stringKey + ":String:" + stringValue;
    case ParamType::IntType:
      return stringKey + ":Int:" + std::to_string(intValue);
    case ParamType::FloatType:
      return stringKey + ":Float:" + FloatText(floatValue);
  }
  throw std::out_of_range("type");
}

std::string LogParameter::GetDisplayMinify() const {
  switch (type) {
    case ParamType::BooleanType:
      return stringKey + ":" + BoolText(boolValue);
    case ParamType::StringType:
      return stringKey + ":" + stringValue;
    case ParamType::IntType:
      return stringKey + ":" + std::to_string(intValue);
    case ParamType::FloatType:
      return stringKey + ":" + FloatText(floatValue);
  }
  throw std::out_of_range("type");
}

std::string LogParameter::GetLog() const {
  switch (type) {
    case ParamType::BooleanType:
      return "BooleanType:" + BoolText(boolValue);
    case ParamType::StringType:
      return "StringType:" + stringValue;
    case ParamType::IntType:
      return "IntType:" + std::to_string(intValue);
    case ParamType::FloatType:
      return "FloatType:" + FloatText(floatValue);
  }
  throw std::out_of_range("type");
}

// Value alone, without key or type, with booleans spelled as Build spells them.
std::string LogParameter::GetValueAsString() const {
  switch (type) {
    case ParamType::BooleanType:
      return boolValue ? "true" : "false";
    case ParamType::StringType:
      return stringValue;
    case ParamType::IntType:
      return std::to_string(intValue);
    case ParamType::FloatType:
      return FloatText(floatValue);
  }
  throw std::out_of_range("type");
}

}  // namespace Vessa
}  // namespace oj
