#!/usr/bin/env python3
"""The coupling figures on a small tree made for them: which includes make edges, which calls
count as a singleton's or a look-up by name, and what is left out."""
import importlib.util
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "figures" / "coupling.py"
spec = importlib.util.spec_from_file_location("coupling", SCRIPT)
coupling = importlib.util.module_from_spec(spec)
spec.loader.exec_module(coupling)

TREE = {
    # a and b include each other; A is a singleton whose own Get() finds its object by name.
    "a/A.h": '#include "b/B.h"\n#include "a/Own.h"\nclass A {\n    static A* Get();\n};\n',
    "a/A.cpp": 'A* A::Get() {\n    return Platform::GameObject::Find("A")->GetComponent<A>();\n}\n',
    "b/B.cpp": (
        '#include "a/A.h"\n'
        "void B::Awake() { _a = A::Get(); }\n"
        "void B::Start() {\n"
        "    A::Get()->Run();  // A::Get() in a comment is no call\n"
        "    Other::Get();\n"
        '    scene.Find("Grid");\n'
        "    index.Find(position);\n"
        '    GetGameObject().FindChild("Label");\n'
        '    Platform::GameObject::FindActive(name);\n'
        "}\n"
    ),
    # x -> y -> z -> x: a cycle with no pair that includes each other.
    "x/X.h": '#include "y/Y.h"\n',
    "y/Y.h": '#include "z/Z.h"\n',
    "z/Z.cpp": '#include "x/X.h"\n#include "nowhere/N.h"\n#include <vector>\n',
    # The engine makes the look-ups; its own use of them is not coupling.
    "platform/GameObject.cpp": (
        "GameObject* GameObject::Find(std::string_view name) {\n"
        '    return root.FindChild("x");\n'
        "}\n"
    ),
    # Tests, benchmarks and build folders may reach into everything.
    "tests/a/ATest.cpp": '#include "x/X.h"\nvoid T() { A::Get(); GameObject::Find("A"); }\n',
    "bench/Bench.cpp": '#include "x/X.h"\nvoid T() { A::Get(); }\n',
    "build-web/gen.cpp": '#include "x/X.h"\nvoid T() { A::Get(); }\n',
    "a/notes.md": '#include "z/Z.h"\nA::Get()\n',
}


class CouplingFigures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.root = pathlib.Path(cls.folder.name)
        for name, text in TREE.items():
            (cls.root / name).parent.mkdir(parents=True, exist_ok=True)
            (cls.root / name).write_text(text)
        (cls.root / "nowhere").mkdir(exist_ok=True)
        cls.graph, cls.singletons, cls.calls, cls.lookups = coupling.read_tree(cls.root)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_graph_has_an_edge_for_each_other_folder_included_and_only_game_sources(self):
        self.assertEqual(
            self.graph,
            {"a": {"b"}, "b": {"a"}, "x": {"y"}, "y": {"z"}, "z": {"x", "nowhere"}, "platform": set()},
        )

    def test_each_set_of_folders_that_reach_each_other_is_one_cycle(self):
        self.assertEqual(coupling.strongly_connected(self.graph), [["a", "b"], ["x", "y", "z"]])
        self.assertEqual(coupling.shortest_cycle(self.graph, ["x", "y", "z"]), ["x", "y", "z", "x"])

    def test_only_calls_of_declared_singletons_count_and_a_get_definition_is_none(self):
        self.assertEqual(self.singletons, {"A"})
        self.assertEqual(self.calls, [("b/B.cpp:2", "A"), ("b/B.cpp:4", "A")])

    def test_look_ups_by_name_count_outside_the_engine_and_skip_other_find_methods(self):
        counts = {name: len(places) for name, places in self.lookups.items()}
        self.assertEqual(
            counts,
            {"GameObject::Find": 1, "GameObject::FindActive": 1, "Scene::Find": 1, "FindChild": 1, "FindByName": 0},
        )
        self.assertEqual(self.lookups["GameObject::Find"], ["a/A.cpp:2"])

    def test_the_report_names_the_pair_and_both_cycles(self):
        report = subprocess.run(
            [sys.executable, str(SCRIPT), str(self.root)], capture_output=True, text=True, check=True
        ).stdout
        self.assertIn("folders that include each other: 1\n  a <-> b\n", report)
        self.assertIn("cycles (folders that reach each other): 2\n", report)
        self.assertIn("::Get() singletons: 1, call sites: 2\n", report)
        self.assertIn("look-ups of objects by name: 4\n", report)

    def test_a_missing_tree_is_refused(self):
        result = subprocess.run([sys.executable, str(SCRIPT), str(self.root / "missing")], capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("is not a folder", result.stderr)


if __name__ == "__main__":
    unittest.main()
