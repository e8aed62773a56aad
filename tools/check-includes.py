#!/usr/bin/env python3
"""Checks that includes point down the floors of the house, never sideways between levels and
never in a circle between files."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Higher number = higher floor. A file may include its own floor or any lower one.
FLOORS = [
    ("platform/", 0),
    ("engine/", 1),
    ("kernel/", 2),
    ("analytics/", 3),
    ("ads/", 4),
    ("game/shell/", 5),
    ("game/kit/", 6),
    ("game/levels/", 7),
    ("diagnostics/", 7),
    ("app/", 8),
    ("tools/", 8),
    ("tests/", 9),
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
OUTSIDE = ("SDL", "GL", "GLES", "box2d", "curl", "EGL")
# The bench's reference loop is a plain SDL2 + GL ES program that links nothing of the game.
BARE = "tools/bare-sprites/"


def floor_of(path: str):
    for prefix, rank in FLOORS:
        if path.startswith(prefix):
            return prefix, rank
    return None, None


def level_of(path: str):
    parts = path.split("/")
    if len(parts) > 2 and parts[0] == "game" and parts[1] == "levels" and parts[2] != "common":
        return parts[2]
    return None


def circles(graph):
    """Each include circle once, as the list of files around it, found by a depth-first walk."""
    found, state = [], {}  # state: 1 while on the walk's path, 2 when done
    for start in sorted(graph):
        if state.get(start):
            continue
        path, stack = [start], [iter(sorted(graph[start]))]
        state[start] = 1
        while stack:
            nxt = next(stack[-1], None)
            if nxt is None:
                state[path.pop()] = 2
                stack.pop()
            elif state.get(nxt) == 1:
                found.append(path[path.index(nxt):] + [nxt])
            elif not state.get(nxt) and nxt in graph:
                state[nxt] = 1
                path.append(nxt)
                stack.append(iter(sorted(graph[nxt])))
    return found


def main() -> int:
    faults = []
    graph = {}  # file -> the project files it includes
    for file in sorted(ROOT.rglob("*")):
        if file.suffix not in (".h", ".cpp") or "build" in file.relative_to(ROOT).parts[0]:
            continue
        rel = file.relative_to(ROOT).as_posix()
        prefix, rank = floor_of(rel)
        if prefix is None:
            continue
        graph[rel] = set()
        for n, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if m:
                target = m.group(1)
                graph[rel].add(target)
                tprefix, trank = floor_of(target)
                if tprefix is None:
                    continue
                if trank > rank:
                    faults.append(f"{rel}:{n}: {prefix} may not include {target}")
                own, other = level_of(rel), level_of(target)
                if own and other and own != other:  # tests may include any level
                    faults.append(f"{rel}:{n}: a level may not include another level ({target})")
            elif prefix not in ("platform/", "engine/", "tests/") and not rel.startswith(BARE):
                m2 = re.match(r'^\s*#\s*include\s+<([^>/]+)', line)
                if m2 and m2.group(1).startswith(OUTSIDE):
                    faults.append(f"{rel}:{n}: only engine/ and platform/ include {m2.group(1)}")
    for circle in circles(graph):
        faults.append("include circle: " + " -> ".join(circle))
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
