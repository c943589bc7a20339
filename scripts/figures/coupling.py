#!/usr/bin/env python3
"""Prints how the folders of a source tree hold on to each other: which folders each one
includes, the pairs that include each other and the cycles among them, the call sites of
singletons (X::Get()) and the look-ups of scene objects by name. The game's sources only:
tests, benchmarks and build folders are left out, since they may reach into everything.
   coupling.py [TREE]   (default: the tree this script stands in)"""
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".cpp"}
LEFT_OUT = re.compile(r"^(tests|bench|build[^/]*)$|^\.")

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/')
SINGLETON = re.compile(r"\bstatic\s+(\w+)\s*\*\s*Get\(\)")
GET_CALL = re.compile(r"\b(\w+)::Get\(\)")
# A function's definition starts its line with the return type and the qualified name
# ("X* X::Get() {"); what follows on that line may still call others.
DEFINITION = re.compile(r"^[A-Za-z_][\w:<>]*[\s*&]+(?:\w+::)+\w+\(")

# Each way the engine finds an object by its name (platform/GameObject.h, platform/Scene.h),
# counted in the game's folders: the engine's own folder is where they are made.
# Scene::Find is told from other Find methods (an index's, a map's) by its quoted name.
ENGINE_FOLDER = "platform"
NAME_LOOKUPS = {
    "GameObject::Find": re.compile(r"\bGameObject::Find\("),
    "GameObject::FindActive": re.compile(r"\bGameObject::FindActive\("),
    "Scene::Find": re.compile(r'(?:\.|->)Find\(\s*"'),
    "FindChild": re.compile(r"(?:\.|->)FindChild\("),
    "FindByName": re.compile(r"\bFindByName\("),
}


def sources(tree):
    for folder in sorted(p for p in tree.iterdir() if p.is_dir() and not LEFT_OUT.search(p.name)):
        for path in sorted(folder.rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield folder.name, path


def strip_comment(line):
    return line.split("//", 1)[0]


def read_tree(tree):
    folders = {p.name for p in tree.iterdir() if p.is_dir()}
    graph, singletons, get_calls, lookups = {}, set(), [], {name: [] for name in NAME_LOOKUPS}
    for folder, path in sources(tree):
        graph.setdefault(folder, set())
        where = path.relative_to(tree)
        for number, raw in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            include = INCLUDE.match(raw)
            if include and include.group(1) in folders and include.group(1) != folder:
                graph[folder].add(include.group(1))
            line = DEFINITION.sub("", strip_comment(raw), count=1)
            singletons.update(SINGLETON.findall(line))
            get_calls += [(f"{where}:{number}", name) for name in GET_CALL.findall(line)]
            if folder == ENGINE_FOLDER:
                continue
            for name, pattern in NAME_LOOKUPS.items():
                lookups[name] += [f"{where}:{number}"] * len(pattern.findall(line))
    singleton_calls = [(place, name) for place, name in get_calls if name in singletons]
    return graph, singletons, singleton_calls, lookups


def strongly_connected(graph):
    """Tarjan's components with more than one folder: each is a set of folders that reach
    each other, so every one of them stands on a cycle."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(graph.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.add(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return sorted(found)


def shortest_cycle(graph, component):
    """One shortest cycle through the component's first folder, found breadth first."""
    start, members = component[0], set(component)
    paths, seen = [[start]], {start}
    while paths:
        path = paths.pop(0)
        for target in sorted(graph.get(path[-1], ())):
            if target == start:
                return path + [start]
            if target in members and target not in seen:
                seen.add(target)
                paths.append(path + [target])
    return []


def report(tree):
    graph, singletons, singleton_calls, lookups = read_tree(tree)
    print(f"tree: {tree}")
    print("\nfolder include graph (folder -> folders it includes)")
    for folder in sorted(graph):
        print(f"  {folder:10} -> {' '.join(sorted(graph[folder])) or '-'}")
    print(f"  {sum(len(t) for t in graph.values())} edges among {len(graph)} folders")

    mutual = sorted((a, b) for a in graph for b in graph[a] if a < b and a in graph.get(b, ()))
    print(f"\nfolders that include each other: {len(mutual)}")
    for a, b in mutual:
        print(f"  {a} <-> {b}")

    components = strongly_connected(graph)
    print(f"\ncycles (folders that reach each other): {len(components)}")
    for component in components:
        print(f"  {' '.join(component)}  e.g. {' -> '.join(shortest_cycle(graph, component))}")

    print(f"\n::Get() singletons: {len(singletons)}, call sites: {len(singleton_calls)}")
    for name in sorted(singletons):
        print(f"  {name:26} {sum(1 for _, called in singleton_calls if called == name)}")

    print(f"\nlook-ups of objects by name: {sum(len(places) for places in lookups.values())}")
    for name, places in lookups.items():
        print(f"  {name:26} {len(places)}")
    for name, places in lookups.items():
        for place in places:
            print(f"    {name}: {place}")


def main():
    tree = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2]).resolve()
    if not tree.is_dir():
        sys.exit(f"coupling.py: {tree} is not a folder")
    report(tree)


if __name__ == "__main__":
    main()
