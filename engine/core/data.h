#pragma once
// A parsed content tree (scene, prefab or data asset) with the file and line of every node, so
// that loaders can refuse bad input with file, line and the name at fault.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace oj {

struct DataNode {
  // Declared here and defaulted in data.cpp, where the node is complete: some compilers cannot
  // build or destroy the vectors of nodes inside the node's own definition.
  DataNode();
  DataNode(const DataNode&);
  DataNode(DataNode&&) noexcept;
  DataNode& operator=(const DataNode&);
  DataNode& operator=(DataNode&&) noexcept;
  ~DataNode();

  enum class Kind { Null, Scalar, Sequence, Map };
  Kind kind = Kind::Null;
  std::string scalar;
  std::vector<DataNode> items;                        // Sequence
  std::vector<std::pair<std::string, DataNode>> map;  // Map, in file order
  std::shared_ptr<const std::string> file;
  int line = 0;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsSequence() const { return kind == Kind::Sequence; }
  bool IsMap() const { return kind == Kind::Map; }
  const DataNode* Get(std::string_view key) const;
  // "file:line"
  std::string Where() const;
};

// Content that cannot be loaded. what() reads "file:line: message".
class ContentError : public std::runtime_error {
 public:
  ContentError(const DataNode& at, const std::string& message);
  ContentError(const std::string& where, const std::string& message);
};

// Parses YAML text into a tree; throws ContentError on a syntax error.
DataNode ParseYaml(const std::string& text, const std::string& fileName);
DataNode LoadYamlFile(const std::string& path);

}  // namespace oj
