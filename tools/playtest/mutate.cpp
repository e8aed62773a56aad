// `mutate`: damaged content never crashes the game, hangs it or costs the player's progress.
// Seeded mutations of the real content a level reads (its scene, the prefabs, and the animation,
// animator, skeleton and material files) are made one at a time in a copy of the content tree:
// a number made NaN, infinite, too large for its field or followed by junk, the file cut short,
// a key given twice, a key or a name misspelt, a line dropped. Each mutated tree is validated
// as `validate` does; a refusal must name the file and line. A seeded share of them is then
// played through the game in a process of its own: a level that validated plays its walkthrough
// to a win or to a clean failure, and a refused one must bring the player home with the "could
// not be opened" line; either way the game neither crashes nor hangs, and the progress it had
// stays.
#include "tools/playtest/mutate.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/level_scene_name.h"
#include "game/shell/ui/level_open_notice.h"
#include "tools/playtest/game_buttons.h"
#include "tools/playtest/level_run.h"

namespace oj::playtest {

namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 60;
constexpr float kOpenSeconds = 30;      // for the level, or the home screen with the line, to come
constexpr unsigned kHangSeconds = 240;  // wall-clock bound of one played mutation
constexpr const char* kNoticeLevelLine = "screens/notice/level";

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteText(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

size_t CodeEnd(const std::string& text, size_t lineStart, size_t lineEnd);

// The text without its comments.
std::string Code(const std::string& text) {
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out.append(text, start, CodeEnd(text, start, end) - start);
    out += '\n';
    start = end + 1;
  }
  return out;
}

// The files a level's load reads that a person writes. The shell's own screens and the first
// scene are left out: they are not level content, and `validate` does not load them.
bool IsLevelContent(const fs::path& rel) {
  const std::string s = rel.generic_string();
  if (rel.extension() != ".yaml") return false;
  if (rel.filename() == "walkthrough.yaml" || rel.filename() == "hint.yaml") return false;
  if (s.rfind("assets/scenes/", 0) == 0 || s.rfind("assets/prefabs/ui/", 0) == 0) return false;
  return s.rfind("game/levels/", 0) == 0 || s.rfind("assets/", 0) == 0;
}

// A level scene name from a level folder ("level007" -> "Level7", "special2" -> "SPCLV2").
std::string SceneOfFolder(const std::string& folder) {
  int n = 0;
  if (std::sscanf(folder.c_str(), "level%d", &n) == 1) return "Level" + std::to_string(n);
  if (std::sscanf(folder.c_str(), "special%d", &n) == 1) return "SPCLV" + std::to_string(n);
  return {};
}

struct Target {
  fs::path rel;                     // below the tree's root
  std::vector<std::string> scenes;  // the level scenes that read it
};

// Every mutable file with the levels that read it: a level's own files belong to it, and a
// shared file to every level whose files name it.
std::vector<Target> Targets(const fs::path& root) {
  std::map<std::string, std::string> levelText;  // scene -> its files' text
  std::vector<fs::path> files;
  for (auto& e : fs::recursive_directory_iterator(root / "game" / "levels")) {
    if (!e.is_regular_file()) continue;
    fs::path rel = fs::relative(e.path(), root);
    auto it = rel.begin();
    std::advance(it, 2);
    std::string scene = SceneOfFolder(it->string());
    if (!scene.empty() && e.path().extension() == ".yaml") levelText[scene] += Code(ReadText(e.path()));
    if (IsLevelContent(rel)) files.push_back(rel);
  }
  for (auto& e : fs::recursive_directory_iterator(root / "assets"))
    if (e.is_regular_file() && IsLevelContent(fs::relative(e.path(), root)))
      files.push_back(fs::relative(e.path(), root));
  std::sort(files.begin(), files.end());
  std::vector<Target> out;
  // What the shell's own screens name is the shell's, even where a level names it too.
  std::string shellText;
  for (const char* part : {"assets/scenes", "assets/prefabs/ui"})
    for (auto& e : fs::directory_iterator(root / part))
      if (e.path().extension() == ".yaml") shellText += Code(ReadText(e.path()));
  auto names = [](const std::string& text, const std::string& stem) {
    static const std::regex word(R"([A-Za-z0-9_][\w\-]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
      if (it->str() == stem) return true;
    return false;
  };
  for (const fs::path& rel : files) {
    Target t{rel, {}};
    auto it = rel.begin();
    std::advance(it, 2);
    const std::string stem = rel.stem().string();
    std::string own = rel.generic_string().rfind("game/levels/", 0) == 0 ? SceneOfFolder(it->string()) : "";
    if (rel.filename() == "scene.yaml") {
      t.scenes.push_back(own);
    } else if (!names(shellText, stem)) {
      // A file that no level names is read by none (a spare clip): no level to try it on.
      for (auto& [scene, text] : levelText)
        if ((own.empty() || scene == own) && names(text, stem)) t.scenes.push_back(scene);
    }
    if (!t.scenes.empty() && Scenes::Exists(t.scenes.front())) out.push_back(std::move(t));
  }
  return out;
}

// ---- Mutations of a YAML text ----

struct Span {
  size_t at = 0, size = 0;
};

bool Boundary(char c, const char* set) { return std::strchr(set, c) != nullptr; }

// Where each line's comment starts (or its end).
size_t CodeEnd(const std::string& text, size_t lineStart, size_t lineEnd) {
  bool quoted = false;
  for (size_t i = lineStart; i < lineEnd; ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (!quoted && text[i] == '#' && (i == lineStart || text[i - 1] == ' ')) return i;
  }
  return lineEnd;
}

std::vector<Span> Lines(const std::string& text) {
  std::vector<Span> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out.push_back({start, end - start});
    start = end + 1;
  }
  return out;
}

// Plain numbers in values: after ": ", "[", ", " or "{" and before a separator.
std::vector<Span> Numbers(const std::string& text) {
  std::vector<Span> out;
  for (Span l : Lines(text)) {
    size_t end = CodeEnd(text, l.at, l.at + l.size);
    for (size_t i = l.at; i < end; ++i) {
      if (i == l.at || !Boundary(text[i - 1], " [{,")) continue;
      size_t j = i;
      if (text[j] == '-') ++j;
      size_t digits = j;
      while (j < end && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
      if (j == digits || !std::isdigit(static_cast<unsigned char>(text[digits]))) continue;
      if (j < end && !Boundary(text[j], " ],}")) continue;
      out.push_back({i, j - i});
      i = j;
    }
  }
  return out;
}

// Keys: "key:" at a line's start (after the indent or "- "), or after "{" or ", " in a flow map.
std::vector<Span> Keys(const std::string& text) {
  std::vector<Span> out;
  for (Span l : Lines(text)) {
    size_t end = CodeEnd(text, l.at, l.at + l.size);
    for (size_t i = l.at; i < end; ++i) {
      bool start = i == l.at || Boundary(text[i - 1], "{ ");
      if (!start || !(std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == '_')) continue;
      if (i > l.at && text[i - 1] == ' ') {
        // Only at the line's start (past the indent and a list dash) or after ", ".
        size_t k = i - 1;
        while (k > l.at && text[k] == ' ') --k;
        if (!(k == l.at && text[k] == ' ') && text[k] != '-' && text[k] != ',') continue;
      }
      size_t j = i;
      while (j < end && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
      if (j < end && text[j] == ':' && (j + 1 == end || text[j + 1] == ' ')) out.push_back({i, j - i});
      i = j;
    }
  }
  return out;
}

// Names given as values: sprites, prefabs, clips and paths.
std::vector<Span> Names(const std::string& text) {
  std::vector<Span> out;
  static const std::regex name(
      R"((?:sprite|use|clip\w*|trf\w*|touch\w*|render|controller|animator|material): ([A-Za-z][\w\-/.]*))");
  for (Span l : Lines(text)) {
    const std::string code = text.substr(l.at, CodeEnd(text, l.at, l.at + l.size) - l.at);
    for (auto it = std::sregex_iterator(code.begin(), code.end(), name); it != std::sregex_iterator(); ++it)
      out.push_back({l.at + static_cast<size_t>(it->position(1)), static_cast<size_t>(it->length(1))});
  }
  return out;
}

struct Mutant {
  std::string kind;
  std::string what;  // what was changed, for the report
  std::string text;
};

template <class T>
const T& Pick(const std::vector<T>& v, std::mt19937& r) {
  return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(r)];
}

int LineOf(const std::string& text, size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

std::optional<Mutant> Mutate(const std::string& text, const std::string& kind, std::mt19937& r) {
  auto replace = [&](Span s, const std::string& with) {
    Mutant m{kind,
             "line " + std::to_string(LineOf(text, s.at)) + ": '" + text.substr(s.at, s.size) + "' -> '" + with + "'",
             text};
    m.text.replace(s.at, s.size, with);
    return m;
  };
  if (kind == "non-finite" || kind == "overflow" || kind == "junk") {
    auto numbers = Numbers(text);
    if (numbers.empty()) return std::nullopt;
    Span s = Pick(numbers, r);
    std::string n = text.substr(s.at, s.size);
    if (kind == "non-finite")
      return replace(s, Pick(std::vector<std::string>{".nan", "nan", ".inf", "-.inf", "inf", "1e39"}, r));
    if (kind == "overflow")
      return replace(s, n.find('.') == std::string::npos
                            ? Pick(std::vector<std::string>{"99999999999", "-4294967297", "2147483648"}, r)
                            : std::string("3.5e38e"));
    return replace(s, n + Pick(std::vector<std::string>{"x", "px", ".5", "e", "_1"}, r));
  }
  if (kind == "cut short") {
    if (text.size() < 2) return std::nullopt;
    size_t at = std::uniform_int_distribution<size_t>(1, text.size() - 1)(r);
    return Mutant{kind, "cut at line " + std::to_string(LineOf(text, at)), text.substr(0, at)};
  }
  if (kind == "key twice") {
    auto keys = Keys(text);
    if (keys.empty()) return std::nullopt;
    Span k = Pick(keys, r);
    // The pair "key: value" up to the next separator on its line, given again beside it.
    size_t lineEnd = text.find('\n', k.at);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    bool flow = k.at > 1 && (text[k.at - 1] == '{' || text[k.at - 2] == ',');
    Mutant m{kind, "line " + std::to_string(LineOf(text, k.at)) + ": '" + text.substr(k.at, k.size) + "' given twice",
             text};
    if (flow) {
      // In a flow map: "{a: 1, ..." -> "{a: 1, a: 1, ...".
      size_t end = k.at;
      int depth = 0;
      for (; end < lineEnd; ++end) {
        char c = text[end];
        if (c == '[' || c == '{') ++depth;
        if ((c == ']' || c == '}') && depth-- == 0) break;
        if (c == ',' && depth == 0) break;
      }
      m.text.insert(end, ", " + text.substr(k.at, end - k.at));
    } else {
      // A block map line: the same line once more; a key that opens a block is given twice
      // with nothing under its first copy.
      size_t lineStart = text.rfind('\n', k.at);
      lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
      std::string line = text.substr(lineStart, lineEnd - lineStart);
      size_t dash = line.find("- ");
      if (dash != std::string::npos && dash < k.at - lineStart) line.replace(dash, 2, "  ");
      m.text.insert(lineEnd, "\n" + line);
    }
    return m;
  }
  if (kind == "misspelt key" || kind == "misspelt name") {
    auto spans = kind == "misspelt key" ? Keys(text) : Names(text);
    if (spans.empty()) return std::nullopt;
    Span s = Pick(spans, r);
    std::string w = text.substr(s.at, s.size);
    size_t i = std::uniform_int_distribution<size_t>(0, w.size() - 1)(r);
    switch (std::uniform_int_distribution<int>(0, 2)(r)) {
      case 0:
        if (w.size() > 1) {
          w.erase(i, 1);
          break;
        }
        [[fallthrough]];
      case 1:
        w.insert(i, 1, static_cast<char>('a' + std::uniform_int_distribution<int>(0, 25)(r)));
        break;
      default:
        if (i + 1 < w.size() && w[i] != w[i + 1]) {
          std::swap(w[i], w[i + 1]);
        } else {
          w += "s";
        }
    }
    return replace(s, w);
  }
  if (kind == "line dropped") {
    std::vector<Span> lines;
    for (Span l : Lines(text)) {
      size_t code = CodeEnd(text, l.at, l.at + l.size);
      if (text.find_first_not_of(' ', l.at) < code) lines.push_back(l);
    }
    if (lines.size() < 2) return std::nullopt;
    Span l = Pick(lines, r);
    Mutant m{kind, "line " + std::to_string(LineOf(text, l.at)) + " dropped", text};
    m.text.erase(l.at, std::min(l.size + 1, text.size() - l.at));
    return m;
  }
  return std::nullopt;
}

const std::vector<std::string> kKinds{"non-finite", "overflow",     "junk",          "cut short",
                                      "key twice",  "misspelt key", "misspelt name", "line dropped"};

// ---- Validating and playing ----

// What `validate` says of one scene, with the tree read afresh: empty when it loads.
std::string Validated(const fs::path& root, const std::string& scene, std::uint64_t seed) {
  Resources::SetRoot(root);  // and forget what the last mutant loaded
  return ValidateScene(scene, seed);
}

// The file and line at fault; a fault of the whole scene (no controller, nothing counted) names
// the scene's file alone.
bool NamesFileAndLine(const std::string& problem) {
  static const std::regex where(R"([\w./-]+\.(yaml|json|svg|png)(:[0-9]+)?: )");
  return std::regex_search(problem, where);
}

enum class Outcome { Won, Failed, WentHome, Lost, Hung, Crashed };

const char* OutcomeName(Outcome o) {
  switch (o) {
    case Outcome::Won:
      return "won";
    case Outcome::Failed:
      return "played to a clean failure";
    case Outcome::WentHome:
      return "went home with the line";
    case Outcome::Lost:
      return "lost progress or gave no line";
    case Outcome::Hung:
      return "hung";
    case Outcome::Crashed:
      return "crashed";
  }
  return "?";
}

// Progress a fresh install that opened this level holds: the level chosen and open.
struct Progress {
  int choose = 0;
  int state = 0;
};

Progress Held(const std::string& scene) {
  const int n = LevelNumberOf(scene);
  const bool special = IsSpecialScene(scene);
  return {Prefs::GetInt("ChooseLevel", -1), special ? 1 : Prefs::GetInt("Level" + std::to_string(n - 1), 0)};
}

// Plays one mutant in this process (a child's): the level through the game from a fresh start.
Outcome PlayHere(const Options& o, const std::string& scene, bool refused) {
  Options one = o;
  one.scenes = {scene};
  Harness h(one, scene, Harness::Start::ThroughTheGame);
  const Progress before = Held(scene);
  Player player(h, PlayerOptionsFor(one));
  GameButtons buttons(h, player);
  auto noticeShown = [&] {
    GameObject* line = h.FindObject(kNoticeLevelLine);
    return line && line->activeInHierarchy();
  };
  bool told = false;
  bool open = false;
  for (int f = 0; f < kOpenSeconds * kFramesPerSecond && !open; ++f) {
    told |= noticeShown();
    if (told && buttons.HomeShown()) break;
    LevelControl* lc = LevelControl::Instance.get();
    GameManager* gm = GameManager::Instance.get();
    open = lc && h.engine().activeScene().name() == scene && gm && gm->splashDone() && buttons.Playing();
    h.Frame();
  }
  Outcome outcome = Outcome::Hung;
  if (told && buttons.HomeShown()) {
    outcome = Outcome::WentHome;
  } else if (open && !refused) {
    try {
      WaitForLevel(h, scene);
      PlayToWin(h, player, LoadSteps(WalkthroughOf(scene)));
      outcome = Outcome::Won;
    } catch (const StepFailed&) {
      outcome = Outcome::Failed;
    }
  } else if (open) {
    // A refused level must not open as if it were whole.
    outcome = Outcome::Lost;
  }
  // Nothing is lost: the level stays open (a win finishes it), and a level that could not be
  // opened leaves the one to reopen as it was.
  const Progress after = Held(scene);
  if (after.state < before.state || (outcome == Outcome::WentHome && after.choose != before.choose))
    outcome = Outcome::Lost;
  return outcome;
}

Outcome PlayApart(const Options& o, const std::string& scene, bool refused) {
  std::fflush(stdout);
  int fds[2];
  if (pipe(fds) != 0) return Outcome::Crashed;
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    alarm(kHangSeconds);
    char code = static_cast<char>(Outcome::Crashed);
    {
      ConsoleCapture quiet;
      try {
        code = static_cast<char>(PlayHere(o, scene, refused));
      } catch (const std::exception&) {
        // The level never came and the player was not told: a start that did not happen.
        code = static_cast<char>(Outcome::Lost);
      }
    }
    if (write(fds[1], &code, 1) != 1) std::_Exit(2);
    std::_Exit(0);
  }
  close(fds[1]);
  char code = static_cast<char>(Outcome::Crashed);
  int status = 0;
  bool got = read(fds[0], &code, 1) == 1;
  close(fds[0]);
  if (child < 0 || waitpid(child, &status, 0) < 0) return Outcome::Crashed;
  if (!got) return WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? Outcome::Hung : Outcome::Crashed;
  return static_cast<Outcome>(code);
}

}  // namespace

int Mutate(const Options& o) {
  const fs::path source = Resources::root();
  const fs::path root = fs::temp_directory_path() / ("oddjobs-mutate-" + std::to_string(getpid()));
  fs::remove_all(root);
  for (const char* part : {"game/levels", "assets"}) {
    fs::create_directories(root / part);
    fs::copy(source / part, root / part, fs::copy_options::recursive);
  }
  // The driver's own small scenes stay where they are.
  Resources::SetRoot(root);
  std::vector<Target> targets = Targets(root);
  std::mt19937 random(static_cast<unsigned>(o.seed ? o.seed : 1));

  std::map<std::string, int> refusedBy, passedBy;
  std::map<Outcome, int> played;
  int failures = 0, refused = 0, passed = 0, unnamed = 0;
  // A share is played, spread over the run: half of them mutants that validated (the larger
  // half), half refused ones; each half takes the first of its kind past its next mark.
  const int wanted[2] = {o.plays / 2, o.plays - o.plays / 2};  // refused, validated
  int taken[2] = {0, 0};
  double next[2] = {0, 0};
  for (int i = 0; i < o.mutations && !targets.empty(); ++i) {
    const Target& t = Pick(targets, random);
    const std::string& kind = Pick(kKinds, random);
    const std::string& scene = Pick(t.scenes, random);
    const fs::path file = root / t.rel;
    const std::string original = ReadText(file);
    auto m = Mutate(original, kind, random);
    if (!m || m->text == original) {
      --i;
      continue;
    }
    WriteText(file, m->text);
    std::string problem = Validated(root, scene, o.seed);
    const bool refusedNow = !problem.empty();
    std::string line = "mutation " + std::to_string(i + 1) + " " + t.rel.generic_string() + " (" + kind + ", " +
                       m->what + ") for " + scene + ": ";
    bool failed = false;
    if (refusedNow) {
      ++refused;
      ++refusedBy[kind];
      if (!NamesFileAndLine(problem)) {
        ++unnamed;
        failed = true;
        line += "refused without naming file and line: " + problem;
      } else {
        line += "refused";
      }
    } else {
      ++passed;
      ++passedBy[kind];
      line += "validated";
    }
    const int half = refusedNow ? 0 : 1;
    // A level beyond a gap in the numbers is one the game cannot open yet, so its mutants are
    // only validated; the next mutant of a level the game opens takes the play.
    if (taken[half] < wanted[half] && i >= next[half] && UncountedLevel(scene) == 0) {
      ++taken[half];
      next[half] += static_cast<double>(o.mutations) / wanted[half];
      Outcome out = PlayApart(o, scene, refusedNow);
      ++played[out];
      line += std::string(", played: ") + OutcomeName(out);
      if (out == Outcome::Lost || out == Outcome::Hung || out == Outcome::Crashed) failed = true;
    }
    WriteText(file, original);
    failures += failed ? 1 : 0;
    std::printf("%s%s\n", failed ? "FAILED " : "", line.c_str());
  }
  fs::remove_all(root);
  Resources::SetRoot(source);

  std::printf("mutate: %d mutations of %zu files, seed %llu: %d refused (%d without file and line), %d validated\n",
              refused + passed, targets.size(), static_cast<unsigned long long>(o.seed), refused, unnamed, passed);
  for (const std::string& kind : kKinds)
    std::printf("  %-13s refused %3d, validated %3d\n", kind.c_str(), refusedBy[kind], passedBy[kind]);
  int total = 0;
  for (auto& [out, n] : played) total += n;
  std::printf("  played %d:", total);
  for (auto& [out, n] : played) std::printf(" %d %s;", n, OutcomeName(out));
  std::printf("\n");
  return failures;
}

}  // namespace oj::playtest
