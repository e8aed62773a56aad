/*
 * Turns YAML text into a tree of DataNode values, each stamped with its file and line.
 * LoadYamlFile reads and vets the bytes, ParseYaml parses them, and Convert walks the result
 * recursively, charging each value to one Budget shared by the whole walk. Failures on this path
 * come out as ContentError with a position in the message, so a caller has one type to catch.
 */
#include "engine/core/data.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstddef>

#include "platform/storage/file_io.h"

namespace oj {

DataNode::DataNode() = default;
DataNode::DataNode(const DataNode&) = default;
DataNode::DataNode(DataNode&&) noexcept = default;
DataNode& DataNode::operator=(const DataNode&) = default;
DataNode& DataNode::operator=(DataNode&&) noexcept = default;
DataNode::~DataNode() = default;

// Scans the pairs in file order. The result points into this node's own map, so it is void once
// that map changes. A node that is not a map holds no pairs and gives null.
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

// Content is read within limits: a file nested too deep, or whose aliases would expand past the
// node budget (a few lines can stand for billions of nodes), is refused as broken content.
constexpr int kMaxDepth = 200;
constexpr std::size_t kMaxNodes = 2'000'000;
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

// One budget serves one parse. It refers to the caller's file pointer, so it must not outlive it.
struct Budget {
  const std::shared_ptr<const std::string>& file;
  std::size_t nodes = 0;
};

DataNode Convert(const YAML::Node& y, Budget& budget, int depth) {
  const auto& file = budget.file;
  DataNode n;
  n.file = file;
  n.line = y.Mark().line + 1;
  if (depth > kMaxDepth) throw ContentError(n, "nested more than " + std::to_string(kMaxDepth) + " levels deep");
  // This counts visits, not distinct YAML nodes: a list of 10 scalars aliased 5 times costs 55. It
  // runs before the children are converted, so the walk stops as soon as the limit is passed.
  if (++budget.nodes > kMaxNodes)
    throw ContentError(n, "expands to more than " + std::to_string(kMaxNodes) + " values (aliases repeated too often)");
  switch (y.Type()) {
    case YAML::NodeType::Scalar:
      n.kind = DataNode::Kind::Scalar;
      n.scalar = y.Scalar();
      break;
    case YAML::NodeType::Sequence:
      n.kind = DataNode::Kind::Sequence;
      for (const auto& item : y) n.items.push_back(Convert(item, budget, depth + 1));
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
        DataNode value = Convert(kv.second, budget, depth + 1);
        // A key with nothing after it is reported at the line of the key.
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
    Budget budget{file};
    // A ContentError thrown in here is not a YAML::Exception, so it passes the handler below with
    // its own position intact.
    return Convert(root, budget, 0);
  } catch (const YAML::Exception& e) {
    throw ContentError(fileName + ":" + std::to_string(e.mark.line + 1), e.msg);
  }
}

DataNode LoadYamlFile(const std::string& path) {
  platform::ReadResult file = platform::ReadRegularFile(path, kMaxFileBytes);
  if (!file.text) {
    if (file.error == platform::ReadError::Missing || file.error == platform::ReadError::Unreadable)
      throw ContentError(path, "cannot be read");
    throw ContentError(
        path, file.error == platform::ReadError::TooLarge ? "is too large to be content" : "is not a regular file");
  }
  const std::string& text = *file.text;
  // Every content file ends its last line; one that stops part-way through a line has been cut
  // short (an interrupted copy or save), and what is left of it may still parse.
  if (!text.empty() && text.back() != '\n') {
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    throw ContentError(path + ":" + std::to_string(lines), "the file stops part-way through a line (cut short?)");
  }
  return ParseYaml(text, path);
}

}  // namespace oj
