#include "engine/core/data.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace oj {

const DataNode* DataNode::Get(std::string_view key) const {
  for (auto& [k, v] : map)
    if (k == key) return &v;
  return nullptr;
}

std::string DataNode::Where() const { return (file ? *file : std::string("?")) + ":" + std::to_string(line); }

ContentError::ContentError(const DataNode& at, const std::string& message)
    : std::runtime_error(at.Where() + ": " + message) {}
ContentError::ContentError(const std::string& where, const std::string& message)
    : std::runtime_error(where + ": " + message) {}

namespace {

DataNode Convert(const YAML::Node& y, const std::shared_ptr<const std::string>& file) {
  DataNode n;
  n.file = file;
  n.line = y.Mark().line + 1;
  switch (y.Type()) {
    case YAML::NodeType::Scalar:
      n.kind = DataNode::Kind::Scalar;
      n.scalar = y.Scalar();
      break;
    case YAML::NodeType::Sequence:
      n.kind = DataNode::Kind::Sequence;
      for (const auto& item : y) n.items.push_back(Convert(item, file));
      break;
    case YAML::NodeType::Map:
      n.kind = DataNode::Kind::Map;
      for (const auto& kv : y) {
        std::string key = kv.first.Scalar();
        for (auto& [k, v] : n.map)
          if (k == key) {
            DataNode at;
            at.file = file;
            at.line = kv.first.Mark().line + 1;
            throw ContentError(at, "'" + key + "' is given twice");
          }
        DataNode value = Convert(kv.second, file);
        if (value.IsNull()) value.line = kv.first.Mark().line + 1;
        n.map.emplace_back(key, std::move(value));
      }
      break;
    default:
      n.kind = DataNode::Kind::Null;
      break;
  }
  return n;
}

}  // namespace

DataNode ParseYaml(const std::string& text, const std::string& fileName) {
  auto file = std::make_shared<const std::string>(fileName);
  try {
    YAML::Node root = YAML::Load(text);
    return Convert(root, file);
  } catch (const YAML::Exception& e) {
    throw ContentError(fileName + ":" + std::to_string(e.mark.line + 1), e.msg);
  }
}

DataNode LoadYamlFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, "cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  // Every content file ends its last line; one that stops part-way through a line has been cut
  // short (an interrupted copy or save), and what is left of it may still parse.
  if (!text.empty() && text.back() != '\n') {
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    throw ContentError(path + ":" + std::to_string(lines), "the file stops part-way through a line (cut short?)");
  }
  return ParseYaml(text, path);
}

}  // namespace oj
